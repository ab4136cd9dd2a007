#include "main/schedule/alarm_ringing.h"

#include "common/state_files.h"
#include "main/shell/pictures.h"

namespace doralune {
namespace {

// One full cycle of the typing: every length from nothing to the whole text.
constexpr int kTypeCycle = 15;

const rt::Appearance kLineLook{.font = rt::FontSpec{"Tahoma", 12, true}};

}  // namespace

Dialog11::Dialog11(Doralune& app)
    : rt::Form(app, "Dialog11",
               {.caption = "Doralune- שעון מעורר",
                .client = {0, 0, 4800, 2400},
                .borderStyle = rt::BorderStyle::FixedDialog}),
      Label1(*this, "Label1", {.rect = {240, 240, 4320, 375}, .visible = false},
             {.caption = ":השעה", .look = kLineLook, .alignment = Qt::AlignHCenter}),
      Label2(*this, "Label2", {.rect = {240, 720, 4320, 615}, .visible = false},
             {.caption = "אין תזכורת", .look = kLineLook, .alignment = Qt::AlignHCenter}),
      MediaPlayer1(*this, "MediaPlayer1"),
      Command1(*this, "Command1", {.rect = {600, 1560, 1080, 600}},
               {.picture = pictures::clockOff()}),
      Command3(*this, "Command3", {.rect = {1860, 1560, 1080, 600}},
               {.picture = pictures::clockOn()}),
      Command4(*this, "Command4", {.rect = {3120, 1560, 1080, 600}},
               {.picture = pictures::close()}),
      Timer1(*this, "Timer1", {.interval = 400}),
      app_(app) {
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
}

void Dialog11::Form_Load() {
  Module1& m = app_.module1;
  rt::ResumeNext on;
  rt::Variant sound;
  on([&] { sound = common::ReadStateValue(common::dataFile(common::files::kAlarmSound)); });
  on([&] { Label1.setCaption("השעה: " + m.AlarmTime.toText()); });
  on([&] { Label2.setCaption(m.AlarmNote.toText()); });
  on([&] { MediaPlayer1.setFileName(sound.toText()); });
  on([&] { TimeText = "השעה: " + m.AlarmTime.toText(); });
}

void Dialog11::Timer1_Timer() {
  Label1.setVisible(true);
  Label2.setVisible(true);
  Label1.setCaption(TimeText.left(TypeCount));
  TypeCount += 1;
  if (TypeCount == kTypeCycle) TypeCount = 0;
  setCaption(TimeText);
}

void Dialog11::Command1_Click() {
  MediaPlayer1.Stop();
}

void Dialog11::Command3_Click() {
  MediaPlayer1.Play();
}

void Dialog11::Command4_Click() {
  MediaPlayer1.Stop();
  Unload();
}

}  // namespace doralune
