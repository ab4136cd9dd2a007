#include <gtest/gtest.h>

#include "downloader/http_request.h"
#include "downloader/http_response.h"
#include "tests/support/qt_printers.h"

namespace downloader {
namespace {

TEST(RequestBuilder, FirstFormNamesTheTypedUrlAndTheReferer) {
  RequestBuilder request{
      .fullUrl = "http://H/a/b/file.zip", .hostName = "H", .remoteFileName = "file.zip"};
  EXPECT_EQ(request.bytes(),
            "GET http://H/a/b/file.zip HTTP/1.0\r\nAccept: *.*, */*\r\nUser-Agent: Strider\r\n"
            "Referer: H\r\n\r\n");
}

TEST(RequestBuilder, RelativeFormDropsTheFoldersAndNamesTheHost) {
  RequestBuilder request{.fullUrl = "http://H/a/b/file.zip",
                         .hostName = "H",
                         .remoteFileName = "file.zip",
                         .relative = true};
  EXPECT_EQ(request.bytes(),
            "GET /file.zip HTTP/1.0\r\nAccept: *.*, */*\r\nUser-Agent: Strider\r\nHost: H\r\n\r\n");
}

TEST(RequestBuilder, RangeLineInWholeDigits) {
  const struct {
    qint64 offset;
    QByteArray line;
  } cases[] = {{4096, "Range: bytes=4096-\r\n"},
               {12000000, "Range: bytes=12000000-\r\n"},
               {5000000000, "Range: bytes=5000000000-\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    RequestBuilder request{
        .fullUrl = "http://H/f", .hostName = "H", .remoteFileName = "f", .resumeFrom = c.offset};
    EXPECT_EQ(request.bytes(), "GET http://H/f HTTP/1.0\r\nAccept: *.*, */*\r\n" + c.line +
                                   "User-Agent: Strider\r\nReferer: H\r\n\r\n");
  }
}

TEST(RequestBuilder, LettersOutsideAsciiGoPercentEscaped) {
  RequestBuilder request{.fullUrl = "http://H/קובץ.zip", .hostName = "H"};
  EXPECT_TRUE(request.bytes().startsWith("GET http://H/%D7%A7%D7%95%D7%91%D7%A5.zip HTTP/1.0\r\n"));
}

using Outcome = ResponseReader::Outcome;

QByteArray header(const QByteArray& status, const QByteArray& lines = {}) {
  return status + "\r\n" + lines + "\r\n";
}

TEST(HeaderValue, NamesAtALineStartOnlyCaseBlindBlanksDropped) {
  const struct {
    QByteArray header;
    std::optional<qint64> length;
  } cases[] = {
      {"HTTP/1.0 200 OK\r\nContent-Length: 1234", 1234},
      {"HTTP/1.0 200 OK\r\nContent-Length:1234\r\nX: y", 1234},
      {"HTTP/1.0 200 OK\r\ncontent-length: \t77 ", 77},
      {"HTTP/1.0 200 OK\r\nX-Content-Length: 5", std::nullopt},
      {"HTTP/1.0 200 OK\r\nContent-Length: 12a", std::nullopt},
      {"HTTP/1.0 200 OK\r\nContent-Length: ", std::nullopt},
      {"HTTP/1.0 200 OK", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header.toStdString());
    EXPECT_EQ(byteCount(headerValue(c.header, "Content-Length:")), c.length);
  }
}

TEST(ResponseReader, HeaderChunkThenBodyChunk) {
  ResponseReader reader;
  ResponseReader::Step first = reader.feed(
      header("HTTP/1.1 200 OK", "Content-Type: x\r\nContent-Length: 10\r\n") + "123456");
  EXPECT_EQ(first.outcome, Outcome::Body);
  EXPECT_EQ(first.body, "123456");
  EXPECT_EQ(reader.expectedSize(), 10);
  EXPECT_EQ(reader.header(), "HTTP/1.1 200 OK\r\nContent-Type: x\r\nContent-Length: 10");
  // Body bytes are never looked at, whatever they hold.
  ResponseReader::Step second = reader.feed("Content-Type: \r\n\r\n");
  EXPECT_EQ(second.outcome, Outcome::Body);
  EXPECT_EQ(second.body, "Content-Type: \r\n\r\n");
}

TEST(ResponseReader, HeaderGatheredAcrossChunksWhereverTheySplit) {
  const QByteArray whole = header("HTTP/1.0 200 OK", "Content-Length: 4\r\n") + "body";
  const qsizetype blank = whole.indexOf("\r\n\r\n");
  for (qsizetype a : {qsizetype(3), blank + 1, blank + 2, blank + 3}) {
    for (qsizetype b : {a + 1, blank + 4}) {
      if (b <= a || b > whole.size()) continue;
      SCOPED_TRACE(testing::Message() << "split at " << a << " and " << b);
      ResponseReader reader;
      EXPECT_EQ(reader.feed(whole.left(a)).outcome, Outcome::NeedMore);
      QByteArray body;
      for (const QByteArray& part : {whole.mid(a, b - a), whole.mid(b)}) {
        ResponseReader::Step step = reader.feed(part);
        if (step.outcome == Outcome::Body) body += step.body;
      }
      EXPECT_TRUE(reader.headerTaken());
      EXPECT_EQ(body, "body");
      EXPECT_EQ(reader.expectedSize(), 4);
    }
  }
}

TEST(ResponseReader, Verdicts) {
  const struct {
    const char* name;
    std::optional<qint64> resume;
    QByteArray answer;
    Outcome outcome;
    qint64 size;
  } cases[] = {
      {"no content type",
       {},
       header("HTTP/1.0 200 OK", "Content-Length: 3\r\n") + "abc",
       Outcome::Body,
       3},
      {"no length", {}, header("HTTP/1.0 200 OK") + "abc", Outcome::Body, 0},
      {"403", {}, header("HTTP/1.1 403 Forbidden") + "page", Outcome::Unexpected, 0},
      {"500", {}, header("HTTP/1.1 500 Internal Server Error"), Outcome::Unexpected, 0},
      {"301", {}, header("HTTP/1.1 301 Moved", "Location: x\r\n"), Outcome::Unexpected, 0},
      {"404 other phrase", {}, header("HTTP/1.0 404 File not found"), Outcome::NotFound, 0},
      {"206 unasked", {}, header("HTTP/1.1 206 Partial Content"), Outcome::Unexpected, 0},
      {"not http", {}, header("ICY 200 OK"), Outcome::Malformed, 0},
      {"two lengths that differ",
       {},
       header("HTTP/1.0 200 OK", "Content-Length: 500\r\nContent-Length: 2000\r\n"),
       Outcome::Malformed,
       0},
      {"the same length twice",
       {},
       header("HTTP/1.0 200 OK", "Content-Length: 500\r\ncontent-length:500\r\n"),
       Outcome::Body,
       500},
      {"two lengths that differ to a range", 4096,
       header("HTTP/1.1 206 Partial Content",
              "Content-Range: bytes 4096-5095/5096\r\nContent-Length: 1000\r\n"
              "Content-Length: 999\r\n"),
       Outcome::Malformed, 0},
      {"no status", {}, header("garbage"), Outcome::Malformed, 0},
      {"206 http/1.0 right range", 4096,
       header("HTTP/1.0 206 Partial Content",
              "Content-Range: bytes 4096-5095/5096\r\nContent-Length: 1000\r\n"),
       Outcome::Body, 5096},
      {"206 total from range", 4096,
       header("HTTP/1.1 206 Partial Content", "Content-Range: bytes 4096-5095/5096\r\n"),
       Outcome::Body, 5096},
      {"206 wrong range", 4096,
       header("HTTP/1.1 206 Partial Content",
              "Content-Range: bytes 0-5095/5096\r\nContent-Length: 5096\r\n"),
       Outcome::ResumeRefused, 0},
      {"206 offset prefix only", 40,
       header("HTTP/1.1 206 Partial Content", "Content-Range: bytes 4096-5095/5096\r\n"),
       Outcome::ResumeRefused, 0},
      {"200 to a range, body names 206", 4096,
       header("HTTP/1.1 200 OK", "Content-Length: 20\r\n") + "HTTP/1.1 206 Partial Content",
       Outcome::ResumeRefused, 0},
      {"404 to a range", 4096, header("HTTP/1.1 404 Not Found"), Outcome::ResumeRefused, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResponseReader reader(c.resume);
    EXPECT_EQ(reader.feed(c.answer).outcome, c.outcome);
    if (c.outcome == Outcome::Body) {
      EXPECT_EQ(reader.expectedSize(), c.size);
    } else {
      EXPECT_EQ(reader.feed("more").outcome, Outcome::Abandoned) << "a refused answer is dead";
    }
  }
}

TEST(ResponseReader, HeaderOverItsLimitIsMalformed) {
  ResponseReader reader;
  const QByteArray line = "X-Filler: " + QByteArray(1014, 'x') + "\r\n";
  EXPECT_EQ(reader.feed("HTTP/1.0 200 OK\r\n").outcome, Outcome::NeedMore);
  Outcome last = Outcome::NeedMore;
  for (int i = 0; i < 70 && last == Outcome::NeedMore; ++i) last = reader.feed(line).outcome;
  EXPECT_EQ(last, Outcome::Malformed);
  EXPECT_EQ(reader.feed("\r\n").outcome, Outcome::Abandoned);
}

// The header with its blank line may fill the limit, not one byte more, however it is split.
TEST(ResponseReader, HeaderLimitCountsTheBytesWhateverTheChunks) {
  constexpr qsizetype kLimit = ResponseReader::kMaxHeaderBytes;
  for (qsizetype headerBytes : {kLimit - 1, kLimit, kLimit + 1, kLimit + 2, kLimit + 4}) {
    const QByteArray status = "HTTP/1.0 200 OK\r\nX-Filler: ";
    const QByteArray answer =
        status + QByteArray(headerBytes - status.size() - 4, 'x') + "\r\n\r\nbody";
    const Outcome expected = headerBytes <= kLimit ? Outcome::Body : Outcome::Malformed;
    for (qsizetype chunk : {qsizetype(1), qsizetype(4096), kLimit - 2, answer.size()}) {
      SCOPED_TRACE(testing::Message() << headerBytes << " header bytes in chunks of " << chunk);
      ResponseReader reader;
      Outcome last = Outcome::NeedMore;
      for (qsizetype at = 0; at < answer.size() && last == Outcome::NeedMore; at += chunk)
        last = reader.feed(answer.mid(at, chunk)).outcome;
      EXPECT_EQ(last, expected);
    }
  }
}

TEST(ResponseReader, AbandonedTakesNothing) {
  ResponseReader reader;
  reader.feed(header("HTTP/1.0 200 OK"));
  reader.abandon();
  EXPECT_EQ(reader.feed("late").outcome, Outcome::Abandoned);
}

}  // namespace
}  // namespace downloader
