// The downloader's engine next to curl on one fast link: both fetch the same 1 GiB file from
// nginx on 127.0.0.2:80 into the same kind of file, best of three runs each. The engine is
// the program's transfer on the machine's sockets, with no window, the event loop turning;
// its time ends when the last byte is in the file. Its peak resident memory is read after a
// 64 MiB download and again after the 1 GiB ones: a flat engine keeps the two close.
//
//   downloader_vs_curl

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/process_status.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/socket.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/services.h"
#include "tests/downloader/sockets_link.h"
#include "tests/support/local_web_server.h"

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr int kRuns = 3;
const QString kAddress = QStringLiteral("127.0.0.2");

bool writeRandomFile(const QString& path, qint64 size) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray block(kMiB, Qt::Uninitialized);
  QRandomGenerator generator(1);
  for (qint64 written = 0; written < size; written += block.size()) {
    generator.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
    if (file.write(block) != block.size()) return false;
  }
  return true;
}

qint64 peakResidentKiB() {
  return bench::statusNumber(QStringLiteral("self"), "VmHWM:").value_or(-1);
}

double curlSeconds(const QString& url, const QString& target) {
  QFile::remove(target);
  QElapsedTimer clock;
  clock.start();
  const int code = QProcess::execute("curl", {"--noproxy", "*", "-s", "-o", target, url});
  const double seconds = clock.nsecsElapsed() / 1e9;
  return code == 0 ? seconds : -1;
}

// One download, started as the save-to window starts it; seconds until the last byte.
double engineSeconds(downloader::Ummmmm& m, const QString& url, const QString& target) {
  rt::ResumeNext on;
  on([&] { rt::files().Kill(target); });
  downloader::SocketsLink link(m);
  downloader::Transfer& transfer = link.transfer;
  QElapsedTimer clock;
  clock.start();
  transfer.StartUpdate(url);
  m.SavePath = target;
  transfer.OpenConnection();
  while (!(transfer.TotalSize > 0 && transfer.received() >= transfer.TotalSize)) {
    if (clock.elapsed() > 600000 || !link.notices.empty()) return -1;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  const double seconds = clock.nsecsElapsed() / 1e9;
  // As the completion tick does.
  transfer.Reset();
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir work;
  if (!work.isValid()) return 1;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("DORALUNE_ROOT", work.filePath("root").toUtf8());
  QDir().mkpath(work.filePath("root/c"));
  QDir().mkpath(work.filePath("www"));

  std::printf("writing the files to serve...\n");
  if (!writeRandomFile(work.filePath("www/64m.bin"), 64 * kMiB) ||
      !writeRandomFile(work.filePath("www/1g.bin"), 1024 * kMiB))
    return 1;

  support::LocalWebServer server;
  if (!server.start({.address = kAddress, .documentRoot = work.filePath("www")})) {
    std::fprintf(stderr, "no web server: %s\n", qPrintable(server.error()));
    return 1;
  }

  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  rt::DesktopEnvironment environment;
  rt::ProgramServices<rt::QtSockets> sockets;
  downloader::Ummmmm m;

  const QString small = "http://" + kAddress + "/64m.bin";
  const QString large = "http://" + kAddress + "/1g.bin";
  engineSeconds(m, small, "C:\\64m.bin");
  const qint64 peakSmall = peakResidentKiB();

  double bestCurl = 1e9, bestEngine = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    const double curl = curlSeconds(large, work.filePath("curl.bin"));
    const double engine = engineSeconds(m, large, "C:\\1g.bin");
    const qint64 engineBytes = QFileInfo(rt::files().nativePath("C:\\1g.bin")).size();
    const qint64 curlBytes = QFileInfo(work.filePath("curl.bin")).size();
    if (curl < 0 || engine < 0 || engineBytes != 1024 * kMiB || curlBytes != 1024 * kMiB) {
      std::fprintf(stderr, "a download failed\n");
      return 1;
    }
    std::printf("run %d: curl %.3f s, engine %.3f s\n", run + 1, curl, engine);
    bestCurl = std::min(bestCurl, curl);
    bestEngine = std::min(bestEngine, engine);
  }
  const qint64 peakLarge = peakResidentKiB();

  std::printf("file=1 GiB from nginx on %s:80, best of %d\n", qPrintable(kAddress), kRuns);
  std::printf("t_curl=%.3f s (%.0f MiB/s)\n", bestCurl, 1024 / bestCurl);
  std::printf("t_engine=%.3f s (%.0f MiB/s)\n", bestEngine, 1024 / bestEngine);
  std::printf("ratio=t_curl/t_engine=%.3f (target at least 0.9)\n", bestCurl / bestEngine);
  std::printf(
      "engine peak RSS after 64 MiB: %lld KiB, after 1 GiB: %lld KiB, difference %lld KiB "
      "(target within 16384)\n",
      peakSmall, peakLarge, peakLarge - peakSmall);
  std::fflush(stdout);
  return 0;
}
