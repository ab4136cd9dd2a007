#include "main/shell/tray_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "common/artwork.h"
#include "common/open_document.h"
#include "common/site.h"
#include "common/state_files.h"
#include "main/schedule/timer_window.h"
#include "main/shell/about_window.h"
#include "main/shell/main_menu.h"
#include "main/shell/registry_paths.h"
#include "main/shell/switches.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/shell.h"
#include "platform/runtime/cp1255.h"

namespace doralune {
namespace {

// Far right of any screen.
constexpr int kDesignLeft = 35160;
constexpr int kDesignTop = 7815;

const QString kMachine = QStringLiteral("HKEY_LOCAL_MACHINE\\");
const QString kMediaPlayer =
    QStringLiteral("C:\\Program Files\\Windows Media Player\\WMPLAYER.EXE");
const QString kTimeReportSwitch = common::dataFile(common::files::kTimeReportSwitch);

bool found(const rt::Variant& folder, const QString& file) {
  return common::FileExists(folder.toText() + file);
}

}  // namespace

Dialog3::Dialog3(Doralune& app)
    : rt::Form(app, "Dialog3",
               {.caption = "Doralune Me",
                .client = {kDesignLeft, kDesignTop, 1890, 1335},
                .startUpPosition = rt::StartUpPosition::Manual,
                .borderStyle = rt::BorderStyle::FixedToolWindow,
                .showInTaskbar = false,
                .icon = common::artwork::productIcon()}),
      Image1(*this, "Image1", {.rect = {0, 0, 480, 480}},
             {.picture = common::artwork::productIcon().pixmap(32)}),
      mpopupsys(*this, "mpopupsys", {.caption = "Pop1", .visible = false}),
      Menu123(*this, "Menu123", {.caption = "&תפריט ראשי", .parent = &mpopupsys}),
      l(*this, "l", {.caption = "-", .parent = &mpopupsys}),
      ReportsTime(*this, "ReportsTime",
                  {.caption = "&דיווח הזמן", .parent = &mpopupsys, .checked = true}),
      line20(*this, "line20", {.caption = "-", .parent = &mpopupsys}),
      Linkss(*this, "Linkss", {.caption = "&קיצורים", .parent = &mpopupsys}),
      Babylon(*this, "Babylon", {.caption = "בבילון", .parent = &Linkss}),
      Office(*this, "Office", {.caption = "Microsoft Office", .parent = &Linkss}),
      Word(*this, "Word", {.caption = "Microsoft Word", .parent = &Office}),
      Excel(*this, "Excel", {.caption = "Microsoft Excel", .parent = &Office}),
      PP(*this, "PP", {.caption = "Micorosft PowerPoint", .parent = &Office}),
      Access(*this, "Access", {.caption = "Microsoft Access", .parent = &Office}),
      outlook(*this, "outlook", {.caption = "Micorosft Outlook", .parent = &Office}),
      Binder(*this, "Binder", {.caption = "Microsoft Binder", .parent = &Office}),
      Pd(*this, "Pd", {.caption = "Microsoft PhotoDraw", .parent = &Office}),
      Fp(*this, "Fp", {.caption = "Microsoft FrontPage", .parent = &Office}),
      Vb56(*this, "Vb56", {.caption = "Visual Basic", .parent = &Linkss}),
      WMP1(*this, "WMP1", {.caption = "WMedia Player", .parent = &Linkss}),
      Netex1(*this, "Netex1", {.caption = "Netex", .parent = &Linkss}),
      line40(*this, "line40", {.caption = "-", .parent = &mpopupsys}),
      Homepage123(*this, "Homepage123", {.caption = "&דף הבית", .parent = &mpopupsys}),
      Supports1(*this, "Supports1", {.caption = "&תמיכה", .parent = &mpopupsys}),
      line100(*this, "line100", {.caption = "-", .parent = &mpopupsys}),
      About123(*this, "About123", {.caption = "&אודות", .parent = &mpopupsys}),
      line19(*this, "line19", {.caption = "-", .parent = &mpopupsys}),
      Exit123(*this, "Exit123", {.caption = "&יציאה", .parent = &mpopupsys}),
      app_(app) {
  Menu123.onClick = [this] { Menu123_Click(); };
  ReportsTime.onClick = [this] { ReportsTime_Click(); };
  Babylon.onClick = [this] { Babylon_Click(); };
  Word.onClick = [this] { Word_Click(); };
  Excel.onClick = [this] { Excel_Click(); };
  PP.onClick = [this] { PP_Click(); };
  Access.onClick = [this] { Access_Click(); };
  outlook.onClick = [this] { outlook_Click(); };
  Binder.onClick = [this] { Binder_Click(); };
  Vb56.onClick = [this] { Vb56_Click(); };
  WMP1.onClick = [this] { WMP1_Click(); };
  Homepage123.onClick = [this] { Homepage123_Click(); };
  Supports1.onClick = [this] { Supports1_Click(); };
  About123.onClick = [this] { About123_Click(); };
  Exit123.onClick = [this] { Exit123_Click(); };
}

void Dialog3::Form_Load() {
  rt::ResumeNext on;
  keepOutOfSight();
  on([&] { Show(); });
  on([&] { Refresh(); });
  on([&] { addTrayIcon(); });
  on([&] { Hide(); });
  on([&] { app_.form<Form1>().Show(); });
  on([&] { app_.form<Form1>().Hide(); });
  enableOutsidePrograms();
}

// Shown, the window must still be seen nowhere: no window manager may pull it
// onto a screen, and a desktop wider than its design position must not hold it.
void Dialog3::keepOutOfSight() {
  window()->setWindowFlag(Qt::X11BypassWindowManagerHint);
  QRect desktop;
  for (QScreen* screen : QGuiApplication::screens()) desktop |= screen->geometry();
  Move(std::max(kDesignLeft, rt::toTwips(desktop.right() + 1)), kDesignTop);
}

void Dialog3::addTrayIcon() {
  rt::NotifyIconData& tray = app_.module1.TrayIconData;
  tray.cbSize = 88;
  tray.hWnd = this;
  tray.uID = 1;
  tray.uFlags = rt::NIF_MESSAGE | rt::NIF_ICON | rt::NIF_TIP;
  tray.uCallbackMessage = rt::WM_MOUSEMOVE;
  tray.hIcon = Icon();
  QByteArray tip = rt::encodeCp1255("Doralune " + program().info().comments);
  tip.append('\0');
  tray.szTip = tip.leftJustified(64, ' ', true);
  rt::Shell_NotifyIcon(rt::NIM_ADD, tray);
}

void Dialog3::enableOutsidePrograms() {
  rt::ResumeNext on;
  on([&] {
    BabylonFolder =
        General::RegGetString(kMachine + "SOFTWARE\\Babylon\\Babylon Translator\\b1", "directory");
  });
  on([&] { Babylon.setEnabled(found(BabylonFolder, "\\Babylon.exe")); });
  on([&] {
    OfficeFolder = General::RegGetString(
        kMachine + "SOFTWARE\\Microsoft\\Office\\9.0\\Common\\InstallRoot", "path");
  });
  on([&] { Office.setEnabled(found(OfficeFolder, "BLNMGRPS.DLL")); });
  on([&] { Word.setEnabled(found(OfficeFolder, "winword.exe")); });
  on([&] { Excel.setEnabled(found(OfficeFolder, "excel.exe")); });
  on([&] { PP.setEnabled(found(OfficeFolder, "POWERPNT.EXE")); });
  on([&] { Access.setEnabled(found(OfficeFolder, "access.exe")); });
  on([&] { outlook.setEnabled(found(OfficeFolder, "outlook.exe")); });
  on([&] { Binder.setEnabled(found(OfficeFolder, "binder.exe")); });
  on([&] {
    IdeFolder = General::RegGetString(
        kMachine + "SOFTWARE\\Microsoft\\VisualStudio\\6.0\\Setup\\Microsoft Visual Basic",
        "productdir");
  });
  on([&] { Vb56.setEnabled(found(IdeFolder, "\\vb6.exe")); });
  on([&] { WMP1.setEnabled(common::FileExists(kMediaPlayer)); });
  on([&] { NetexFolder = General::RegGetString(kMachine + "SOFTWARE\\netex\\netex", "path"); });
  on([&] { Netex1.setEnabled(found(NetexFolder, "netex.exe")); });
}

// The icon's callback: the mouse message number arrives in place of x, in pixels.
void Dialog3::Form_MouseMove(int, int, int x, int) {
  switch (x / rt::kTwipsPerPixel) {
    case rt::Desktop::kLeftButtonUp:
    case rt::Desktop::kLeftDoubleClick:
      setWindowState(rt::WindowState::Normal);
      rt::SetForegroundWindow(*this);
      Show();
      break;
    case rt::Desktop::kRightButtonUp:
      rt::SetForegroundWindow(*this);
      PopupMenu(mpopupsys);
      break;
    default:
      break;
  }
}

void Dialog3::Form_Resize() {
  if (windowState() == rt::WindowState::Minimized) Hide();
}

// Closed through its own window menu, the window only goes out of sight, as when
// minimised: the icon and its menu stay with the program.
void Dialog3::Form_QueryUnload(bool& cancel, rt::UnloadMode mode) {
  if (mode != rt::UnloadMode::FormControlMenu) return;
  cancel = true;
  Hide();
}

void Dialog3::Form_Unload(bool&) {
  Hide();
}

void Dialog3::Menu123_Click() {
  app_.form<Form2>().Show();
}

void Dialog3::ReportsTime_Click() {
  bool on = !ReportsTime.Checked();
  app_.form<Form1>().switchTimeReport(on);
  ReportsTime.setChecked(on);
  common::WriteStateValue(kTimeReportSwitch, on ? 1 : 2);
}

// A program gone since the load, or one that will not start, is reported; the
// program stays resident.
void Dialog3::launch(const QString& path) {
  try {
    rt::Shell(path, rt::WindowStyle::NormalFocus);
  } catch (const rt::RuntimeError& error) {
    if (error.number() == rt::Err::FileNotFound)
      ReportMissingFile(path);
    else
      ReportRuntimeError(error);
  }
}

void Dialog3::Babylon_Click() {
  launch(BabylonFolder.toText() + "\\babylon.exe");
}

void Dialog3::Word_Click() {
  launch(OfficeFolder.toText() + "winword.exe");
}

void Dialog3::Excel_Click() {
  launch(OfficeFolder.toText() + "excel.exe");
}

void Dialog3::PP_Click() {
  launch(OfficeFolder.toText() + "powerpnt.exe");
}

void Dialog3::Access_Click() {
  launch(OfficeFolder.toText() + "access.exe");
}

void Dialog3::outlook_Click() {
  launch(OfficeFolder.toText() + "outlook.exe");
}

void Dialog3::Binder_Click() {
  launch(OfficeFolder.toText() + "binder.exe");
}

void Dialog3::Vb56_Click() {
  launch(IdeFolder.toText() + "\\vb6.exe");
}

void Dialog3::WMP1_Click() {
  launch(kMediaPlayer);
}

void Dialog3::Homepage123_Click() {
  common::OpenDocument(this, "Http://" + common::site::webHost() + "/doralune");
}

void Dialog3::Supports1_Click() {
  common::OpenDocument(this, common::site::supportSite());
}

void Dialog3::About123_Click() {
  app_.form<frmAbout>().Show();
}

void Dialog3::Exit123_Click() {
  if (rt::MsgBox(" Are you sure you want to quit Doralune ? ", rt::MsgButtons::YesNo,
                 rt::MsgIcon::Question, "Quiting") != rt::MsgResult::Yes)
    return;
  rt::Shell_NotifyIcon(rt::NIM_DELETE, app_.module1.TrayIconData);
  app_.End();
}

}  // namespace doralune
