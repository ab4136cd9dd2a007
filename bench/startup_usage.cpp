// How long each windowed program takes from its start to its first mapped window, and its
// peak resident memory, next to a bare Qt Widgets program with one window, in one run.
// Every program runs on its own virtual X server with no window manager, in a fresh data
// folder as the installer leaves it; each run of a program alternates with one of the bare
// program, and each program's figures are set beside the bare runs it alternated with.
//
//   startup_usage [rounds]     (default 10)

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

#include "bench/isolated_environment.h"
#include "bench/process_status.h"
#include "tests/support/installed_folder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultRounds = 10;
constexpr int kMapTimeoutMs = 20000;
// Peak memory is taken this long after the first window mapped: its first paint included.
constexpr auto kAfterMap = std::chrono::milliseconds(1000);

struct Program {
  const char* name;
  const char* path;
};

struct Run {
  double startMs = 0;
  double peakMiB = 0;
};

// Starts a program with its arguments and environment, its output discarded, and `unshared`
// closed in it; its process id, or -1.
pid_t spawn(const std::vector<QByteArray>& arguments, const std::vector<QByteArray>& environment,
            int unshared = -1) {
  std::vector<char*> argv;
  for (const QByteArray& argument : arguments) argv.push_back(const_cast<char*>(argument.data()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const QByteArray& entry : environment) envp.push_back(const_cast<char*>(entry.data()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (unshared >= 0) posix_spawn_file_actions_addclose(&actions, unshared);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

// Xvfb on a display number it picks itself, and a client that sees every top-level window
// mapped on it: with no window manager, each is a child of the root window.
class VirtualDisplay {
 public:
  bool start() {
    int report[2];
    if (pipe(report) != 0) return false;
    const QByteArray fd = QByteArray::number(report[1]);
    std::vector<QByteArray> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    server_ = spawn(
        {"/usr/bin/Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
        environment, report[0]);
    close(report[1]);
    QByteArray number;
    char c = 0;
    while (read(report[0], &c, 1) == 1 && c != '\n') number += c;
    close(report[0]);
    if (server_ < 0 || number.isEmpty()) return false;
    name_ = ":" + number;
    connection_ = xcb_connect(name_.constData(), nullptr);
    if (xcb_connection_has_error(connection_)) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    return true;
  }

  ~VirtualDisplay() {
    if (connection_) xcb_disconnect(connection_);
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }

  const QByteArray& name() const { return name_; }

  // Forgets what was mapped before.
  void drain() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) free(event);
  }

  // Waits for the next top-level window to be mapped while the process lives. Popups (menus,
  // tool tips) bypass the window manager and are not windows of the program's own.
  std::optional<Clock::time_point> waitForMap(pid_t process) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kMapTimeoutMs);
    pollfd watched{.fd = xcb_get_file_descriptor(connection_), .events = POLLIN, .revents = 0};
    while (Clock::now() < deadline) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                            !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
        free(event);
        if (mapped) return Clock::now();
      }
      if (xcb_connection_has_error(connection_)) return std::nullopt;
      if (waitpid(process, nullptr, WNOHANG) == process) return std::nullopt;
      poll(&watched, 1, 20);
    }
    return std::nullopt;
  }

 private:
  pid_t server_ = -1;
  QByteArray name_;
  xcb_connection_t* connection_ = nullptr;
};

// The same desktop for every program: a home of the benchmark's own, no session bus, the
// virtual display, and a data root that the caller fills.
std::vector<QByteArray> environmentFor(const QString& home, const QString& root,
                                       const QByteArray& display) {
  QProcessEnvironment environment = bench::isolatedEnvironment(home, root);
  environment.insert("DISPLAY", display);
  environment.insert("QT_QPA_PLATFORM", "xcb");
  std::vector<QByteArray> entries;
  for (const QString& entry : environment.toStringList()) entries.push_back(entry.toLocal8Bit());
  return entries;
}

// The process's own high-water mark of resident memory; the child's resource usage would
// also count what the benchmark itself had resident when it spawned the child.
std::optional<double> peakMiB(pid_t process) {
  if (const std::optional<qint64> kib = bench::statusNumber(QString::number(process), "VmHWM:"))
    return *kib / 1024.0;
  return std::nullopt;
}

// One start of the program in a fresh installed data folder.
std::optional<Run> runOnce(const char* path, const QString& home) {
  VirtualDisplay display;
  if (!display.start()) {
    std::fprintf(stderr, "startup_usage: could not start Xvfb\n");
    return std::nullopt;
  }
  support::TempRoot root;
  support::installDataFolder(root);
  const std::vector<QByteArray> environment = environmentFor(home, root.root(), display.name());
  display.drain();
  const Clock::time_point started = Clock::now();
  const pid_t process = spawn({path}, environment);
  if (process < 0) return std::nullopt;
  const std::optional<Clock::time_point> mapped = display.waitForMap(process);
  std::optional<double> peak;
  if (mapped) {
    std::this_thread::sleep_for(kAfterMap);
    peak = peakMiB(process);
  }
  kill(process, SIGKILL);
  waitpid(process, nullptr, 0);
  if (!mapped || !peak) {
    std::fprintf(stderr, "startup_usage: %s mapped no window\n", path);
    return std::nullopt;
  }
  return Run{.startMs = std::chrono::duration<double, std::milli>(*mapped - started).count(),
             .peakMiB = *peak};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const int rounds = argc > 1 ? QString(argv[1]).toInt() : kDefaultRounds;
  if (rounds <= 0) {
    std::fprintf(stderr, "usage: startup_usage [rounds]\n");
    return 2;
  }
  const bench::TemporaryHome home;
  if (!home.isValid()) return 1;

  const Program bare{"bare Qt Widgets", BARE_PROGRAM};
  const Program programs[] = {{"doralune", DORALUNE_PROGRAM},
                              {"poker", POKER_PROGRAM},
                              {"tapdash", TAPDASH_PROGRAM},
                              {"downloader", DOWNLOADER_PROGRAM},
                              {"faq", FAQ_PROGRAM}};

  std::printf(
      "Start to first mapped window (virtual X server, no window manager) and peak RSS up to\n"
      "1 s after it; medians of %d runs, each alternating with a run of the bare program\n\n",
      rounds);
  std::printf("%-12s %10s %10s %7s %12s %12s %7s\n", "program", "start ms", "bare ms", "ratio",
              "peak MiB", "bare MiB", "ratio");
  bool complete = true;
  for (const Program& program : programs) {
    std::vector<double> startMs, peakMiB, bareStartMs, barePeakMiB;
    for (int round = 0; round < rounds; ++round) {
      const std::optional<Run> floor = runOnce(bare.path, home.path());
      const std::optional<Run> run = runOnce(program.path, home.path());
      if (!floor || !run) break;
      bareStartMs.push_back(floor->startMs);
      barePeakMiB.push_back(floor->peakMiB);
      startMs.push_back(run->startMs);
      peakMiB.push_back(run->peakMiB);
    }
    if (int(startMs.size()) < rounds) {
      std::printf("%-12s no figures: a run failed\n", program.name);
      complete = false;
      continue;
    }
    const double start = median(startMs), bareStart = median(bareStartMs);
    const double peak = median(peakMiB), barePeak = median(barePeakMiB);
    std::printf("%-12s %10.1f %10.1f %6.2fx %12.1f %12.1f %6.2fx\n", program.name, start, bareStart,
                start / bareStart, peak, barePeak, peak / barePeak);
    std::fflush(stdout);
  }
  return complete ? 0 : 1;
}
