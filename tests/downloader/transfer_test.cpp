#include <gtest/gtest.h>

#include <QDir>

#include "answers.h"
#include "harness.h"
#include "qt_printers.h"
#include "sockets_link.h"

namespace downloader {
namespace {

using Kind = Transfer::Notice::Kind;

const QString kUrl = "http://H/a/b/file.zip";
const QString kTarget = "C:\\file.zip";

// The engine alone, with no window: a scripted peer for every connection it opens.
class TransferTest : public ::testing::Test {
 protected:
  Transfer& transfer() { return link.transfer; }
  ScriptedSockets::Peer& peer() { return harness.sockets.last(); }

  // Opens a connection for `url` into `path`; the peer takes it and the request is sent.
  QByteArray start(const QString& url = kUrl, const QString& path = kTarget) {
    m.SavePath = path;
    transfer().StartUpdate(url);
    transfer().OpenConnection();
    return acceptRequest();
  }
  // As Continue does: the rest of the file at `path`, from its length.
  QByteArray resume(const QString& path = kTarget) {
    m.ResumeRequested = true;
    m.ResumeOffset = harness.root.bytes(path).size();
    return start(kUrl, path);
  }
  QByteArray acceptRequest() {
    peer().accept();
    return peer().sent;
  }
  std::vector<Kind> kinds() const {
    std::vector<Kind> result;
    for (const Transfer::Notice& notice : link.notices) result.push_back(notice.kind);
    return result;
  }
  void expectIdle() {
    EXPECT_TRUE(transfer().isClosed());
    EXPECT_EQ(transfer().NextPosition, 1);
    EXPECT_EQ(transfer().TotalSize, 0);
    EXPECT_TRUE(transfer().HeaderText.isEmpty());
    EXPECT_FALSE(m.ResumeRequested);
  }

  Harness harness;
  Ummmmm m;
  SocketsLink link{m};
};

TEST_F(TransferTest, ChunksLandAtTheirPlaces) {
  EXPECT_EQ(start(),
            "GET http://H/a/b/file.zip HTTP/1.0\r\nAccept: *.*, */*\r\nUser-Agent: Strider\r\n"
            "Referer: H\r\n\r\n");
  EXPECT_EQ(peer().host, "H");
  EXPECT_EQ(peer().port, 80);
  peer().deliver(okHeader(10) + "123456");
  EXPECT_EQ(transfer().TotalSize, 10);
  EXPECT_EQ(transfer().NextPosition, 7);
  EXPECT_TRUE(transfer().HeaderText.startsWith("HTTP/1.1 200 OK\r\n"));
  EXPECT_EQ(harness.root.bytes(kTarget), "123456");
  peer().deliver("7890");
  EXPECT_EQ(transfer().NextPosition, 11);
  EXPECT_EQ(harness.root.bytes(kTarget), "1234567890");
  EXPECT_TRUE(link.notices.empty());
  EXPECT_FALSE(transfer().isClosed());
}

TEST_F(TransferTest, AWholeAnswerReplacesALongerOldFile) {
  harness.root.put(kTarget, QByteArray(100, 'x'));
  start();
  peer().deliver(okHeader(4) + "abcd");
  EXPECT_EQ(harness.root.bytes(kTarget), "abcd");
}

TEST_F(TransferTest, NoLengthTheServersCloseEndsTheBody) {
  start();
  peer().deliver("HTTP/1.0 200 OK\r\n\r\nabc");
  EXPECT_EQ(transfer().TotalSize, 0);
  peer().close();
  EXPECT_EQ(transfer().TotalSize, 3);
  EXPECT_EQ(harness.root.bytes(kTarget), "abc");
  EXPECT_TRUE(link.notices.empty());
}

TEST_F(TransferTest, ResumeAsksForTheRestAndAppends) {
  harness.root.put(kTarget, QByteArray(4096, 'a'));
  EXPECT_TRUE(resume().contains("\r\nRange: bytes=4096-\r\n"));
  peer().deliver(partialHeader(4096, 1000) + QByteArray(10, 'b'));
  EXPECT_EQ(transfer().NextPosition, 4097 + 10);
  EXPECT_EQ(transfer().TotalSize, 5096);
  EXPECT_EQ(harness.root.bytes(kTarget), QByteArray(4096, 'a') + QByteArray(10, 'b'));
}

TEST_F(TransferTest, NotFoundRetriesOnceInTheRelativeFormWhichThenStays) {
  start();
  peer().deliver("HTTP/1.0 404 File not found\r\n\r\nmissing page");
  ASSERT_EQ(harness.sockets.peers.size(), 2u);
  EXPECT_TRUE(harness.sockets.peers[0]->aborted);
  EXPECT_EQ(acceptRequest(),
            "GET /file.zip HTTP/1.0\r\nAccept: *.*, */*\r\nUser-Agent: Strider\r\nHost: H\r\n\r\n");
  peer().deliver(okHeader(2) + "ok");
  EXPECT_EQ(harness.root.bytes(kTarget), "ok");
  EXPECT_EQ(kinds(), std::vector<Kind>{Kind::Retried});
  transfer().Reset();
  EXPECT_TRUE(
      start("http://H/other/next.zip", "C:\\next.zip").startsWith("GET /next.zip HTTP/1.0"));
}

TEST_F(TransferTest, NotFoundTwiceEndsAndTheNextDownloadAsksTheFirstForm) {
  start();
  peer().deliver("HTTP/1.0 404 Not Found\r\n\r\n");
  acceptRequest();
  peer().deliver("HTTP/1.0 404 Not Found\r\n\r\npage");
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Retried, Kind::NotFound}));
  EXPECT_EQ(harness.sockets.peers.size(), 2u);
  EXPECT_FALSE(harness.root.exists(kTarget));
  expectIdle();
  EXPECT_TRUE(start().startsWith("GET http://H/a/b/file.zip HTTP/1.0\r\n"));
}

