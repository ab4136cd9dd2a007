#pragma once

#include <QByteArray>
#include <QString>

#include "downloader/download_state.h"
#include "downloader/http_response.h"

namespace downloader {

// The connection a transfer speaks through. Its events go to the transfer's handlers.
class TransferLink {
 public:
  virtual ~TransferLink() = default;
  virtual void connect(const QString& host, int port) = 0;
  virtual void send(const QByteArray& bytes) = 0;
  // Ends the connection at once: no event of it follows.
  virtual void close() = 0;
  virtual bool isClosed() const = 0;
};

// One download at a time: the request sent once the connection is up, each chunk of the
// body written at its place in the target file, the resume by byte range and the one retry
// of a 404 in the relative form. It takes the socket's events and says what the user must
// be told; its per-download state holds the figures a window shows.
class Transfer {
 public:
  struct Notice {
    enum class Kind {
      None,
      Retried,        // a first 404: the relative form is asked for
      ResumeRefused,  // a range was asked for and not given
      NotFound,       // a 404 to the relative form too
      Unexpected,     // any other status, named in `statusLine`
      Malformed,
      WriteFailed,
      CannotConnect,       // no connection was made
      ClosedBeforeAnswer,  // the connection ended before the answer's header was whole
      CutShort,            // the body ended before its length; `received` bytes are in the file
    };
    Kind kind = Kind::None;
    QString statusLine;
    qint64 received = 0;
  };

  // The program-wide state in `m` names the URL, the target and the resume request.
  Transfer(Ummmmm& m, TransferLink& link);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  void StartUpdate(const QString& url);
  // Connects to the host for a new request, which starts with no header taken.
  void OpenConnection();
  // Back to idle: connection closed, nothing received, no header, no resume asked.
  void Reset();
  // The target file is opened and closed within each chunk, so only the socket stays open.
  void CloseSocket();
  // The connection is closed; the position and the expected size stay for the resume.
  void Pause();

  // The socket's events. A notice other than None has ended the transfer, except Retried.
  void connected();
  Notice dataArrived(const QByteArray& chunk);
  Notice peerClosed();
  Notice failed();

  bool isClosed() const { return link_.isClosed(); }
  qint64 received() const { return NextPosition - 1; }

  QByteArray DataBuffer;
  double StartTime = 0;
  qint64 NextPosition = 1;
  qint64 TotalSize = 0;
  QString HeaderText;
  double Speed = 0;

 private:
  void takeHeader();
  bool writeChunk(const QByteArray& bytes);
  Notice end(Notice::Kind kind);
  Notice connectionEnded(bool orderly);

  Ummmmm& m_;
  TransferLink& link_;
  ResponseReader reader_;
  bool connected_ = false;
  bool headerTaken_ = false;
};

}  // namespace downloader
