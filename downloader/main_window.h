#pragma once

#include <cstdint>
#include <optional>

#include "downloader/downloader_program.h"
#include "downloader/http_response.h"
#include "platform/desktop/socket.h"
#include "platform/desktop/web_browser.h"
#include "platform/forms/controls.h"

namespace downloader {

// The downloader's window: the address, the progress display, the four buttons and the
// online page. It holds the download engine: the request, each chunk's handling, Reset and
// CloseSocket.
class main : public rt::Form {
 public:
  using ProgramType = Downloader;
  explicit main(Downloader& app);

  rt::Label Label1;
  rt::TextBox Text1;
  rt::Frame Frame1;
  rt::PictureBox Picture1;
  rt::Label lblStatus;
  rt::Label Label2;
  rt::Label lblSize;
  rt::Label Label3;
  rt::Label lblRecieve;
  rt::Label Label4;
  rt::Label lblSpeed;
  rt::Label Label5;
  rt::Label lblRemaining;
  rt::Label Label6;
  rt::Label lblElapsed;
  rt::CommandButton Command1;
  rt::CommandButton cmdRun;
  rt::CommandButton Command2;
  rt::CommandButton Command3;
  rt::Frame Frame2;
  rt::WebBrowser Wb1;
  rt::Timer Timer1;
  rt::Timer tmrTimeLeft;
  rt::Timer tmrUpdateProgress;
  rt::Winsock Winsock;
  rt::MenuItem mnuFile;
  rt::MenuItem showheader;
  rt::MenuItem Line1;
  rt::MenuItem exit;
  rt::MenuItem mnuAbout;

  // Per download.
  QByteArray DataBuffer;
  int PercentDone = 0;
  double StartTime = 0;
  qint64 NextPosition = 1;
  qint64 TotalSize = 0;
  QString HeaderText;
  double Speed = 0;

  void StartUpdate(const QString& url);
  void Reset();
  void CloseSocket();
  // Connects to the host for a new request, which starts with no header taken.
  void OpenConnection();
  QString ConvertTime(qint64 seconds);

 private:
  void Form_Load() override;
  void Form_QueryUnload(bool& cancel, rt::UnloadMode mode) override;
  void Form_Unload(bool& cancel) override;
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void cmdRun_Click();
  void Timer1_Timer();
  void tmrTimeLeft_Timer();
  void tmrUpdateProgress_Timer();
  void Winsock_Connect();
  void Winsock_DataArrival();
  void Winsock_Close();
  void Winsock_Error();
  void exit_Click();
  void mnuAbout_Click();

  void takeHeader();
  bool writeChunk(const QByteArray& bytes);
  void fail(const QString& text);
  void unloadTargetWindows();
  qint64 received() const { return NextPosition - 1; }

  Downloader& app_;
  Ummmmm& m_;
  ResponseReader reader_;
  bool headerTaken_ = false;
  std::int32_t probeResult_ = 0;
  // The percent the bar shows; the progress timer fires every millisecond and redraws only a
  // change.
  std::optional<int> drawnPercent_;
};

}  // namespace downloader
