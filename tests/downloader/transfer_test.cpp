#include <gtest/gtest.h>

#include <QDir>

#include "answers.h"
#include "sockets_link.h"
#include "tests/support/harness.h"
#include "tests/support/qt_printers.h"

namespace downloader {
namespace {

using Kind = Transfer::Notice::Kind;

const QString kUrl = "http://H/a/b/file.zip";
const QString kTarget = "C:\\file.zip";

// The engine alone, with no window: a scripted peer for every connection it opens.
class TransferTest : public ::testing::Test {
 protected:
  Transfer& transfer() { return link.transfer; }
  support::ScriptedSockets::Peer& peer() { return harness.sockets.last(); }

  // Opens a connection for `url` into `path`, as the save-to window does.
  void open(const QString& url = kUrl, const QString& path = kTarget) {
    m.SavePath = path;
    transfer().StartUpdate(url);
    transfer().OpenConnection();
  }
  // As Continue does: asks for the rest of the file at `path`, from its length.
  void openResume(const QString& path = kTarget) {
    m.ResumeRequested = true;
    m.ResumeOffset = harness.root.bytes(path).size();
    open(kUrl, path);
  }
  // Opens, and the peer takes the connection: the request is sent.
  QByteArray start(const QString& url = kUrl, const QString& path = kTarget) {
    open(url, path);
    return acceptRequest();
  }
  QByteArray resume(const QString& path = kTarget) {
    openResume(path);
    return acceptRequest();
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

  support::Harness harness;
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
  enum class Start { Refused, Accepted, Resumed };
  const struct {
    const char* name;
    Start start;
    std::function<void(support::ScriptedSockets::Peer&)> act;
    Kind kind;
    QString statusLine;
  } cases[] = {
      {"403", Start::Accepted, [](auto& p) { p.deliver("HTTP/1.1 403 Forbidden\r\n\r\n<html>"); },
       Kind::Unexpected, "HTTP/1.1 403 Forbidden"},
      {"301", Start::Accepted,
       [](auto& p) { p.deliver("HTTP/1.1 301 Moved Permanently\r\nLocation: /\r\n\r\n"); },
       Kind::Unexpected, "HTTP/1.1 301 Moved Permanently"},
      {"garbage", Start::Accepted, [](auto& p) { p.deliver("<html>hello</html>\r\n\r\n"); },
       Kind::Malformed},
      {"two lengths", Start::Accepted,
       [](auto& p) {
         p.deliver("HTTP/1.0 200 OK\r\nContent-Length: 3\r\ncontent-length: 30\r\n\r\nnew");
       },
       Kind::Malformed},
      {"two lengths to a range", Start::Resumed,
       [](auto& p) {
         p.deliver(partialHeader(3, 3).replace("\r\n\r\n", "\r\nContent-Length: 4\r\n\r\n") +
                   "new");
       },
       Kind::Malformed},
      {"resume answered whole", Start::Resumed, [](auto& p) { p.deliver(okHeader(5) + "whole"); },
       Kind::ResumeRefused},
      {"refused", Start::Refused, [](auto& p) { p.fail(); }, Kind::CannotConnect},
      {"closed before the header", Start::Accepted,
       [](auto& p) { p.deliver("HTTP/1.0 200 OK\r\nContent-Le"), p.close(); },
       Kind::ClosedBeforeAnswer},
      {"broken before the header", Start::Accepted, [](auto& p) { p.fail(); },
       Kind::ClosedBeforeAnswer},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    harness.root.put(kTarget, "old");
    link.notices.clear();
    if (c.start == Start::Resumed) {
      resume();
    } else if (c.start == Start::Accepted) {
      start();
    } else {
      open();
    }
    support::ScriptedSockets::Peer& ending = peer();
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

// The part stays in the file for a resume; the transfer is idle.
TEST_F(TransferTest, ABodyCutShortEndsTheTransferAndKeepsItsPart) {
  const struct {
    const char* name;
    bool resumed;
    QByteArray answer;
    bool orderly;
    qint64 received;
  } cases[] = {
      {"closed", false, okHeader(4000) + QByteArray(2000, 'x'), true, 2000},
      {"reset", false, okHeader(4000) + QByteArray(500, 'x'), false, 500},
      {"resumed, closed", true, partialHeader(3, 4000) + QByteArray(1000, 'x'), true, 1003},
      {"no length, reset", false, "HTTP/1.0 200 OK\r\n\r\n" + QByteArray(700, 'x'), false, 700},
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
    support::ScriptedSockets::Peer& cut = peer();
    cut.deliver(c.answer);
    if (c.orderly) {
      cut.close();
    } else {
      cut.fail();
    }
    ASSERT_EQ(kinds(), std::vector<Kind>{Kind::CutShort});
    EXPECT_EQ(link.notices[0].received, c.received);
    EXPECT_EQ(harness.root.bytes(kTarget).size(), c.received);
    expectIdle();
  }
}

TEST_F(TransferTest, AClosedConnectionAfterTheWholeBodyIsNoFailure) {
  for (bool orderly : {true, false}) {
    SCOPED_TRACE(orderly ? "closed" : "reset");
    link.notices.clear();
    start();
    peer().deliver(okHeader(3) + "abc");
    if (orderly) {
      peer().close();
    } else {
      peer().fail();
    }
    EXPECT_TRUE(link.notices.empty());
    EXPECT_EQ(transfer().received(), 3);
    EXPECT_EQ(transfer().TotalSize, 3);
    transfer().Reset();
  }
}

// Exactly the declared length is written, and the connection then closed.
TEST_F(TransferTest, BytesPastTheDeclaredLengthAreNotWritten) {
  const struct {
    const char* name;
    bool resumed;
    std::vector<QByteArray> chunks;
    QByteArray file;
  } cases[] = {
      {"in the header's chunk", false, {okHeader(5) + "12345678"}, "12345"},
      {"in a later chunk", false, {okHeader(5) + "123", "45678", "9"}, "12345"},
      {"after the last byte", false, {okHeader(5) + "12345", "6"}, "12345"},
      {"to a range", true, {partialHeader(3, 2) + "4567"}, "old45"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    harness.root.put(kTarget, "old");
    if (c.resumed) {
      resume();
    } else {
      start();
    }
    support::ScriptedSockets::Peer& talkative = peer();
    for (const QByteArray& chunk : c.chunks) talkative.deliver(chunk);
    EXPECT_EQ(harness.root.bytes(kTarget), c.file);
    EXPECT_TRUE(talkative.aborted);
    EXPECT_EQ(transfer().received(), transfer().TotalSize);
    EXPECT_TRUE(link.notices.empty());
    transfer().Reset();
  }
}

TEST_F(TransferTest, AWriteThatFailsEndsTheTransferThere) {
  harness.root.makeFolder("C:\\dl");
  start(kUrl, "C:\\dl\\file.zip");
  peer().deliver(okHeader(12) + "1234");
  QDir(harness.root.native("C:\\dl")).removeRecursively();
  support::ScriptedSockets::Peer& broken = peer();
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
  support::ScriptedSockets::Peer& paused = peer();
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
