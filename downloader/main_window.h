#pragma once

#include <cstdint>
#include <optional>

#include "downloader/downloader_program.h"
#include "downloader/transfer.h"
#include "platform/desktop/socket.h"
#include "platform/desktop/web_browser.h"
#include "platform/forms/controls.h"

namespace downloader {

// The transfer's connection on the window's socket control.
class WinsockLink : public TransferLink {
 public:
  explicit WinsockLink(rt::Winsock& socket) : socket_(socket) {}
  void connect(const QString& host, int port) override { socket_.Connect(host, port); }
  void send(const QByteArray& bytes) override { socket_.SendData(bytes); }
  void close() override { socket_.Close(); }
  bool isClosed() const override { return socket_.State() == rt::Winsock::kClosed; }

 private:
  rt::Winsock& socket_;
};

// The downloader's window: the address, the progress display, the four buttons and the
// online page. It drives the transfer on its socket and shows what the transfer reports.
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

  int PercentDone = 0;

  void StartUpdate(const QString& url);
  void Reset();
  void CloseSocket();
  void OpenConnection();
  QString ConvertTime(qint64 seconds);
  Transfer& transfer() { return transfer_; }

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

  void tell(const Transfer::Notice& notice);
  void fail(const QString& text);
  void drawIdle();
  void unloadTargetWindows();

  Downloader& app_;
  Ummmmm& m_;
  WinsockLink link_;
  Transfer transfer_;
  std::int32_t probeResult_ = 0;
  // The percent the bar shows; the progress timer fires every millisecond and redraws only a
  // change.
  std::optional<int> drawnPercent_;
};

}  // namespace downloader
