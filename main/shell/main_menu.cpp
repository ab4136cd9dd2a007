#include "main/shell/main_menu.h"

#include <QLocale>

#include "common/online_page.h"
#include "common/open_document.h"
#include "common/site.h"
#include "common/state_files.h"
#include "main/games/games_loading.h"
#include "main/games/xo_window.h"
#include "main/schedule/alarm_settings.h"
#include "main/schedule/clock_switch.h"
#include "main/schedule/clock_window.h"
#include "main/schedule/message_manager.h"
#include "main/schedule/shutdown_settings.h"
#include "main/schedule/time_report_switch.h"
#include "main/schedule/timer_window.h"
#include "main/shell/about_window.h"
#include "main/shell/banner_window.h"
#include "main/shell/pictures.h"
#include "main/shell/reset_window.h"
#include "main/shell/switches.h"
#include "main/shell/system_report.h"
#include "main/shell/tip_of_the_day.h"
#include "main/shell/update_window.h"
#include "main/shell/updates.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/shell.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/services.h"

namespace doralune {
namespace {

const QString kTipsSwitch = common::dataFile(common::files::kTipsSwitch);
const QString kLayoutSwitch = common::dataFile(common::files::kLayoutSwitch);

// The site address without its scheme: the shell takes it as a web address.
QString withoutScheme(const QString& address) {
  qsizetype scheme = address.indexOf(QLatin1String("://"));
  return scheme < 0 ? address : address.mid(scheme + 3);
}

}  // namespace

Form2::Form2(Doralune& app)
    : rt::Form(app, "Form2",
               {.caption = "התפריט החכם של דורלון!",
                .client = {0, 0, 9600, 6600},
                .picture = pictures::menuBackground(640, 440)}),
      File(*this, "File", {.caption = "&קובץ"}),
      closing(*this, "closing", {.caption = "סגירת דורלון...", .parent = &File}),
      line1(*this, "line1", {.caption = "-", .parent = &File}),
      Exi(*this, "Exi", {.caption = "יציאה", .parent = &File}),
      Softwares(*this, "Softwares", {.caption = "&תוכנות"}),
      ShaonM(*this, "ShaonM", {.caption = "שעון מעורר", .parent = &Softwares}),
      Shaon(*this, "Shaon", {.caption = "שעון שניות", .parent = &Softwares}),
      Nitrool(*this, "Nitrool", {.caption = "מראה הזמן", .parent = &Softwares}),
      ShoutDown(*this, "ShoutDown", {.caption = "מנהל הכיבוי", .parent = &Softwares}),
      Messs(*this, "Messs", {.caption = "מנהל ההודעות", .parent = &Softwares}),
      line2(*this, "line2", {.caption = "-", .parent = &Softwares}),
      Ques(*this, "Ques", {.caption = "שאלות", .parent = &Softwares}),
      Rq(*this, "Rq", {.caption = "קרא שאלות", .parent = &Ques}),
      Wq(*this, "Wq", {.caption = "כתוב שאלות", .parent = &Ques}),
      line3(*this, "line3", {.caption = "-", .parent = &Softwares}),
      Email321(*this, "Email321", {.caption = "דואר אלקטרוני", .parent = &Softwares}),
      SRM(*this, "SRM", {.caption = "שלח/קבל דואר", .parent = &Email321}),
      line4(*this, "line4", {.caption = "-", .parent = &Softwares}),
      downloads(*this, "downloads", {.caption = "&הורדה", .parent = &Softwares}),
      StartContinue(*this, "StartContinue", {.caption = "&התחל להוריד", .parent = &downloads}),
      contDown(*this, "contDown",
               {.caption = "המשך להוריד", .parent = &downloads, .enabled = false}),
      line5(*this, "line5", {.caption = "-", .parent = &Softwares}),
      Games(*this, "Games", {.caption = "משחקים", .parent = &Softwares}),
      Menu1(*this, "Menu1", {.caption = "תפריט", .parent = &Games}),
      line6(*this, "line6", {.caption = "-", .parent = &Games}),
      Xo(*this, "Xo", {.caption = "איקס מיקס דריקס", .parent = &Games}),
      Stackle(*this, "Stackle", {.caption = "בריקולה", .parent = &Games}),
      Poker1(*this, "Poker1", {.caption = "פוקר", .parent = &Games}),
      Td(*this, "Td", {.caption = "טאפדש", .parent = &Games}),
      Soli(*this, "Soli", {.caption = "סוליטייר", .parent = &Games}),
      line7(*this, "line7", {.caption = "-", .parent = &Games}),
      DFn(*this, "DFn", {.caption = "Doralune VazIra!", .parent = &Games}),
      Tools(*this, "Tools", {.caption = "&כלים"}),
      Tips(*this, "Tips", {.caption = "הצג טיפים", .parent = &Tools, .checked = true}),
      report(*this, "report", {.caption = "דוחות מערכת...", .parent = &Tools}),
      RTL(*this, "RTL", {.caption = "מימין לשמאל", .parent = &Tools, .checked = true}),
      ShowInT(*this, "ShowInT",
              {.caption = "הראה בשורת המשימות", .parent = &Tools, .checked = true}),
      line8(*this, "line8", {.caption = "-", .parent = &Tools}),
      Hide(*this, "Hide", {.caption = "הסתר מסך", .parent = &Tools}),
      Install(*this, "Install", {.caption = "&התקנה"}),
      update(*this, "update", {.caption = "עדכון מדיסקט...", .parent = &Install}),
      Prograss(*this, "Prograss", {.caption = "עדכון מתקדם...", .parent = &Install}),
      line9(*this, "line9", {.caption = "-", .parent = &Install}),
      Bugs(*this, "Bugs", {.caption = "מפקח באגים...", .parent = &Install}),
      WinDow(*this, "WinDow", {.caption = "&חלון"}),
      mInI(*this, "mInI", {.caption = "מזער", .parent = &WinDow}),
      mAx(*this, "mAx", {.caption = "הגדל", .parent = &WinDow, .enabled = false}),
      Shahzer(*this, "Shahzer", {.caption = "שחזר", .parent = &WinDow}),
      Moves(*this, "Moves", {.caption = "הזז", .parent = &WinDow}),
      Changes(*this, "Changes", {.caption = "שנה גודל", .parent = &WinDow, .enabled = false}),
      Help123(*this, "Help123", {.caption = "&עזרה"}),
      Homepage(*this, "Homepage", {.caption = "דף הבית", .parent = &Help123}),
      Cone(*this, "Cone", {.caption = "צור קשר", .parent = &Help123}),
      line10(*this, "line10", {.caption = "-", .parent = &Help123}),
      UpdatesM(*this, "UpdatesM", {.caption = "עדכונים מקוונים", .parent = &Help123}),
      BugsIvhoon(*this, "BugsIvhoon", {.caption = "אבחון באגים", .parent = &Help123}),
      line11(*this, "line11", {.caption = "-", .parent = &Help123}),
      Aboute(*this, "Aboute", {.caption = "Doralune אודות", .parent = &Help123}),
      PopUp1(*this, "PopUp1", {.caption = "PopUp1", .visible = false}),
      Homepage1(*this, "Homepage1", {.caption = "דף הבית", .parent = &PopUp1}),
      line12(*this, "line12", {.caption = "-", .parent = &PopUp1}),
      showtips(*this, "showtips", {.caption = "הצג טיפים", .parent = &PopUp1, .checked = true}),
      rightleft(*this, "rightleft", {.caption = "מימין לשמאל", .parent = &PopUp1, .checked = true}),
      updatemit(*this, "updatemit", {.caption = "עדכון מתקדם", .parent = &PopUp1}),
      about1(*this, "about1", {.caption = "אודות", .parent = &PopUp1}),
      line13(*this, "line13", {.caption = "-", .parent = &PopUp1}),
      Exit1(*this, "Exit1", {.caption = "יציאה", .parent = &PopUp1}),

