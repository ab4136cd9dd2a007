// How much the resident program costs while it idles with every polling timer on and the clock
// window open: CPU time per minute, wakeups a second and resident memory, next to its floor (a
// Qt Widgets program with one hidden window and one timer at the shared 55 ms tick that reads
// the clock) and a bare Qt Widgets program, measured the same way.
// Each program runs alone, offscreen, in a fresh temporary root and home; the rounds alternate
// the programs, so a load that comes and goes on the machine falls on each of them.
//
// Measuring starts once the start's last work is over: the threads Qt starts to paint the
// splash end 30 s after their last work, and the clock draws each digit for the first time
// within its first minute.
//
//   idle_usage [measured seconds] [rounds] [settle seconds]     (default 20, 1, 60)

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "bench/isolated_environment.h"
#include "bench/process_status.h"
#include "common/file_catalogue.h"
#include "common/state_files.h"
#include "tests/support/installed_folder.h"

namespace {

constexpr int kDefaultWindowSeconds = 20;
constexpr int kDefaultSettleSeconds = 60;

// What the resident program may spend beside its floor.
constexpr double kCpuRatioTarget = 1.3;
constexpr double kWakeupsAboveTarget = 2;
constexpr double kResidentRatioTarget = 1.3;

struct Program {
  QString name;
  QString path;
  bool resident = false;
};

struct Figures {
  double cpuSecondsPerMinute = 0;
  double wakeupsPerSecond = 0;
  double residentMiB = 0;
  QString failure;  // why there are no figures
  QString note;
};

// The installed data folder with switches that turn every polling timer on while no trigger
// can fire: the installer's number 1 never equals a time or date text.
void installWithEveryTimerOn(support::TempRoot& root) {
  support::installDataFolder(root);
  using namespace common::files;
  const std::pair<common::DataFileName, QByteArray> switches[] = {
      {kDetailsSwitch, "2\r\n"},        // details given: no first-run window
      {kAlarmMode, "1\r\n"},            // the dated alarm's timer on
      {kMessagesSwitch, "\"on\"\r\n"},  // the message reminder's timer on
      {kTimeReportSwitch, "1\r\n"},     // the time report's timer left on
      {kClockSwitch, "1\r\n"},          // the clock window open, with its timer
      {kMainMenuAtStart, "1\r\n"},      // the main menu window stays closed
  };
  for (const auto& [file, bytes] : switches) root.put(common::dataFile(file), bytes);
}

// What a thread has used so far.
struct Usage {
  double cpuSeconds = 0;  // time on a processor, from the scheduler's own nanosecond count
  qint64 switches = 0;    // voluntary and involuntary context switches: each a wakeup
};

// Each thread of the process by its name in /proc.
using ThreadUsage = std::map<QString, Usage>;

std::optional<ThreadUsage> usageOf(qint64 pid) {
  const QStringList threads = bench::threadsOf(pid);
  if (threads.isEmpty()) return std::nullopt;
  ThreadUsage usage;
  for (const QString& thread : threads) {
    const std::optional<double> cpu = bench::cpuSeconds(thread);
    const std::optional<qint64> voluntary = bench::statusNumber(thread, "voluntary_ctxt_switches:");
    const std::optional<qint64> forced = bench::statusNumber(thread, "nonvoluntary_ctxt_switches:");
    // A thread that ended since the listing took its figures with it.
    if (!cpu || !voluntary || !forced) continue;
    usage[thread] = {.cpuSeconds = *cpu, .switches = *voluntary + *forced};
  }
  return usage;
}

// What the threads used between the two readings, thread by thread. A thread that ended in
// between took its figures with it and counts for nothing: the difference of the two sums
// would take off all it had used before (the threads Qt starts to paint the splash end
// within the window, 30 s after their last work).
Usage usedBetween(const ThreadUsage& before, const ThreadUsage& after) {
  Usage used;
  for (const auto& [thread, now] : after) {
    const auto earlier = before.find(thread);
    const Usage then = earlier == before.end() ? Usage{} : earlier->second;
    used.cpuSeconds += now.cpuSeconds - then.cpuSeconds;
    used.switches += now.switches - then.switches;
  }
  return used;
}

std::optional<double> residentMiB(qint64 pid) {
  if (const std::optional<qint64> kib = bench::statusNumber(QString::number(pid), "VmRSS:"))
    return *kib / 1024.0;
  return std::nullopt;
}

// The usage counter rewrites `min` every second once start-up has passed; a program stopped
// at a message box of start-up idles too, but would be measured doing nothing.
QString usageCounterNote(const support::TempRoot& root) {
  const QFileInfo counter(root.native(common::dataFile(common::files::kUsageSeconds)));
  if (counter.exists() && counter.lastModified().secsTo(QDateTime::currentDateTime()) <= 3)
    return "usage counter running: start-up passed";
  return "usage counter not running: start-up may have stopped at a message box";
}

QString endedEarly(QProcess& process, const QString& log) {
  QFile file(log);
  file.open(QIODevice::ReadOnly);
  return QString("ended with code %1: %2")
      .arg(process.exitCode())
      .arg(QString::fromLocal8Bit(file.readAll()).trimmed().left(300));
}

Figures measure(const Program& program, int settleMs, int windowMs) {
  support::TempRoot root;
  installWithEveryTimerOn(root);
  const bench::TemporaryHome home;
  if (!home.isValid()) return {.failure = "could not prepare a home"};
  const QString log = home.path() + "/output.log";
  QProcessEnvironment environment = bench::isolatedEnvironment(home.path(), root.root());
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(home.path());
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setStandardOutputFile(log);
  process.start(program.path, {});
  if (!process.waitForStarted()) return {.failure = "could not start " + program.path};

  if (process.waitForFinished(settleMs)) return {.failure = endedEarly(process, log)};
  const std::optional<ThreadUsage> before = usageOf(process.processId());
  QElapsedTimer wall;
  wall.start();
  if (process.waitForFinished(windowMs)) return {.failure = endedEarly(process, log)};
  const std::optional<ThreadUsage> after = usageOf(process.processId());
  const std::optional<double> resident = residentMiB(process.processId());
  const double seconds = double(wall.elapsed()) / 1000;
  process.kill();
  process.waitForFinished();
  if (!before || !after || !resident) return {.failure = "could not read /proc"};
  const Usage used = usedBetween(*before, *after);
  return {.cpuSecondsPerMinute = used.cpuSeconds / seconds * 60,
          .wakeupsPerSecond = double(used.switches) / seconds,
          .residentMiB = *resident,
          .note = program.resident ? usageCounterNote(root) : QString()};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Medians {
  double cpuSecondsPerMinute;
  double wakeupsPerSecond;
  double residentMiB;
};

Medians mediansOf(const std::vector<Figures>& runs) {
  std::vector<double> cpu, wakeups, resident;
  for (const Figures& run : runs) {
    cpu.push_back(run.cpuSecondsPerMinute);
    wakeups.push_back(run.wakeupsPerSecond);
    resident.push_back(run.residentMiB);
  }
  return {median(cpu), median(wakeups), median(resident)};
}

void printRow(const QString& label, double cpuSecondsPerMinute, double wakeupsPerSecond,
              double residentMiB) {
  std::printf("%-22s %16.3f %12.2f %12.1f %10.1f\n", qPrintable(label), cpuSecondsPerMinute,
              cpuSecondsPerMinute / 60 * 100, wakeupsPerSecond, residentMiB);
  std::fflush(stdout);
}

const char* verdict(bool met) {
  return met ? "met" : "MISSED";
}

void printAgainstFloor(const Medians& resident, const Medians& floor) {
  const double cpuRatio = resident.cpuSecondsPerMinute / floor.cpuSecondsPerMinute;
  const double wakeupsAbove = resident.wakeupsPerSecond - floor.wakeupsPerSecond;
  const double residentRatio = resident.residentMiB / floor.residentMiB;
  std::printf("\ndoralune against its floor (medians):\n");
  std::printf("  CPU      %5.2fx  (target <= %.1fx)  %s\n", cpuRatio, kCpuRatioTarget,
              verdict(cpuRatio <= kCpuRatioTarget));
  std::printf("  wakeups  %+5.1f/s (target <= +%.0f/s)  %s\n", wakeupsAbove, kWakeupsAboveTarget,
              verdict(wakeupsAbove <= kWakeupsAboveTarget));
  std::printf("  RSS      %5.2fx  (target <= %.1fx)  %s\n", residentRatio, kResidentRatioTarget,
              verdict(residentRatio <= kResidentRatioTarget));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const int windowSeconds = argc > 1 ? QString(argv[1]).toInt() : kDefaultWindowSeconds;
  const int rounds = argc > 2 ? QString(argv[2]).toInt() : 1;
  const int settleSeconds = argc > 3 ? QString(argv[3]).toInt() : kDefaultSettleSeconds;
  if (windowSeconds <= 0 || rounds <= 0 || settleSeconds < 0) {
    std::fprintf(stderr, "usage: idle_usage [measured seconds] [rounds] [settle seconds]\n");
    return 2;
  }
  const Program floor{"floor", FLOOR_PROGRAM};
  const Program resident{"doralune", RESIDENT_PROGRAM, true};
  const Program programs[] = {floor, resident, {"bare Qt Widgets", BARE_PROGRAM}};

  std::printf(
      "Idle usage, %d s settled, %d s measured, %d round(s), offscreen, all threads counted\n\n",
      settleSeconds, windowSeconds, rounds);
  std::printf("%-22s %16s %12s %12s %10s\n", "program", "CPU s / minute", "% of a core",
              "wakeups / s", "RSS MiB");
  bool complete = true;
  QStringList notes;
  std::map<QString, std::vector<Figures>> runs;
  for (int round = 1; round <= rounds; ++round) {
    for (const Program& program : programs) {
      const QString label =
          rounds > 1 ? QString("%1 (%2)").arg(program.name).arg(round) : program.name;
      const Figures figures = measure(program, settleSeconds * 1000, windowSeconds * 1000);
      if (!figures.failure.isEmpty()) {
        std::printf("%-22s %s\n", qPrintable(label), qPrintable(figures.failure));
        complete = false;
        continue;
      }
      printRow(label, figures.cpuSecondsPerMinute, figures.wakeupsPerSecond, figures.residentMiB);
      runs[program.name].push_back(figures);
      if (!figures.note.isEmpty()) notes << label + ": " + figures.note;
    }
  }
  if (rounds > 1 && complete) {
    std::printf("\nmedians\n");
    for (const Program& program : programs) {
      const Medians m = mediansOf(runs[program.name]);
      printRow(program.name, m.cpuSecondsPerMinute, m.wakeupsPerSecond, m.residentMiB);
    }
  }
  if (complete) printAgainstFloor(mediansOf(runs[resident.name]), mediansOf(runs[floor.name]));
  if (!notes.isEmpty()) std::printf("\n%s\n", qPrintable(notes.join('\n')));
  return complete ? 0 : 1;
}
