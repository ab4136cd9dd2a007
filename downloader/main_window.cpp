#include "downloader/main_window.h"

#include "common/online_page.h"
#include "common/open_document.h"
#include "common/site.h"
#include "common/state_files.h"
#include "downloader/about_window.h"
#include "downloader/file_exists_window.h"
#include "downloader/save_to_window.h"
#include "downloader/transfer_figures.h"
#include "downloader/url_parts.h"
#include "downloader/window_helpers.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/services.h"

namespace downloader {
namespace {

const QString kFailedTitle = QStringLiteral("ההורדה נכשלה");
const rt::FontSpec kProgressFont{"Tahoma", 8.25};

rt::Appearance progressLook() {
  return {.font = kProgressFont};
}

rt::LabelDesign progressLabel(const QString& caption) {
  return {.caption = caption, .look = progressLook()};
}

}  // namespace

main::main(Downloader& app)
    : rt::Form(app, "main",
               {.caption = "Doralune Dowloader",
                .client = {0, 0, 6600, 5175},
                .startUpPosition = rt::StartUpPosition::CenterScreen,
                .borderStyle = rt::BorderStyle::FixedSingle}),
      Label1(*this, "Label1", {.rect = {120, 120, 6360, 255}},
             {.caption = ":הכנס את כתובת האינטרנט שממנה הקובץ יורד", .alignment = Qt::AlignRight}),
      Text1(*this, "Text1", {.rect = {120, 390, 6360, 315}},
            {.text = common::site::downloaderUrl()}),
      Frame1(*this, "Frame1", {.rect = {120, 780, 6360, 1230}},
             {.caption = "&File Downloading Progress", .look = progressLook()}),
      Picture1(
          *this, "Picture1", {.rect = {120, 240, 6120, 330}, .container = &Frame1},
          {.look = {.font = kProgressFont, .foreColor = QColor(0, 0, 192), .backColor = Qt::white},
           .border = true}),
      lblStatus(*this, "lblStatus",
                {.rect = {120, 240, 6120, 330}, .container = &Frame1, .visible = false},
                {.look = progressLook(), .alignment = Qt::AlignCenter}),
      Label2(*this, "Label2", {.rect = {120, 600, 1200, 195}, .container = &Frame1},
             progressLabel("Total Size:")),
      lblSize(*this, "lblSize", {.rect = {1320, 600, 1800, 195}, .container = &Frame1},
              progressLabel({})),
      Label3(*this, "Label3", {.rect = {3180, 600, 1260, 195}, .container = &Frame1},
             progressLabel("Recieved Size:")),
      lblRecieve(*this, "lblRecieve", {.rect = {4440, 600, 1800, 195}, .container = &Frame1},
                 progressLabel({})),
      Label4(*this, "Label4", {.rect = {120, 800, 1200, 195}, .container = &Frame1},
             progressLabel("Speed:")),
      lblSpeed(*this, "lblSpeed", {.rect = {1320, 800, 1800, 195}, .container = &Frame1},
               progressLabel({})),
      Label5(*this, "Label5", {.rect = {3180, 800, 1260, 195}, .container = &Frame1},
             progressLabel("Time Remaining:")),
      lblRemaining(*this, "lblRemaining", {.rect = {4440, 800, 1800, 195}, .container = &Frame1},
                   progressLabel({})),
      Label6(*this, "Label6", {.rect = {120, 1000, 1200, 195}, .container = &Frame1},
             progressLabel("Elapsed Time:")),
      lblElapsed(*this, "lblElapsed", {.rect = {1320, 1000, 1800, 195}, .container = &Frame1},
                 progressLabel({})),
      Command1(*this, "Command1", {.rect = {120, 2070, 1500, 345}}, {.caption = "&הורד"}),
      cmdRun(*this, "cmdRun", {.rect = {1740, 2070, 1500, 345}, .enabled = false},
             {.caption = "&הפעל"}),
      Command2(*this, "Command2", {.rect = {3360, 2070, 1500, 345}}, {.caption = "&השהה"}),
      Command3(*this, "Command3", {.rect = {4980, 2070, 1500, 345}}, {.caption = "&עצור"}),
      Frame2(*this, "Frame2", {.rect = {120, 2520, 6360, 2535}}),
      Wb1(*this, "Wb1", {.rect = {60, 180, 6240, 2280}, .container = &Frame2}),
      Timer1(*this, "Timer1", {.interval = 1000}),
      tmrTimeLeft(*this, "tmrTimeLeft", {.interval = 1000}),
      tmrUpdateProgress(*this, "tmrUpdateProgress", {.interval = 1}),
      Winsock(*this, "Winsock"),
      mnuFile(*this, "mnuFile", {.caption = "&קובץ"}),
      showheader(*this, "showheader", {.caption = "&הצג פרטים", .parent = &mnuFile}),
      Line1(*this, "Line1", {.caption = "-", .parent = &mnuFile}),
      exit(*this, "exit", {.caption = "&יציאה", .parent = &mnuFile}),
      mnuAbout(*this, "mnuAbout", {.caption = "&אודות"}),
      app_(app),
      m_(app.ummmmm),
      link_(Winsock),
      transfer_(m_, link_) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  cmdRun.onClick = [this] { cmdRun_Click(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  tmrTimeLeft.onTimer = [this] { tmrTimeLeft_Timer(); };
  tmrUpdateProgress.onTimer = [this] { tmrUpdateProgress_Timer(); };
  Winsock.onConnect = [this] { Winsock_Connect(); };
  Winsock.onDataArrival = [this] { Winsock_DataArrival(); };
  Winsock.onClose = [this] { Winsock_Close(); };
  Winsock.onError = [this] { Winsock_Error(); };
  exit.onClick = [this] { exit_Click(); };
  mnuAbout.onClick = [this] { mnuAbout_Click(); };
}

void main::Form_Load() {
  if (!common::FileExists(common::dataFile(common::files::kMessageText))) {
    rt::MsgBox("אין אפשרות להפעיל תוכנה זו מפני שמערכת דורלון אינה מותקנת!", rt::MsgButtons::OK,
               rt::MsgIcon::Critical, "שגיאה");
    app_.End();
  }
  m_.UseRelativeRequest = false;
  m_.ResumeRequested = false;
}

void main::StartUpdate(const QString& url) {
  transfer_.StartUpdate(url);
}

void main::OpenConnection() {
  transfer_.OpenConnection();
}

void main::Reset() {
  rt::ResumeNext on;
  on([&] { transfer_.Reset(); });
  drawIdle();
}

void main::CloseSocket() {
  transfer_.CloseSocket();
}

// The display of a transfer that ended: the bar at 0 and Download ready.
void main::drawIdle() {
  rt::ResumeNext on;
  PercentDone = 0;
  on([&] { DrawProgress(Picture1, 0); });
  drawnPercent_ = 0;
  on([&] { Command1.setEnabled(true); });
}

void main::Winsock_Connect() {
  transfer_.connected();
}

void main::Winsock_DataArrival() {
  rt::ResumeNext on;
  QByteArray chunk;
  on([&] { chunk = Winsock.GetData(); });
  tell(transfer_.dataArrived(chunk));
}

void main::tell(const Transfer::Notice& notice) {
  using Kind = Transfer::Notice::Kind;
  if (notice.kind == Kind::None) return;
  drawIdle();
  switch (notice.kind) {
    case Kind::None:
    case Kind::Retried:
      return;
    case Kind::ResumeRefused:
      rt::MsgBox("השרת לא מאפשר חידוש הורדה.", rt::MsgButtons::OK, rt::MsgIcon::Critical,
                 "אין תמיכה בשחזור השהיה");
      return;
    case Kind::NotFound:
      rt::MsgBox("הקובץ לא נמצא על השרת.", rt::MsgButtons::OK, rt::MsgIcon::Critical,
                 "קובץ לא נמצא (404)");
      return;
    case Kind::Unexpected:
      fail("השרת השיב: " + notice.statusLine);
      return;
    case Kind::Malformed:
      fail("תשובת השרת אינה תקינה.");
      return;
    case Kind::WriteFailed:
      fail("לא ניתן לכתוב אל הקובץ " + m_.SavePath);
      return;
    case Kind::CannotConnect:
      fail("לא ניתן להתחבר לשרת " + m_.HostName);
      return;
    case Kind::ClosedBeforeAnswer:
      fail("השרת סגר את החיבור לפני שענה.");
      return;
    case Kind::CutShort:
      fail("ההורדה נקטעה לפני סופה.\nהתקבלו " + FormatSize(notice.received) + ".");
      return;
  }
}

void main::fail(const QString& text) {
  rt::MsgBox(text, rt::MsgButtons::OK, rt::MsgIcon::Critical, kFailedTitle);
}

void main::Winsock_Close() {
  rt::ResumeNext on;
  const Transfer::Notice notice = transfer_.peerClosed();
  if (notice.kind != Transfer::Notice::Kind::None) {
    tell(notice);
    return;
  }
  on([&] { SetTopMost(*this, 0); });
}

void main::Winsock_Error() {
  tell(transfer_.failed());
}

void main::Command1_Click() {
  rt::ResumeNext on;
  QString url;
  on([&] { url = Text1.Text(); });
  if (!isRequestableUrl(url)) {
    rt::MsgBox("הכתובת אינה תקינה.", rt::MsgButtons::OK, rt::MsgIcon::Critical, kFailedTitle);
    return;
  }
  // A transfer under way must not go on into the new download's file.
  if (!transfer_.isClosed() || transfer_.TotalSize > 0) {
    on([&] { CloseSocket(); });
    on([&] { Reset(); });
  }
  on([&] { StartUpdate(url); });
  on([&] { app_.form<frmSave>().Show(); });
  on([&] { lblStatus.setVisible(false); });
  on([&] { Picture1.setVisible(true); });
}

void main::Command2_Click() {
  rt::ResumeNext on;
  if (!(transfer_.received() < transfer_.TotalSize)) return;
  if (!transfer_.isClosed()) {
    on([&] { transfer_.Pause(); });
    on([&] { Picture1.setVisible(false); });
    on([&] { lblStatus.setVisible(true); });
    on([&] { lblStatus.setCaption("ההורדה הושהה."); });
  } else {
    on([&] { Picture1.setVisible(true); });
    on([&] { lblStatus.setVisible(false); });
    m_.ResumeOffset = 0;
    on([&] { m_.ResumeOffset = rt::files().FileLen(m_.SavePath); });
    m_.ResumeRequested = true;
    on([&] { OpenConnection(); });
  }
}

void main::Command3_Click() {
  rt::ResumeNext on;
  if (transfer_.isClosed()) return;
  on([&] { CloseSocket(); });
  on([&] { rt::MsgBox("הקישור נכשל!", rt::MsgButtons::OK, rt::MsgIcon::Exclamation, "בוטל"); });
  on([&] { Reset(); });
}

void main::cmdRun_Click() {
  rt::ResumeNext on;
  on([&] { common::OpenDocument(this, m_.SavePath); });
}

void main::Timer1_Timer() {
  rt::ResumeNext on;
  if (common::ActiveConnection(probeResult_)) {
    on([&] { Wb1.Navigate("c:\\1.html"); });
    on([&] { Timer1.setEnabled(false); });
    on([&] { setHeight(5880); });
    on([&] { Wb1.setVisible(true); });
  } else {
    on([&] { Wb1.setVisible(false); });
    on([&] { setHeight(3150); });
  }
}

QString main::ConvertTime(qint64 seconds) {
  return downloader::ConvertTime(seconds);
}

void main::tmrTimeLeft_Timer() {
  rt::ResumeNext on;
  const Transfer& t = transfer_;
  if (!(t.TotalSize > 0 && t.NextPosition > 0)) return;
  if (t.received() < t.TotalSize) {
    if (++m_.ElapsedSeconds == 60) {
      m_.ElapsedSeconds = 0;
      if (++m_.ElapsedMinutes == 60) {
        m_.ElapsedMinutes = 0;
        ++m_.ElapsedHours;
      }
    }
    on([&] { Command1.setEnabled(true); });
    on([&] { cmdRun.setEnabled(false); });
    on([&] {
      lblElapsed.setCaption(elapsedText(m_.ElapsedHours, m_.ElapsedMinutes, m_.ElapsedSeconds));
    });
    if (const auto remaining = secondsRemaining(t.TotalSize, t.received(), t.Speed))
      on([&] { lblRemaining.setCaption(ConvertTime(*remaining)); });
    on([&] { lblSpeed.setCaption(rt::Variant(t.Speed).toText()); });
  } else {
    on([&] { lblSpeed.setCaption("0"); });
    on([&] { CloseSocket(); });
    on([&] {
      lblElapsed.setCaption(elapsedText(m_.ElapsedHours, m_.ElapsedMinutes, m_.ElapsedSeconds));
    });
    on([&] { cmdRun.setEnabled(true); });
    on([&] { Picture1.setVisible(false); });
    on([&] { lblStatus.setVisible(true); });
    on([&] { lblStatus.setCaption("Download Completed"); });
    on([&] { Reset(); });
  }
}

void main::tmrUpdateProgress_Timer() {
  rt::ResumeNext on;
  const Transfer& t = transfer_;
  if (!(t.NextPosition > 0 && t.TotalSize > 0)) return;
  on([&] { lblRecieve.setCaption(FormatSize(t.received())); });
  on([&] { lblSize.setCaption(FormatSize(t.TotalSize)); });
  PercentDone = percentDone(t.received(), t.TotalSize);
  if (PercentDone == drawnPercent_) return;
  on([&] { DrawProgress(Picture1, PercentDone); });
  drawnPercent_ = PercentDone;
}

// A save-to or file-exists window left open would start a download in a program that the
// user has closed.
void main::unloadTargetWindows() {
  rt::ResumeNext on;
  on([&] { app_.form<frmExist>().Unload(); });
  on([&] { app_.form<frmSave>().Unload(); });
}

void main::Form_QueryUnload(bool&, rt::UnloadMode) {
  rt::ResumeNext on;
  on([&] { CloseSocket(); });
}

void main::Form_Unload(bool&) {
  rt::ResumeNext on;
  on([&] { CloseSocket(); });
  unloadTargetWindows();
}

void main::exit_Click() {
  Unload();
}

void main::mnuAbout_Click() {
  app_.form<DownloaderAbout>().Show();
}

}  // namespace downloader