      scheduler(*this, app, Sb1),
      Wb1(*this, "Wb1", {.rect = {240, 240, 4440, 3600}}),
      Sb1(*this, "Sb1", {.rect = {0, 6225, 9600, 375}}, {.panels = 5}),
      Timer4(*this, "Timer4", {.interval = 500}),
      Timer1(*this, "Timer1", {.interval = 500}),
      Timer2(*this, "Timer2", {.interval = 500}),
      Timer5(*this, "Timer5", {.interval = 1000}),
      app_(app) {
  wireMenus();
  Timer4.onTimer = [this] { Timer4_Timer(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  Timer5.onTimer = [this] { Timer5_Timer(); };
}

void Form2::wireMenus() {
  closing.onClick = [this] { closing_Click(); };
  Exi.onClick = [this] { Exi_Click(); };
  ShaonM.onClick = [this] { ShaonM_Click(); };
  Shaon.onClick = [this] { Shaon_Click(); };
  Nitrool.onClick = [this] { Nitrool_Click(); };
  ShoutDown.onClick = [this] { ShoutDown_Click(); };
  Messs.onClick = [this] { Messs_Click(); };
  Rq.onClick = [this] { Rq_Click(); };
  Wq.onClick = [this] { Wq_Click(); };
  SRM.onClick = [this] { SRM_Click(); };
  StartContinue.onClick = [this] { StartContinue_Click(); };
  Menu1.onClick = [this] { Menu1_Click(); };
  Xo.onClick = [this] { Xo_Click(); };
  Stackle.onClick = [this] { Stackle_Click(); };
  Poker1.onClick = [this] { Poker1_Click(); };
  Td.onClick = [this] { Td_Click(); };
  Soli.onClick = [this] { Soli_Click(); };
  DFn.onClick = [this] { DFn_Click(); };
  Tips.onClick = [this] { Tips_Click(); };
  report.onClick = [this] { report_Click(); };
  RTL.onClick = [this] { RTL_Click(); };
  ShowInT.onClick = [this] { ShowInT_Click(); };
  Hide.onClick = [this] { Hide_Click(); };
  update.onClick = [this] { update_Click(); };
  Prograss.onClick = [this] { Prograss_Click(); };
  Bugs.onClick = [this] { Bugs_Click(); };
  mInI.onClick = [this] { mInI_Click(); };
  Shahzer.onClick = [this] { Shahzer_Click(); };
  Moves.onClick = [this] { Moves_Click(); };
  Homepage.onClick = [this] { Homepage_Click(); };
  Cone.onClick = [this] { Cone_Click(); };
  UpdatesM.onClick = [this] { UpdatesM_Click(); };
  BugsIvhoon.onClick = [this] { BugsIvhoon_Click(); };
  Aboute.onClick = [this] { Aboute_Click(); };
  Homepage1.onClick = [this] { Homepage1_Click(); };
  showtips.onClick = [this] { showtips_Click(); };
  rightleft.onClick = [this] { rightleft_Click(); };
  updatemit.onClick = [this] { updatemit_Click(); };
  about1.onClick = [this] { about1_Click(); };
  Exit1.onClick = [this] { Exit1_Click(); };
}

// A switch file holding anything but 1 leaves its items unchecked.
void Form2::Form_Load() {
  Module1& m = app_.module1;
  rt::ResumeNext on;
  on([&] { m.TipsSwitch = common::ReadStateValue(kTipsSwitch); });
  bool tipsOn = WhichOf(m.TipsSwitch, {1}) == 1;
  on([&] { Tips.setChecked(tipsOn); });
  on([&] { showtips.setChecked(tipsOn); });
  bool rightToLeft = ReadSwitch(kLayoutSwitch, {1}) == 1;
  on([&] { setRightToLeft(rightToLeft); });
  on([&] { RTL.setChecked(rightToLeft); });
  on([&] { rightleft.setChecked(rightToLeft); });
  on([&] { scheduler.Text2.setText(rt::DateText().left(1)); });
  on([&] { setCaption("Doralune- Version " + app_.info().comments); });
  on([&] { Sb1.Panels(1).setText(rt::TimeText()); });
}

void Form2::Form_MouseDown(int button, int, int, int) {
  if (button == rt::RightButton) PopupMenu(PopUp1);
}

// An unreadable switch offers no tip.
void Form2::Timer4_Timer() {
  Module1& m = app_.module1;
  try {
    m.TipsSwitch = common::ReadStateValue(kTipsSwitch);
    if (WhichOf(m.TipsSwitch, {1}) == 1) app_.form<frmTip>().Show();
  } catch (const rt::RuntimeError&) {
  }
  Timer4.setEnabled(false);
}

void Form2::Timer1_Timer() {
  Form1& timers = app_.form<Form1>();
  Sb1.Panels(1).setText(timers.Label1.Caption() + ":" + timers.Label2.Caption() + ":" +
                        timers.Label3.Caption() + ":" + timers.Label4.Caption());
}

void Form2::Timer2_Timer() {
  Sb1.Panels(5).setText(rt::TimeText().left(5));
  Sb1.Panels(4).setText(QLocale::system().toString(rt::clock().now().date(), QLocale::ShortFormat));
}

void Form2::Timer5_Timer() {
  common::OnlinePageTick(Wb1, Timer5, app_.module1.ProbeResult);
}

void Form2::closing_Click() {
  if (rt::MsgBox("האם אתה בטוח שברצונך לצאת מתוכנת דורלון לחלוטין ?", rt::MsgButtons::YesNo,
                 rt::MsgIcon::Question, "יציאה") != rt::MsgResult::Yes)
    return;
  common::WriteStateValue(common::dataFile(common::files::kClosedFromMenu), 2);
  rt::Shell_NotifyIcon(rt::NIM_DELETE, app_.module1.TrayIconData);
  app_.End();
}

void Form2::Exi_Click() {
  if (rt::MsgBox("האם אתה בטוח שברצונך לצאת מתפריט DL ?", rt::MsgButtons::YesNo,
                 rt::MsgIcon::Question, "יציאה") == rt::MsgResult::Yes)
    Unload();
}

void Form2::ShaonM_Click() {
  app_.form<Dialog12>().Show();
}

void Form2::Shaon_Click() {
  app_.form<Dialog13>().Show();
}

void Form2::Nitrool_Click() {
  app_.form<Dialog14>().Show();
}

void Form2::ShoutDown_Click() {
  app_.form<Dialog18>().Show();
}

void Form2::Messs_Click() {
  app_.form<Dialog23>().Show();
}

// A program file that is there but will not start is reported; the resident
// program stays.
void Form2::launch(const QString& program, const QString& testedPath, AfterLaunch after) {
  if (!common::FileExists(testedPath)) {
    ReportMissingFile(program.mid(program.lastIndexOf(u'\\') + 1));
    return;
  }
  if (after == AfterLaunch::UnloadBefore) Unload();
  try {
    rt::Shell(program, rt::WindowStyle::NormalFocus);
  } catch (const rt::RuntimeError& error) {
    ReportRuntimeError(error);
  }
  if (after == AfterLaunch::UnloadAfter) Unload();
}

void Form2::Rq_Click() {
  common::OpenDocument(this, withoutScheme(common::site::productSite()) + "/faq.html");
}

void Form2::Wq_Click() {
  launch("c:\\doralune\\faq.exe", common::dataFile(common::files::kFaqProgram),
         AfterLaunch::StayOpen);
}

void Form2::SRM_Click() {
  launch("c:\\doralune\\mail.exe", common::dataFile(common::files::kMailProgram),
         AfterLaunch::StayOpen);
}

void Form2::StartContinue_Click() {
  launch("c:\\doralune\\downloader.exe", common::dataFile(common::files::kDownloaderProgram),
         AfterLaunch::StayOpen);
}

void Form2::Menu1_Click() {
  app_.form<Dialog22>().Show();
}

void Form2::Xo_Click() {
  app_.form<Xo1>().Show();
  Unload();
}

void Form2::Stackle_Click() {
  launch("c:\\doralune\\brickola.exe", common::dataFile(common::files::kFallingBlocksGame),
         AfterLaunch::UnloadBefore);
}

void Form2::Poker1_Click() {
  launch("c:\\doralune\\poker.exe", common::dataFile(common::files::kPokerProgram),
         AfterLaunch::UnloadBefore);
}

void Form2::Td_Click() {
  launch("c:\\doralune\\tapdash.exe", common::dataFile(common::files::kTapdashProgram),
         AfterLaunch::UnloadAfter);
}

void Form2::Soli_Click() {
  launch("c:\\windows\\sol.exe", "c:\\windows\\sol.exe", AfterLaunch::UnloadBefore);
}

void Form2::DFn_Click() {
  common::OpenDocument(this, withoutScheme(common::site::productSite()) + "/fun.html");
}

// The file is written first: a switch that cannot be stored changes nothing.
void Form2::switchTips() {
  bool on = !Tips.Checked();
  if (!WriteSwitch(kTipsSwitch, on ? 1 : 2)) return;
  Tips.setChecked(on);
  showtips.setChecked(on);
}

void Form2::switchLayout() {
  bool on = !RTL.Checked();
  if (!WriteSwitch(kLayoutSwitch, on ? 1 : 2)) return;
  RTL.setChecked(on);
  setRightToLeft(on);
  rightleft.setChecked(on);
}

void Form2::Tips_Click() {
  switchTips();
}

void Form2::showtips_Click() {
  switchTips();
}

void Form2::RTL_Click() {
  switchLayout();
}

void Form2::rightleft_Click() {
  switchLayout();
}

void Form2::ShowInT_Click() {
  bool shown = !ShowInT.Checked();
  ShowInT.setChecked(shown);
  rt::desktop().showInTaskbar(shown);
}

void Form2::report_Click() {
  app_.form<Dialog25>().Show();
}

void Form2::Hide_Click() {
  Unload();
}

void Form2::update_Click() {
  StartUpdate(app_, "הכנס את תקליטון 3½ לעדכון");
}

void Form2::Prograss_Click() {
  app_.form<Update1>().Show();
}

void Form2::updatemit_Click() {
  app_.form<Update1>().Show();
}

void Form2::Bugs_Click() {
  app_.form<Bugs1>().Show();
}

void Form2::mInI_Click() {
  setWindowState(rt::WindowState::Minimized);
}

void Form2::Shahzer_Click() {
  setWindowState(rt::WindowState::Normal);
}

void Form2::Moves_Click() {
  Move(0, 0);
}

void Form2::Homepage_Click() {
  common::OpenDocument(this, common::site::productSite());
}

void Form2::Homepage1_Click() {
  Homepage_Click();
}

void Form2::Cone_Click() {
  common::OpenDocument(this, "mailto:" + common::site::supportMailbox());
}

void Form2::UpdatesM_Click() {
  common::OpenDocument(this, common::site::productSite() + "/download.html");
}

void Form2::BugsIvhoon_Click() {
  common::OpenDocument(this, common::site::productSite() + "/bugs.html");
}

void Form2::Aboute_Click() {
  app_.form<frmAbout>().Show();
}

void Form2::about1_Click() {
  app_.form<frmAbout>().Show();
}

void Form2::Exit1_Click() {
  setVisible(false);
  app_.form<Dialog10>().Unload();
  app_.form<Dialog1>().Show();
}

}  // namespace doralune
