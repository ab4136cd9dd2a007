#include "main/schedule/alarm_settings.h"

#include "common/state_files.h"
#include "main/schedule/timer_window.h"
#include "main/shell/pictures.h"
#include "platform/runtime/clock.h"

namespace doralune {
namespace {

// The alarm's stored modes.
constexpr int kOnDate = 1;
constexpr int kCancelled = 2;
constexpr int kDaily = 3;

const QString kSoundFilter = QStringLiteral("wav,mp3... (*.wav *.mp3 *.ogg *.flac);;All files (*)");

}  // namespace

Dialog12::Dialog12(Doralune& app)
    : rt::Form(app, "Dialog12",
               {.caption = "הגדרות שעון",
                .client = {0, 0, 4800, 3960},
                .borderStyle = rt::BorderStyle::FixedDialog}),
      Frame1(*this, "Frame1", {.rect = {2520, 120, 2160, 735}}, {.caption = "שעה"}),
      Text1(*this, "Text1",
            {.rect = {120, 300, 1920, 315},
             .container = &Frame1,
             .toolTip = "יש לכתוב שעה- שעה:דקה:שניה, לדוגמה 23:32:00"}),
      Frame2(*this, "Frame2", {.rect = {120, 120, 2160, 735}}, {.caption = "תאריך"}),
      Text2(*this, "Text2",
            {.rect = {120, 300, 1920, 315},
             .container = &Frame2,
             .toolTip = "בזמן הקלדת התאריך חשוב מאוד לכתוב את התאריך חודש:יום:שנה, לדוגמה "
                        "05-29-2000"}),
      Label1(*this, "Label1", {.rect = {3720, 1080, 960, 255}}, {.caption = ":תזכורת"}),
      Text3(*this, "Text3", {.rect = {120, 1080, 3480, 315}}),
      Frame3(*this, "Frame3", {.rect = {120, 1560, 4560, 735}}, {.caption = "צלצול"}),
      Text4(*this, "Text4", {.rect = {600, 300, 3840, 315}, .container = &Frame3}),
      Command1(*this, "Command1", {.rect = {120, 300, 420, 315}, .container = &Frame3},
               {.caption = "..."}),
      Command2(*this, "Command2", {.rect = {2520, 2640, 1080, 840}},
               {.picture = pictures::confirm()}),
      Command3(*this, "Command3", {.rect = {1200, 2640, 1080, 840}},
               {.picture = pictures::clockOff()}),
      CommonDialog1(*this, "CommonDialog1",
                    {.dialogTitle = "...חיפוש צלצול",
                     .initDir = "c:\\windows\\media",
                     .filter = kSoundFilter}),
      Shape1(*this, "Shape1", {.rect = {60, 2520, 4680, 1080}}, {.kind = rt::ShapeKind::Rectangle}),
      app_(app) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
}

void Dialog12::Form_Load() {
  Module1& m = app_.module1;
  rt::ResumeNext on;
  on([&] { Text3.setText(m.AlarmNote.toText()); });
  on([&] { Text4.setText(m.AlarmSound.toText()); });
  on([&] {
    rt::MsgBox(
        QStringLiteral("אם ברצונך להתעורר ללא תאריך - כלומר, תתעורר כל יום באותה שעה "
                       "ללא תאריך ספציפי- הקלד בתאריך: *"));
  });
  on([&] { Text1.setText(rt::TimeText()); });
  on([&] { Text2.setText(rt::DateText()); });
}

// A cancelled picker keeps the sound chosen before.
void Dialog12::Command1_Click() {
  Module1& m = app_.module1;
  if (!CommonDialog1.ShowOpen()) return;
  m.AlarmSound = CommonDialog1.FileName();
  Text4.setText(m.AlarmSound.toText());
}

void Dialog12::Command2_Click() {
  Module1& m = app_.module1;
  Form1& timers = app_.form<Form1>();
  rt::ResumeNext on;
  if (Text4.Text().isEmpty())
    on([&] {
      rt::MsgBox(QStringLiteral("עליך לחזור על כל ההגדרות מחדש מפני שלא בחרת צלצול!"),
                 rt::MsgButtons::OK, rt::MsgIcon::Critical);
    });
  int mode = Text2.Text() == QLatin1String("*") ? kDaily : kOnDate;
  on([&] { common::WriteStateValue(common::dataFile(common::files::kAlarmMode), mode); });
  on([&] { common::WriteStateValue(common::dataFile(common::files::kAlarmTime), Text1.Text()); });
  on([&] { common::WriteStateValue(common::dataFile(common::files::kAlarmDate), Text2.Text()); });
  on([&] { common::WriteStateValue(common::dataFile(common::files::kAlarmNote), Text3.Text()); });
  on([&] { common::WriteStateValue(common::dataFile(common::files::kAlarmSound), m.AlarmSound); });
  on([&] { m.AlarmTime = Text1.Text(); });
  on([&] { m.AlarmDate = Text2.Text(); });
  on([&] { m.AlarmNote = Text3.Text(); });
  // One alarm timer at a time: a dated alarm must not leave an earlier daily one ringing.
  on([&] { timers.Timer5.setEnabled(mode == kDaily); });
  on([&] { timers.Timer3.setEnabled(mode == kOnDate); });
  on([&] { Unload(); });
}

void Dialog12::Command3_Click() {
  Form1& timers = app_.form<Form1>();
  rt::MsgBox(QStringLiteral("השעון המעורר בוטל- כנס לתפריט כדי לכוונו במחדש!"), rt::MsgButtons::OK,
             rt::MsgIcon::Critical);
  common::WriteStateValue(common::dataFile(common::files::kAlarmMode), kCancelled);
  timers.Timer3.setEnabled(false);
  timers.Timer5.setEnabled(false);
  Unload();
}

}  // namespace doralune
