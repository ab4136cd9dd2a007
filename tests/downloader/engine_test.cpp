#include <QDir>

#include "engine_fixture.h"
#include "tests/support/qt_printers.h"

namespace downloader {
namespace {

const QString kUrl = "http://H/a/b/file.zip";

TEST_F(EngineTest, ChunksLandAtTheirPlacesAndTheDownloadCompletes) {
  download(kUrl);
  EXPECT_EQ(m().SavePath, "C:\\file.zip");
  EXPECT_EQ(peer().host, "H");
  EXPECT_EQ(peer().port, 80);
  EXPECT_EQ(acceptRequest(),
            "GET http://H/a/b/file.zip HTTP/1.0\r\nAccept: *.*, */*\r\nUser-Agent: Strider\r\n"
            "Referer: H\r\n\r\n");

  peer().deliver(okHeader(10) + "123456");
  EXPECT_EQ(window().transfer().TotalSize, 10);
  EXPECT_EQ(window().transfer().NextPosition, 7);
  EXPECT_EQ(harness.root.bytes("C:\\file.zip"), "123456");
  peer().deliver("7890");
  EXPECT_EQ(window().transfer().NextPosition, 11);
  EXPECT_EQ(harness.root.bytes("C:\\file.zip"), "1234567890");

  tick();
  EXPECT_EQ(window().lblStatus.Caption(), "Download Completed");
  EXPECT_TRUE(window().cmdRun.Enabled());
  EXPECT_EQ(window().transfer().TotalSize, 0);
  EXPECT_EQ(window().Winsock.State(), 0);

  window().cmdRun.click();
  ASSERT_EQ(harness.desktop.opened.size(), 1u);
  EXPECT_EQ(harness.desktop.opened[0], QUrl::fromLocalFile(harness.root.native("C:\\file.zip")));
}

TEST_F(EngineTest, ContinueAsksForTheRestAndAppends) {
  harness.root.put("C:\\file.zip", QByteArray(4096, 'a'));
  download(kUrl);
  ASSERT_TRUE(program.form<frmExist>().isLoaded());
  program.form<frmExist>().Command2.click();
  EXPECT_FALSE(program.form<frmSave>().isLoaded());
  EXPECT_TRUE(acceptRequest().contains("\r\nRange: bytes=4096-\r\n"));
  peer().deliver(partialHeader(4096, 1000) + QByteArray(10, 'b'));
  EXPECT_EQ(window().transfer().NextPosition, 4097 + 10);
  EXPECT_EQ(window().transfer().TotalSize, 5096);
  EXPECT_EQ(harness.root.bytes("C:\\file.zip"), QByteArray(4096, 'a') + QByteArray(10, 'b'));
}

TEST_F(EngineTest, RefusedResumeWritesNothingEvenWhileItsBoxIsOpen) {
  harness.root.put("C:\\file.zip", QByteArray(4096, 'a'));
  download(kUrl);
  program.form<frmExist>().Command2.click();
  acceptRequest();
  support::ScriptedSockets::Peer& refused = peer();
  harness.prompter.answer(rt::MsgResult::OK, [&] {
    refused.deliver(QByteArray(5000, 'z'));
    harness.advance(2000);
  });
  refused.deliver(okHeader(5096) + QByteArray(100, 'z'));
  EXPECT_EQ(harness.prompter.messages(), QStringList{"השרת לא מאפשר חידוש הורדה."});
  EXPECT_EQ(harness.prompter.shown()[0].title, "אין תמיכה בשחזור השהיה");
  EXPECT_EQ(harness.root.bytes("C:\\file.zip"), QByteArray(4096, 'a'));
  EXPECT_TRUE(refused.aborted);
  EXPECT_EQ(window().transfer().TotalSize, 0);
}

TEST_F(EngineTest, NotFoundRetriesOnceInTheRelativeForm) {
  download(kUrl);
  acceptRequest();
  harness.root.put("C:\\keep", {});
  peer().deliver("HTTP/1.0 404 File not found\r\n\r\nmissing page");
  ASSERT_EQ(harness.sockets.peers.size(), 2u);
  EXPECT_EQ(acceptRequest(),
            "GET /file.zip HTTP/1.0\r\nAccept: *.*, */*\r\nUser-Agent: Strider\r\nHost: H\r\n\r\n");

  support::ScriptedSockets::Peer& second = peer();
  harness.prompter.answer(rt::MsgResult::OK, [&] { second.deliver("more page"); });
  second.deliver("HTTP/1.0 404 Not Found\r\n\r\npage");
  EXPECT_EQ(harness.prompter.messages(), QStringList{"הקובץ לא נמצא על השרת."});
  EXPECT_EQ(harness.prompter.shown()[0].title, "קובץ לא נמצא (404)");
  EXPECT_FALSE(harness.root.exists("C:\\file.zip"));

  download(kUrl);
  EXPECT_TRUE(acceptRequest().startsWith("GET http://H/a/b/file.zip HTTP/1.0\r\n"));
}

TEST_F(EngineTest, FailuresAreReportedAndEndTheDownload) {
  const struct {
    const char* name;
    bool accepted;
    std::function<void(support::ScriptedSockets::Peer&)> act;
    QString message;
  } cases[] = {
      {"403", true, [](auto& p) { p.deliver("HTTP/1.1 403 Forbidden\r\n\r\n<html>"); },
       "השרת השיב: HTTP/1.1 403 Forbidden"},
      {"500", true, [](auto& p) { p.deliver("HTTP/1.1 500 Internal Server Error\r\n\r\n"); },
       "השרת השיב: HTTP/1.1 500 Internal Server Error"},
      {"301", true,
       [](auto& p) { p.deliver("HTTP/1.1 301 Moved Permanently\r\nLocation: /\r\n\r\n"); },
       "השרת השיב: HTTP/1.1 301 Moved Permanently"},
      {"garbage", true, [](auto& p) { p.deliver("<html>hello</html>\r\n\r\n"); },
       "תשובת השרת אינה תקינה."},
      {"two lengths", true,
       [](auto& p) {
         p.deliver("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Length: 5\r\n\r\nnew");
       },
       "תשובת השרת אינה תקינה."},
      {"refused", false, [](auto& p) { p.fail(); }, "לא ניתן להתחבר לשרת H"},
      {"closed before header", true, [](auto& p) { p.deliver("HTTP/1.0 200"), p.close(); },
       "השרת סגר את החיבור לפני שענה."},
      {"broken before header", true, [](auto& p) { p.fail(); }, "השרת סגר את החיבור לפני שענה."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    harness.root.put("C:\\file.zip", "old");
    download(kUrl);
    program.form<frmExist>().Command1.click();
    if (c.accepted) acceptRequest();
    support::ScriptedSockets::Peer& failing = peer();
    harness.prompter.answer(rt::MsgResult::OK, [&] { failing.deliver(okHeader(3) + "new"); });
    c.act(failing);
    ASSERT_EQ(harness.prompter.shown().size(), 1u);
    EXPECT_EQ(harness.prompter.shown().back().text, c.message);
    EXPECT_EQ(harness.prompter.shown().back().title, "ההורדה נכשלה");
    EXPECT_FALSE(harness.root.exists("C:\\file.zip"));
    EXPECT_EQ(window().Winsock.State(), 0);
    harness.prompter = support::ScriptedPrompter();
  }
}

// The part stays for Continue; the clock stops with the transfer.
TEST_F(EngineTest, ABodyCutShortIsReportedAndItsPartStays) {
  const struct {
    const char* name;
    int sent;
    std::function<void(support::ScriptedSockets::Peer&)> cut;
    QString message;
  } cases[] = {
      {"closed", 2000, [](auto& p) { p.close(); }, "ההורדה נקטעה לפני סופה.\nהתקבלו 1.95 KB."},
      {"reset", 500, [](auto& p) { p.fail(); }, "ההורדה נקטעה לפני סופה.\nהתקבלו 500 Bytes."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = QString("C:\\%1.zip").arg(c.name);
    download(kUrl, path);
    acceptRequest();
    peer().deliver(okHeader(4000) + QByteArray(c.sent, 'x'));
    tick();
    harness.prompter.answer(rt::MsgResult::OK);
    c.cut(peer());
    ASSERT_EQ(harness.prompter.shown().size(), 1u);
    EXPECT_EQ(harness.prompter.shown()[0].text, c.message);
    EXPECT_EQ(harness.prompter.shown()[0].title, "ההורדה נכשלה");
    EXPECT_EQ(harness.prompter.shown()[0].icon, rt::MsgIcon::Critical);
    EXPECT_EQ(harness.root.bytes(path), QByteArray(c.sent, 'x'));
    EXPECT_EQ(window().Winsock.State(), 0);
    const QString elapsed = window().lblElapsed.Caption();
    harness.advance(3000);
    EXPECT_EQ(window().lblElapsed.Caption(), elapsed);

    download(kUrl, path);
    program.form<frmExist>().Command2.click();
    EXPECT_TRUE(acceptRequest().contains(QString("\r\nRange: bytes=%1-\r\n").arg(c.sent).toUtf8()));
    peer().deliver(partialHeader(c.sent, 4000 - c.sent) + QByteArray(4000 - c.sent, 'y'));
    tick();
    EXPECT_EQ(window().lblStatus.Caption(), "Download Completed");
    EXPECT_EQ(harness.root.bytes(path), QByteArray(c.sent, 'x') + QByteArray(4000 - c.sent, 'y'));
    harness.prompter = support::ScriptedPrompter();
  }
}

TEST_F(EngineTest, ABodyLongerThanItsLengthIsWrittenToItsLength) {
  const struct {
    const char* name;
    std::vector<QByteArray> chunks;
  } cases[] = {
      {"one chunk", {okHeader(500) + QByteArray(2000, 'x')}},
      {"a later chunk", {okHeader(500) + QByteArray(400, 'x'), QByteArray(1600, 'x')}},
      {"after the last byte", {okHeader(500) + QByteArray(500, 'x'), QByteArray(10, 'z')}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = QString("C:\\%1.bin").arg(c.name);
    download(kUrl, path);
    acceptRequest();
    support::ScriptedSockets::Peer& talkative = peer();
    for (const QByteArray& chunk : c.chunks) talkative.deliver(chunk);
    EXPECT_EQ(harness.root.bytes(path), QByteArray(500, 'x'));
    EXPECT_TRUE(talkative.aborted);
    tick();
    EXPECT_EQ(window().lblStatus.Caption(), "Download Completed");
    EXPECT_TRUE(harness.prompter.shown().empty());
  }
}

TEST_F(EngineTest, AWriteThatFailsEndsTheDownloadThere) {
  harness.root.makeFolder("C:\\dl");
  download(kUrl, "C:\\dl\\file.zip");
  acceptRequest();
  peer().deliver(okHeader(12) + "1234");
  QDir(harness.root.native("C:\\dl")).removeRecursively();
  support::ScriptedSockets::Peer& broken = peer();
  harness.prompter.answer(rt::MsgResult::OK, [&] { broken.deliver("9999"); });
  broken.deliver("5678");
  EXPECT_EQ(harness.prompter.messages(), QStringList{"לא ניתן לכתוב אל הקובץ C:\\dl\\file.zip"});
  EXPECT_TRUE(broken.aborted);
  harness.root.makeFolder("C:\\dl");
  broken.deliver("abcd");
  EXPECT_FALSE(harness.root.exists("C:\\dl\\file.zip"));
  EXPECT_EQ(window().transfer().NextPosition, 1);
}

TEST_F(EngineTest, DownloadWhileRunningOrPausedStopsTheOldTransfer) {
  for (bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "paused" : "running");
    download(kUrl, paused ? "C:\\p-old.zip" : "C:\\r-old.zip");
    acceptRequest();
    support::ScriptedSockets::Peer& old = peer();
    old.deliver(okHeader(10) + "12345");
    if (paused) window().Command2.click();
    download("http://H/new.zip", paused ? "C:\\p-new.zip" : "C:\\r-new.zip");
    EXPECT_TRUE(old.aborted);
    old.deliver("67890");
    acceptRequest();
    peer().deliver(okHeader(3) + "abc");
    EXPECT_EQ(harness.root.bytes(paused ? "C:\\p-new.zip" : "C:\\r-new.zip"), "abc");
    EXPECT_EQ(window().transfer().NextPosition, 4);
    tick();
  }
}

TEST_F(EngineTest, PauseAndResumeAskForTheFilesLength) {
  download(kUrl);
  acceptRequest();
  peer().deliver(okHeader(10) + "123");
  window().Command2.click();
  EXPECT_EQ(window().Winsock.State(), 0);
  EXPECT_EQ(window().lblStatus.Caption(), "ההורדה הושהה.");
  harness.advance(3000);
  EXPECT_EQ(window().lblElapsed.Caption(), "00:00:03");
  window().Command2.click();
  EXPECT_TRUE(acceptRequest().contains("\r\nRange: bytes=3-\r\n"));
  peer().deliver(partialHeader(3, 7) + "4567890");
  EXPECT_EQ(harness.root.bytes("C:\\file.zip"), "1234567890");
  tick();
  EXPECT_EQ(window().lblStatus.Caption(), "Download Completed");
}

TEST_F(EngineTest, ResumingADeletedFileStartsFromItsBeginning) {
  download(kUrl);
  acceptRequest();
  peer().deliver(okHeader(10) + "123");
  window().Command2.click();
  harness.root.files().Kill("C:\\file.zip");
  window().Command2.click();
  EXPECT_TRUE(acceptRequest().contains("\r\nRange: bytes=0-\r\n"));
}

TEST_F(EngineTest, StopReportsTheCutLinkOnlyWhenConnected) {
  window().Command3.click();  // idle: nothing
  download(kUrl);
  acceptRequest();
  peer().deliver(okHeader(10) + "123");
  harness.prompter.answer(rt::MsgResult::OK);
  window().Command3.click();
  ASSERT_EQ(harness.prompter.shown().size(), 1u);
  EXPECT_EQ(harness.prompter.shown()[0].text, "הקישור נכשל!");
  EXPECT_EQ(harness.prompter.shown()[0].title, "בוטל");
  EXPECT_EQ(harness.prompter.shown()[0].icon, rt::MsgIcon::Exclamation);
  EXPECT_EQ(window().transfer().TotalSize, 0);
}

TEST_F(EngineTest, AnAddressThatWouldAddRequestLinesIsRefused) {
  harness.prompter.answer(rt::MsgResult::OK);
  window().Text1.setText("http://H/a\r\nX-Evil: 1");
  window().Command1.click();
  EXPECT_EQ(harness.prompter.messages(), QStringList{"הכתובת אינה תקינה."});
  EXPECT_FALSE(program.form<frmSave>().isLoaded());
  EXPECT_TRUE(harness.sockets.peers.empty());
}

TEST_F(EngineTest, ProgressFigures) {
  download(kUrl);
  acceptRequest();
  peer().deliver(okHeader(5000) + QByteArray(2500, 'x'));
  harness.advance(60);
  EXPECT_EQ(window().lblSize.Caption(), "4.88 KB");
  EXPECT_EQ(window().lblRecieve.Caption(), "2.44 KB");
  EXPECT_EQ(window().PercentDone, 50);
}

TEST_F(EngineTest, SpeedAndTimeLeftFromTheBytesOfThisConnection) {
  download(kUrl);
  acceptRequest();
  harness.advance(10000);
  peer().deliver(okHeader(506000) + QByteArray(250000, 'x'));
  EXPECT_EQ(window().transfer().Speed, 25);
  tick();
  EXPECT_EQ(window().lblSpeed.Caption(), "25");
  EXPECT_EQ(window().lblRemaining.Caption(), "00:00:10");
}

TEST(DownloaderStart, WithoutTheDataFolderTheProgramEnds) {
  support::Harness harness;
  Downloader program;
  harness.prompter.answer(rt::MsgResult::OK);
  program.start<main>();
  ASSERT_EQ(harness.prompter.shown().size(), 1u);
  EXPECT_EQ(harness.prompter.shown()[0].text,
            "אין אפשרות להפעיל תוכנה זו מפני שמערכת דורלון אינה מותקנת!");
  EXPECT_EQ(harness.prompter.shown()[0].title, "שגיאה");
  EXPECT_TRUE(program.hasEnded());
}

}  // namespace
}  // namespace downloader
