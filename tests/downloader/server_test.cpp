#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>

#include "engine_fixture.h"
#include "tests/support/event_wait.h"
#include "tests/support/local_web_server.h"
#include "tests/support/qt_printers.h"

namespace downloader {
namespace {

constexpr qint64 kBigFile = 64 * 1024 * 1024;
constexpr int kThrottle = 64 * 1024;

QByteArray randomBytes(qint64 size) {
  QByteArray bytes(size, Qt::Uninitialized);
  QRandomGenerator generator(20261227);
  generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
  return bytes;
}

QByteArray sha256(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The downloader against a real web server on loopback, through the machine's sockets.
class ServerTest : public EngineTest {
 protected:
  ServerTest() {
    rt::Services services = rt::services();
    services.sockets = &sockets;
    real_ = std::make_unique<rt::ScopedServices>(services);
  }

  // Paused downloads are served at 64 MB/s, which spares the machine; a pause lands inside
  // the file however the server spreads its allowance (see waitUntil).
  void serve(const QString& address,
             support::LocalWebServer::Kind kind = support::LocalWebServer::Kind::Nginx,
             bool ranges = true, int kilobytesPerSecond = 0) {
    ASSERT_TRUE(documents.isValid());
    ASSERT_TRUE(server.start({.kind = kind,
                              .address = address,
                              .documentRoot = documents.path(),
                              .ranges = ranges,
                              .kilobytesPerSecond = kilobytesPerSecond}))
        << server.error().toStdString();
  }
  void publish(const QString& name, const QByteArray& bytes) {
    QFile file(documents.path() + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // Lets socket events in until `done` holds; a minute at most.
  void waitUntil(const std::function<bool()>& done) {
    support::waitUntil(done, 60000, "the download did not get there");
  }
  qint64 received() { return window().transfer().NextPosition - 1; }
  void waitForCompletion() {
    waitUntil([&] {
      return window().transfer().TotalSize > 0 && received() >= window().transfer().TotalSize;
    });
    tick();
    EXPECT_EQ(window().lblStatus.Caption(), "Download Completed");
  }
  // Pauses once more than `bytes` arrived; the file's length then.
  qint64 pauseAfter(qint64 bytes) {
    waitUntil([&] { return received() > bytes; });
    EXPECT_LT(received(), window().transfer().TotalSize) << "the whole file came before the pause";
    window().Command2.click();
    EXPECT_EQ(window().lblStatus.Caption(), "ההורדה הושהה.");
    return harness.root.bytes("C:\\big.bin").size();
  }

  rt::QtSockets sockets;
  QTemporaryDir documents;
  support::LocalWebServer server;

 private:
  std::unique_ptr<rt::ScopedServices> real_;
};

TEST_F(ServerTest, LargeFileArrivesWhole) {
  serve("127.0.80.2");
  const QByteArray content = randomBytes(kBigFile);
  publish("big.bin", content);
  download("http://127.0.80.2/big.bin");
  waitForCompletion();
  EXPECT_EQ(sha256(harness.root.bytes("C:\\big.bin")), sha256(content));
  EXPECT_EQ(server.accessLog(1), QStringList{"GET http://127.0.80.2/big.bin HTTP/1.0|-|200"});
}

TEST_F(ServerTest, PausedTwiceAndResumedByRange) {
  serve("127.0.80.4", support::LocalWebServer::Kind::Nginx, true, kThrottle);
  const QByteArray content = randomBytes(kBigFile);
  publish("big.bin", content);
  download("http://127.0.80.4/big.bin");
  const qint64 first = pauseAfter(8 << 20);
  window().Command2.click();
  const qint64 second = pauseAfter(first + (8 << 20));
  window().Command2.click();
  waitForCompletion();
  EXPECT_EQ(sha256(harness.root.bytes("C:\\big.bin")), sha256(content));
  const QStringList log = server.accessLog(3);
  ASSERT_EQ(log.size(), 3) << log.join("\n").toStdString();
  EXPECT_TRUE(log[0].endsWith("|-|200")) << log[0].toStdString();
  EXPECT_EQ(log[1], QString("GET http://127.0.80.4/big.bin HTTP/1.0|bytes=%1-|206").arg(first));
  EXPECT_EQ(log[2], QString("GET http://127.0.80.4/big.bin HTTP/1.0|bytes=%1-|206").arg(second));
}

TEST_F(ServerTest, ServerThatIgnoresRangesIsRefusedAndThePartStays) {
  serve("127.0.80.3", support::LocalWebServer::Kind::Nginx, false, kThrottle);
  publish("big.bin", randomBytes(kBigFile));
  download("http://127.0.80.3/big.bin");
  const qint64 part = pauseAfter(4 << 20);
  const QByteArray before = harness.root.bytes("C:\\big.bin");
  harness.prompter.answer(rt::MsgResult::OK, [&] {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  });
  window().Command2.click();
  waitUntil([&] { return harness.prompter.unusedAnswers() == 0; });
  EXPECT_EQ(harness.prompter.messages(), QStringList{"השרת לא מאפשר חידוש הורדה."});
  EXPECT_EQ(harness.root.bytes("C:\\big.bin").size(), part);
  EXPECT_EQ(harness.root.bytes("C:\\big.bin"), before);
}

TEST_F(ServerTest, PartialContentInHttp10Completes) {
  serve("127.0.80.5", support::LocalWebServer::Kind::Lighttpd, true, kThrottle);
  const QByteArray content = randomBytes(kBigFile);
  publish("big.bin", content);
  download("http://127.0.80.5/big.bin");
  const qint64 part = pauseAfter(8 << 20);
  window().Command2.click();
  waitForCompletion();
  EXPECT_EQ(sha256(harness.root.bytes("C:\\big.bin")), sha256(content));
  const QStringList log = server.accessLog(2);
  ASSERT_EQ(log.size(), 2);
  // This server logs the request line with its target made relative.
  EXPECT_EQ(log[1], QString("GET /big.bin HTTP/1.0|bytes=%1-|206").arg(part));
}

TEST_F(ServerTest, NotFoundTwiceTriesBothForms) {
  serve("127.0.80.6");
  harness.prompter.answer(rt::MsgResult::OK);
  download("http://127.0.80.6/missing/file.zip");
  waitUntil([&] { return harness.prompter.unusedAnswers() == 0; });
  EXPECT_EQ(harness.prompter.messages(), QStringList{"הקובץ לא נמצא על השרת."});
  EXPECT_EQ(server.accessLog(2),
            (QStringList{"GET http://127.0.80.6/missing/file.zip HTTP/1.0|-|404",
                         "GET /file.zip HTTP/1.0|-|404"}));
  EXPECT_FALSE(harness.root.exists("C:\\file.zip"));
}

TEST_F(ServerTest, ABodyCutShortByARealServerIsReported) {
  ASSERT_TRUE(server.start({.kind = support::LocalWebServer::Kind::Lighttpd,
                            .address = "127.0.80.9",
                            .documentRoot = documents.path(),
                            .cgiScripts = true}))
      << server.error().toStdString();
  publish("short.cgi",
          "printf 'Content-Type: application/octet-stream\\r\\nContent-Length: 4000\\r\\n\\r\\n'\n"
          "head -c 2000 /dev/zero\n");
  harness.prompter.answer(rt::MsgResult::OK);
  download("http://127.0.80.9/short.cgi");
  waitUntil([&] { return harness.prompter.unusedAnswers() == 0; });
  ASSERT_EQ(harness.prompter.messages(), QStringList{"ההורדה נקטעה לפני סופה.\nהתקבלו 1.95 KB."});
  EXPECT_EQ(harness.prompter.shown()[0].title, "ההורדה נכשלה");
  EXPECT_EQ(harness.root.bytes("C:\\short.cgi"), QByteArray(2000, '\0'));
  EXPECT_EQ(window().Winsock.State(), 0);
}

TEST_F(ServerTest, NoServerListeningIsReported) {
  harness.prompter.answer(rt::MsgResult::OK);
  download("http://127.0.80.8/file.zip");
  waitUntil([&] { return harness.prompter.unusedAnswers() == 0; });
  EXPECT_EQ(harness.prompter.messages(), QStringList{"לא ניתן להתחבר לשרת 127.0.80.8"});
  EXPECT_EQ(window().Winsock.State(), 0);
}

TEST(LocalWebServerStart, ATakenPortIsAClearFailure) {
  QTcpServer holder;
  ASSERT_TRUE(holder.listen(QHostAddress("127.0.80.7"), 80));
  QTemporaryDir documents;
  support::LocalWebServer server;
  EXPECT_FALSE(server.start({.address = "127.0.80.7", .documentRoot = documents.path()}));
  EXPECT_TRUE(server.error().startsWith("port 80 of 127.0.80.7 is taken"))
      << server.error().toStdString();
}

}  // namespace
}  // namespace downloader
