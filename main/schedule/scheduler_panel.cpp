#include "main/schedule/scheduler_panel.h"

#include <array>

#include "common/state_files.h"
#include "main/schedule/clock_window.h"
#include "main/schedule/exit_action.h"
#include "main/schedule/panel_entry.h"
#include "main/schedule/timer_window.h"
#include "main/shell/switches.h"
#include "platform/forms/prompter.h"
#include "platform/runtime/services.h"

namespace doralune {
namespace {

// The digit boxes of the time and date rows, and the spinner under each.
constexpr int kDigitWidth = 300;
constexpr int kDigitHeight = 315;
constexpr int kTimeRowTop = 660;
constexpr int kDateRowTop = 1740;
constexpr int kSpinnerGap = 30;
constexpr int kSpinnerInset = 45;  // on each side of its digit box
constexpr int kSpinnerHeight = 375;
constexpr int kSeparatorWidth = 150;

const rt::TextBoxDesign kDigit{
    .look = {.font = rt::FontSpec{.bold = true}}, .maxLength = 1, .alignment = Qt::AlignHCenter};

rt::VisualControl::Common digitAt(int left, int top) {
  return {.rect = {left, top, kDigitWidth, kDigitHeight}};
}

rt::VisualControl::Common spinnerUnder(int left, int rowTop) {
  return {.rect = {left + kSpinnerInset, rowTop + kDigitHeight + kSpinnerGap,
                   kDigitWidth - 2 * kSpinnerInset, kSpinnerHeight}};
}

rt::VisualControl::Common separatorAt(int left, int top) {
  return {.rect = {left, top, kSeparatorWidth, kDigitHeight}};
}

enum Item { kAlarm = 0, kMessage = 1, kClock = 2, kTimeReport = 3, kShutdown = 4, kRun = 5 };

// Enabled state of C1, Text1, Text2, Ch1 and Text3 by item.
constexpr std::array<std::array<bool, 5>, 6> kEnabled = {{
    {false, true, true, true, true},
    {false, true, true, true, false},
    {false, false, false, true, false},
    {false, false, false, true, false},
    {true, true, true, true, false},
    {false, true, true, true, true},
}};

struct Hint {
  const char* line;
  const char* feature;
};
constexpr Hint kHints[] = {
    {"יעורר אותך בשעה שתבחר", "שעון מעורר"},     {"יזכיר לך הודעות חשובות", "מנהל ההודעות"},
    {"הצגת שעון שניות מעודכן", "שעון"},          {"להפסיק את מראה הזמן", "ניטרול מערכת"},
    {"שליטה באפשרויות הכיבוי", "כיבוי אוטומטי"}, {"יריץ לך כל תוכנה שתבחר", "הפעלת יישום"},
};

// The picker offers sounds first for the alarm, every file first for a program.
const QString kSoundsFirst =
    QStringLiteral("Wav, Mp3... (*.wav *.mp3 *.ogg *.flac);;All files (*)");
const QString kProgramsFirst =
    QStringLiteral("All files (*);;Wav, Mp3... (*.wav *.mp3 *.ogg *.flac)");

QStringList textsOf(const std::vector<rt::TextBox*>& boxes) {
  QStringList texts;
  for (rt::TextBox* box : boxes) texts << box->Text();
  return texts;
}

// In the boxes' order, each as a change of its own.
void fill(const std::vector<rt::TextBox*>& boxes, const QStringList& texts) {
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(texts.value(int(i)));
}

// The alarm's stored mode that the panel's saves set: on a date.
constexpr int kAlarmOnDate = 1;

}  // namespace

SchedulerPanel::SchedulerPanel(rt::Form& window, Doralune& app, rt::StatusBar& statusBar)
    : Li(window, "Li", {.rect = {7680, 360, 1680, 1740}},
         {.items = {"שעון מעורר", "מנהל ההודעות", "שעון", "ניטרול תוכנה", "כיבוי אוטומטי",
                    "הפעלת יישום"}}),
      Label5(window, "Label5", {.rect = {4920, 360, 1800, 255}}, {.caption = "שעון:"}),
      Text1(window, "Text1", digitAt(4920, kTimeRowTop), kDigit),
      Text11(window, "Text11", digitAt(5280, kTimeRowTop), kDigit),
      Label1(window, "Label1", separatorAt(5640, kTimeRowTop), {.caption = ":"}),
      Text111(window, "Text111", digitAt(5850, kTimeRowTop), kDigit),
      Text1111(window, "Text1111", digitAt(6210, kTimeRowTop), kDigit),
      Label6(window, "Label6", {.rect = {4920, 1440, 1800, 255}}, {.caption = "תאריך:"}),
      Text2(window, "Text2", digitAt(4920, kDateRowTop), kDigit),
      Text22(window, "Text22", digitAt(5280, kDateRowTop), kDigit),
      Label2(window, "Label2", separatorAt(5640, kDateRowTop), {.caption = "-"}),
      Text222(window, "Text222", digitAt(5850, kDateRowTop), kDigit),
      Text2222(window, "Text2222", digitAt(6210, kDateRowTop), kDigit),
      Label3(window, "Label3", separatorAt(6570, kDateRowTop), {.caption = "-"}),
      Text22222(window, "Text22222", digitAt(6780, kDateRowTop), kDigit),
      Text222222(window, "Text222222", digitAt(7140, kDateRowTop), kDigit),
      VScroll1(window, "VScroll1", spinnerUnder(4920, kTimeRowTop)),
      VScroll2(window, "VScroll2", spinnerUnder(5280, kTimeRowTop)),
      VScroll3(window, "VScroll3", spinnerUnder(5850, kTimeRowTop)),
      VScroll4(window, "VScroll4", spinnerUnder(6210, kTimeRowTop)),
      V1(window, "V1", spinnerUnder(4920, kDateRowTop), {.max = 1}),
      V2(window, "V2", spinnerUnder(5280, kDateRowTop), {.max = 9}),
      V3(window, "V3", spinnerUnder(5850, kDateRowTop), {.max = 3}),
      V4(window, "V4", spinnerUnder(6210, kDateRowTop), {.max = 9}),
      V5(window, "V5", spinnerUnder(6780, kDateRowTop), {.max = 9}),
      V6(window, "V6", spinnerUnder(7140, kDateRowTop), {.max = 9}),
      Ch1(window, "Ch1", {.rect = {4920, 2640, 1200, 255}}, {.caption = "זמין"}),
      Label4(window, "Label4", {.rect = {4920, 3060, 900, 255}}, {.caption = "פעולות:"}),
      C1(window, "C1", {.rect = {5880, 3000, 2040, 315}},
         {.items = {"כיבוי", "הפעלה מחדש", "ניתוק רשת"}, .text = "...פעולות"}),
      Text3(window, "Text3", {.rect = {4920, 3480, 3000, 285}}),
      Command1(window, "Command1", {.rect = {8040, 3480, 420, 285}}, {.caption = "..."}),
      CommonDialog1(window, "CommonDialog1",
                    {.dialogTitle = "שעון מעורר...",
                     .initDir = "c:\\windows\\media",
                     .filter = "Wav, Mp3..."}),
      app_(app),
      Sb1(statusBar) {
  Li.onClick = [this] { Li_Click(); };
  Ch1.onClick = [this] { Ch1_Click(); };
  C1.onClick = [this] { C1_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Text1111.onChange = [this] { Text1111_Change(); };
  Text222222.onChange = [this] { Text222222_Change(); };
  Text3.onChange = [this] { Text3_Change(); };
  VScroll1.onChange = [this] { timeBar(VScroll1, Text1); };
  VScroll2.onChange = [this] { timeBar(VScroll2, Text11); };
  VScroll3.onChange = [this] { timeBar(VScroll3, Text111); };
  VScroll4.onChange = [this] { timeBar(VScroll4, Text1111); };
  V1.onChange = [this] { dateBar(V1, Text2); };
  V2.onChange = [this] { dateBar(V2, Text22); };
  V3.onChange = [this] { dateBar(V3, Text222); };
  V4.onChange = [this] { dateBar(V4, Text2222); };
  V5.onChange = [this] { dateBar(V5, Text22222); };
  V6.onChange = [this] { dateBar(V6, Text222222); };
}

std::vector<rt::TextBox*> SchedulerPanel::timeBoxes() {
  return {&Text1, &Text11, &Text111, &Text1111};
}

std::vector<rt::TextBox*> SchedulerPanel::dateBoxes() {
  return {&Text2, &Text22, &Text222, &Text2222, &Text22222, &Text222222};
}

void SchedulerPanel::Li_Click() {
  int item = Li.ListIndex();
  if (item < kAlarm || item > kRun) return;
  rt::ResumeNext on;
  on([&] { enablePanel(item); });
  on([&] { Sb1.Panels(2).setText(QString::fromUtf8(kHints[item].line)); });
  on([&] { Sb1.Panels(3).setText(QString::fromUtf8(kHints[item].feature)); });
  loadFeature(item, on);
}

void SchedulerPanel::enablePanel(int item) {
  const auto& enabled = kEnabled[item];
  C1.setEnabled(enabled[0]);
  Text1.setEnabled(enabled[1]);
  Text2.setEnabled(enabled[2]);
  Ch1.setEnabled(enabled[3]);
  Text3.setEnabled(enabled[4]);
}

// Only the switches write back what they show; the boxes' saves stay quiet here.
void SchedulerPanel::loadFeature(int item, rt::ResumeNext& on) {
  Module1& m = app_.module1;
  auto read = [](common::DataFileName file) {
    return common::ReadStateValue(common::dataFile(file));
  };
  filling_ = true;
  switch (item) {
    case kAlarm: {
      on([&] { Text3.setText(QStringLiteral("הקש לבחור צלצול")); });
      rt::Variant sound;
      on([&] { sound = read(common::files::kAlarmSound); });
      on([&] { Text3.setText(sound.toText()); });
      on([&] { m.AlarmTime = read(common::files::kAlarmTime); });
      on([&] { fillTime(m.AlarmTime); });
      on([&] { m.AlarmDate = read(common::files::kAlarmDate); });
      on([&] { fillDate(m.AlarmDate); });
      break;
    }
    case kMessage:
      on([&] { m.MessagesSwitch = read(common::files::kMessagesSwitch); });
      on([&] { Ch1.setValue(m.MessagesSwitch == "on" ? 1 : 0); });
      on([&] { m.MessageTime = read(common::files::kMessageTime); });
      on([&] { m.MessageDate = read(common::files::kMessageDate); });
      on([&] { fillTime(m.MessageTime); });
      on([&] { fillDate(m.MessageDate); });
      break;
    case kClock: {
      rt::Variant clock;
      on([&] { clock = read(common::files::kClockSwitch); });
      const int stored = WhichOf(clock, {1, 2});
      if (stored == 1) {
        on([&] { Ch1.setValue(1); });
      } else {
        if (stored == 2) on([&] { Ch1.setValue(0); });
        on([&] { emptyBoxes(); });
      }
      break;
    }
    case kTimeReport: {
      rt::Variant report;
      on([&] { report = read(common::files::kTimeReportSwitch); });
      on([&] { Ch1.setValue(report == 1 ? 1 : 0); });
      on([&] { emptyBoxes(); });
      break;
    }
    case kShutdown:
      on([&] { m.ShutdownDate = read(common::files::kShutdownDate); });
      on([&] { fillTime(m.ShutdownTime); });
      on([&] { fillDate(m.ShutdownDate); });
      on([&] { ShutdownAction = read(common::files::kShutdownAction); });
      // Only a stored action is shown; an unreadable one is not taken for "shut down".
      if (std::optional<ExitAction> action = exitActionOf(ShutdownAction))
        on([&] { C1.setListIndex(action->code); });
      break;
    case kRun:
      on([&] { Text3.setText(m.RunPath.toText()); });
      on([&] { m.RunTime = read(common::files::kRunTime); });
      on([&] { m.RunDate = read(common::files::kRunDate); });
      on([&] { fillTime(m.RunTime); });
      on([&] { fillDate(m.RunDate); });
      break;
  }
  filling_ = false;
}

void SchedulerPanel::fillTime(const rt::Variant& time) {
  fill(timeBoxes(), timeDigits(time.toText()));
}

void SchedulerPanel::fillDate(const rt::Variant& date) {
  fill(dateBoxes(), dateDigits(date.toText()));
}

void SchedulerPanel::emptyBoxes() {
  fill(timeBoxes(), {});
  fill(dateBoxes(), {});
}

void SchedulerPanel::Ch1_Click() {
  bool checked = Ch1.Value() == 1;
  Form1& timers = app_.form<Form1>();
  switch (Li.ListIndex()) {
    case kMessage:
      common::WriteStateValue(common::dataFile(common::files::kMessagesSwitch),
                              checked ? QStringLiteral("on") : QStringLiteral("off"));
      break;
    case kClock:
      common::WriteStateValue(common::dataFile(common::files::kClockSwitch), checked ? 1 : 2);
      if (checked)
        app_.form<Dialog10>().Show();
      else
        app_.form<Dialog10>().Unload();
      break;
    case kTimeReport:
      timers.switchTimeReport(checked);
      common::WriteStateValue(common::dataFile(common::files::kTimeReportSwitch), checked ? 1 : 2);
      break;
    default:
      break;
  }
}

void SchedulerPanel::C1_Click() {
  common::WriteStateValue(common::dataFile(common::files::kShutdownAction), C1.ListIndex());
}

void SchedulerPanel::Command1_Click() {
  switch (Li.ListIndex()) {
    case kAlarm:
      pickAlarmSound();
      break;
    case kRun:
      pickProgram();
      break;
    default:
      break;
  }
}

// A cancelled picker or note keeps what was stored before.
void SchedulerPanel::pickAlarmSound() {
  Module1& m = app_.module1;
  CommonDialog1.setFilter(kSoundsFirst);
  if (CommonDialog1.ShowOpen()) {
    m.AlarmSound = CommonDialog1.FileName();
    Text3.setText(m.AlarmSound.toText());
    common::WriteStateValue(common::dataFile(common::files::kAlarmSound), m.AlarmSound);
  }
  std::optional<QString> note = rt::prompter().input(
      {.prompt = QStringLiteral("הקש הודעה:"), .title = QStringLiteral("הודעה")});
  if (!note) return;
  m.AlarmNote = *note;
  common::WriteStateValue(common::dataFile(common::files::kAlarmNote), m.AlarmNote);
}

void SchedulerPanel::pickProgram() {
  Module1& m = app_.module1;
  CommonDialog1.setFilter(kProgramsFirst);
  if (!CommonDialog1.ShowOpen()) return;
  QString program = CommonDialog1.FileName();
  Text3.setText(program);
  common::WriteCommandLine(common::dataFile(common::files::kRunPath), program);
  m.RunPath = program;
}

void SchedulerPanel::Text1111_Change() {
  if (!filling_) saveTime();
}

void SchedulerPanel::Text222222_Change() {
  if (!filling_) saveDate();
}

void SchedulerPanel::Text3_Change() {
  if (filling_ || Li.ListIndex() != kRun) return;
  common::WriteCommandLine(common::dataFile(common::files::kRunPath), Text3.Text());
  app_.module1.RunPath = Text3.Text();
}

void SchedulerPanel::saveTime(bool switchTimer) {
  Module1& m = app_.module1;
  Form1& timers = app_.form<Form1>();
  QString time = panelTime(textsOf(timeBoxes()));
  switch (Li.ListIndex()) {
    case kAlarm:
      Sb1.Panels(2).setText(QStringLiteral("השעון יעורר ב: ") + time.left(5));
      common::WriteStateValue(common::dataFile(common::files::kAlarmTime), time);
      m.AlarmTime = time;
      if (!switchTimer) break;
      timers.Timer3.setEnabled(true);
      // A daily alarm stays daily; otherwise a cancelled one is armed again at the next start too.
      if (!timers.Timer5.Enabled())
        common::WriteStateValue(common::dataFile(common::files::kAlarmMode), kAlarmOnDate);
      break;
    case kMessage:
      Sb1.Panels(2).setText(QStringLiteral("דורלון יודיע ב: ") + time.left(5));
      common::WriteStateValue(common::dataFile(common::files::kMessageTime), time);
      m.MessageTime = time;
      if (switchTimer) timers.TimerMes.setEnabled(true);
      break;
    case kShutdown:
      common::WriteStateValue(common::dataFile(common::files::kShutdownTime), time);
      m.ShutdownTime = time;
      break;
    case kRun:
      common::WriteStateValue(common::dataFile(common::files::kRunTime), time);
      m.RunTime = time;
      break;
    default:
      break;
  }
}

void SchedulerPanel::saveDate() {
  Module1& m = app_.module1;
  Form1& timers = app_.form<Form1>();
  QString date = panelDate(textsOf(dateBoxes()));
  switch (Li.ListIndex()) {
    case kAlarm:
      common::WriteStateValue(common::dataFile(common::files::kAlarmDate), date);
      m.AlarmDate = date;
      Sb1.Panels(2).setText(QStringLiteral("השעון יעורר ב: ") + date.left(8));
      timers.Timer3.setEnabled(true);
      // A panel date is never "every day": the alarm is now one on this date.
      timers.Timer5.setEnabled(false);
      common::WriteStateValue(common::dataFile(common::files::kAlarmMode), kAlarmOnDate);
      break;
    case kMessage:
      common::WriteStateValue(common::dataFile(common::files::kMessageDate), date);
      m.MessageDate = date;
      Sb1.Panels(2).setText(QStringLiteral("יודיע בתאריך: ") + date.left(8));
      timers.TimerMes.setEnabled(true);
      break;
    case kShutdown:
      common::WriteStateValue(common::dataFile(common::files::kShutdownDate), date);
      m.ShutdownDate = date;
      break;
    case kRun:
      common::WriteStateValue(common::dataFile(common::files::kRunDate), date);
      m.RunDate = date;
      break;
    default:
      break;
  }
}

void SchedulerPanel::writeMessageDate() {
  QString date = panelDate(textsOf(dateBoxes()));
  common::WriteStateValue(common::dataFile(common::files::kMessageDate), date);
  app_.module1.MessageDate = date;
  app_.form<Form1>().TimerMes.setEnabled(true);
}

void SchedulerPanel::timeBar(rt::VScrollBar& bar, rt::TextBox& box) {
  box.setText(QString::number(bar.Value()));
  saveTime();
}

void SchedulerPanel::dateBar(rt::VScrollBar& bar, rt::TextBox& box) {
  box.setText(QString::number(bar.Value()));
  if (&bar == &V2) {
    // A month tens digit of 1 allows only 10 to 12; no number in the box allows any digit.
    bool ok = false;
    int tens = Text2.Text().toInt(&ok);
    V2.setMax(ok && tens == 1 ? 2 : 9);
  }
  if ((&bar == &V1 || &bar == &V2) && Text2.Text() == QLatin1String("1") &&
      Text22.Text() > QLatin1String("2") && Text22.Text() < QLatin1String("9"))
    Text22.setText(QStringLiteral("2"));
  switch (Li.ListIndex()) {
    case kAlarm:
    case kRun:
      saveDate();
      break;
    case kMessage:
      saveTime(false);
      writeMessageDate();
      break;
    case kShutdown:
      saveTime();
      saveDate();
      break;
    default:
      break;
  }
}

}  // namespace doralune