// Each ends the transfer at once: nothing of it reaches the file, later bytes included.
TEST_F(TransferTest, EndingsAreNoticedAndWriteNothing) {
  const struct {
    const char* name;
    bool resumed;
    std::function<void(ScriptedSockets::Peer&)> act;
    Kind kind;
    QString statusLine;
  } cases[] = {
      {"403", false, [](auto& p) { p.deliver("HTTP/1.1 403 Forbidden\r\n\r\n<html>"); },
       Kind::Unexpected, "HTTP/1.1 403 Forbidden"},
      {"301", false,
       [](auto& p) { p.deliver("HTTP/1.1 301 Moved Permanently\r\nLocation: /\r\n\r\n"); },
       Kind::Unexpected, "HTTP/1.1 301 Moved Permanently"},
      {"garbage", false, [](auto& p) { p.deliver("<html>hello</html>\r\n\r\n"); }, Kind::Malformed},
      {"resume answered whole", true, [](auto& p) { p.deliver(okHeader(5) + "whole"); },
       Kind::ResumeRefused},
      {"refused", false, [](auto& p) { p.fail(); }, Kind::CannotConnect},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    harness.root.put(kTarget, "old");
    link.notices.clear();
    if (c.resumed) {
      resume();
    } else {
      start();
    }
    ScriptedSockets::Peer& ending = peer();
    c.act(ending);
    ending.deliver(okHeader(3) + "new");
    ASSERT_EQ(link.notices.size(), 1u);
    EXPECT_EQ(link.notices[0].kind, c.kind);
    EXPECT_EQ(link.notices[0].statusLine, c.statusLine);
    EXPECT_TRUE(ending.aborted);
    EXPECT_EQ(harness.root.bytes(kTarget), "old");
    expectIdle();
  }
}

TEST_F(TransferTest, AWriteThatFailsEndsTheTransferThere) {
  harness.root.makeFolder("C:\\dl");
  start(kUrl, "C:\\dl\\file.zip");
  peer().deliver(okHeader(12) + "1234");
  QDir(harness.root.native("C:\\dl")).removeRecursively();
  ScriptedSockets::Peer& broken = peer();
  broken.deliver("5678");
  EXPECT_EQ(kinds(), std::vector<Kind>{Kind::WriteFailed});
  EXPECT_TRUE(broken.aborted);
  harness.root.makeFolder("C:\\dl");
  broken.deliver("abcd");
  EXPECT_FALSE(harness.root.exists("C:\\dl\\file.zip"));
  expectIdle();
}

TEST_F(TransferTest, SpeedFromTheBytesOfThisConnection) {
  harness.root.put(kTarget, QByteArray(100000, 'a'));
  resume();
  harness.advance(10000);
  peer().deliver(partialHeader(100000, 500000) + QByteArray(250000, 'x'));
  EXPECT_EQ(transfer().Speed, 25);
}

TEST_F(TransferTest, PauseKeepsThePlaceAndTheSize) {
  start();
  peer().deliver(okHeader(10) + "123");
  ScriptedSockets::Peer& paused = peer();
  transfer().Pause();
  EXPECT_TRUE(paused.aborted);
  EXPECT_EQ(transfer().NextPosition, 4);
  EXPECT_EQ(transfer().TotalSize, 10);
  EXPECT_TRUE(transfer().HeaderText.isEmpty());
  EXPECT_EQ(transfer().StartTime, 0);
  EXPECT_TRUE(link.notices.empty());
}

}  // namespace
}  // namespace downloader
