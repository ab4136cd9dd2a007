#include "downloader/transfer.h"

#include <algorithm>

#include "downloader/http_request.h"
#include "downloader/transfer_figures.h"
#include "downloader/url_parts.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/random.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/services.h"

namespace downloader {
namespace {

constexpr int kPort = 80;

}  // namespace

Transfer::Transfer(Ummmmm& m, TransferLink& link) : m_(m), link_(link) {}

void Transfer::StartUpdate(const QString& url) {
  NextPosition = 1;
  UrlParts parts{m_.FullUrl, m_.HostName, m_.RemoteFileName};
  splitUrl(url, parts);
  m_.FullUrl = parts.fullUrl;
  m_.HostName = parts.hostName;
  m_.RemoteFileName = parts.remoteFileName;
}

void Transfer::OpenConnection() {
  reader_ =
      ResponseReader(m_.ResumeRequested ? std::optional<qint64>(m_.ResumeOffset) : std::nullopt);
  connected_ = false;
  headerTaken_ = false;
  HeaderText.clear();
  TotalSize = 0;
  link_.connect(m_.HostName, kPort);
}

void Transfer::Reset() {
  CloseSocket();
  reader_.abandon();
  DataBuffer.clear();
  StartTime = 0;
  NextPosition = 1;
  TotalSize = 0;
  HeaderText.clear();
  m_.ResumeRequested = false;
}

void Transfer::CloseSocket() {
  while (!link_.isClosed()) link_.close();
}

void Transfer::Pause() {
  DataBuffer.clear();
  StartTime = 0;
  HeaderText.clear();
  CloseSocket();
}

void Transfer::connected() {
  connected_ = true;
  RequestBuilder request{.fullUrl = m_.FullUrl,
                         .hostName = m_.HostName,
                         .remoteFileName = m_.RemoteFileName,
                         .relative = m_.UseRelativeRequest};
  if (m_.ResumeRequested) request.resumeFrom = m_.ResumeOffset;
  link_.send(request.bytes());
  StartTime = rt::TimerSeconds();
}

Transfer::Notice Transfer::end(Notice::Kind kind) {
  Reset();
  return {.kind = kind};
}

Transfer::Notice Transfer::dataArrived(const QByteArray& chunk) {
  DataBuffer = chunk;
  const ResponseReader::Step step = reader_.feed(DataBuffer);
  switch (step.outcome) {
    case ResponseReader::Outcome::NeedMore:
    case ResponseReader::Outcome::Abandoned:
      return {};
    case ResponseReader::Outcome::ResumeRefused:
      // The request dies before the user is told: nothing more of it reaches the file.
      return end(Notice::Kind::ResumeRefused);
    case ResponseReader::Outcome::NotFound:
      if (!m_.UseRelativeRequest) {
        m_.UseRelativeRequest = true;
        Reset();
        OpenConnection();
        return {.kind = Notice::Kind::Retried};
      }
      m_.UseRelativeRequest = false;
      return end(Notice::Kind::NotFound);
    case ResponseReader::Outcome::Unexpected: {
      const QString statusLine = reader_.statusLine();
      Reset();
      return {.kind = Notice::Kind::Unexpected, .statusLine = statusLine};
    }
    case ResponseReader::Outcome::Malformed:
      return end(Notice::Kind::Malformed);
    case ResponseReader::Outcome::Body:
      break;
  }
  DataBuffer = step.body;
  if (!headerTaken_) takeHeader();
  // Bytes past the length the answer declared are not the file's.
  const qint64 room = std::max<qint64>(0, TotalSize - received());
  const bool pastTheEnd = TotalSize > 0 && DataBuffer.size() > room;
  if (pastTheEnd) DataBuffer.truncate(room);
  if (!writeChunk(DataBuffer)) return end(Notice::Kind::WriteFailed);
  const qint64 ofThisConnection = received() - (m_.ResumeRequested ? m_.ResumeOffset : 0);
  if (const auto speed = transferSpeed(rt::TimerSeconds() - StartTime, ofThisConnection))
    Speed = *speed;
  if (pastTheEnd) CloseSocket();
  return {};
}

void Transfer::takeHeader() {
  headerTaken_ = true;
  HeaderText = QString::fromLatin1(reader_.header());
  if (m_.ResumeRequested) NextPosition = m_.ResumeOffset + 1;
  TotalSize = reader_.expectedSize();
}

// A whole answer replaces the file; a chunk that cannot be written ends the download, so no
// later chunk lands at the wrong place.
bool Transfer::writeChunk(const QByteArray& bytes) {
  rt::FileSystem& files = rt::files();
  const bool replaceFile = !m_.ResumeRequested && NextPosition == 1;
  if (bytes.isEmpty() && !replaceFile) return true;
  int number = 0;
  try {
    number = files.FreeFile();
    files.Open(m_.SavePath,
               replaceFile ? rt::FileSystem::OpenMode::Output : rt::FileSystem::OpenMode::Binary,
               number);
    if (replaceFile) {
      files.Close(number);
      files.Open(m_.SavePath, rt::FileSystem::OpenMode::Binary, number);
    }
    if (!bytes.isEmpty()) files.Put(number, NextPosition, bytes);
    files.Close(number);
  } catch (const rt::RuntimeError&) {
    if (number) files.Close(number);
    return false;
  }
  NextPosition += bytes.size();
  return true;
}

Transfer::Notice Transfer::peerClosed() {
  return connectionEnded(true);
}

Transfer::Notice Transfer::failed() {
  return connectionEnded(false);
}

// Without a length only the server's orderly close ends the body; a broken connection
// leaves it unfinished.
Transfer::Notice Transfer::connectionEnded(bool orderly) {
  if (!connected_) return end(Notice::Kind::CannotConnect);
  if (!headerTaken_) return end(Notice::Kind::ClosedBeforeAnswer);
  if (TotalSize == 0 && orderly) {
    TotalSize = received();
    return {};
  }
  if (TotalSize > 0 && received() >= TotalSize) return {};
  const qint64 inTheFile = received();
  Reset();
  return {.kind = Notice::Kind::CutShort, .received = inTheFile};
}

}  // namespace downloader
