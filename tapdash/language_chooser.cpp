#include "tapdash/language_chooser.h"

#include "tapdash/language_sets.h"

namespace tapdash {
namespace {

rt::VisualControl::Common hiddenButton(int left) {
  return {.rect = {left, 1920, 1095, 495}, .visible = false};
}

}  // namespace

Form4::Form4(Tapdash& app)
    : rt::Form(app, "Form4",
               {.caption = "Tapdash!- Language Choice",
                .client = {0, 0, 4680, 3300},
                .startUpPosition = rt::StartUpPosition::WindowsDefault,
                .borderStyle = rt::BorderStyle::Sizable}),
      Label1(*this, "Label1", {.rect = {600, 360, 3480, 495}, .visible = false},
             {.caption = "Welcome To Tapdash!",
              .look = {.font = rt::FontSpec{.family = "Tahoma", .points = 14.25, .bold = true}},
              .alignment = Qt::AlignHCenter}),
      Label2(*this, "Label2", {.rect = {600, 1080, 3480, 375}, .visible = false},
             {.caption = "What do U Speak?", .alignment = Qt::AlignHCenter}),
      Label3(*this, "Label3", {.rect = {600, 720, 3480, 735}, .visible = false},
             {.alignment = Qt::AlignHCenter}),
      Command1(*this, "Command1", hiddenButton(1200), {.caption = "Hebrew"}),
      Command2(*this, "Command2", hiddenButton(2640), {.caption = "English"}),
      Command4(*this, "Command4", hiddenButton(1200)),
      Command3(*this, "Command3", hiddenButton(2640)),
      Timer1(*this, "Timer1", {.interval = 2000}),
      Timer2(*this, "Timer2", {.interval = 2000, .enabled = false}),
      Timer3(*this, "Timer3", {.interval = 1000, .enabled = false}),
      Timer4(*this, "Timer4", {.interval = 1000, .enabled = false}),
      File(*this, "File", {.caption = "File"}),
      Quit(*this, "Quit", {.caption = "Quit", .parent = &File}) {
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  Timer3.onTimer = [this] { Timer3_Timer(); };
  Timer4.onTimer = [this] { Timer4_Timer(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Quit.onClick = [this] { Quit_Click(); };
}

void Form4::Timer1_Timer() {
  Label1.setVisible(true);
  Timer2.setEnabled(true);
}

void Form4::Timer2_Timer() {
  Label2.setVisible(true);
  Timer3.setEnabled(true);
}

void Form4::Timer3_Timer() {
  Command1.setVisible(true);
  Timer4.setEnabled(true);
}

void Form4::Timer4_Timer() {
  Command2.setVisible(true);
}

void Form4::Command1_Click() {
  setCaption("עברית");
  File.setCaption("קובץ");
  Quit.setCaption("יציאה");
  offerStartButtons("הקש על כפתור השפה שברצונך לשחק.", "אנגלית", "עברית");
}

void Form4::Command2_Click() {
  setCaption("English");
  offerStartButtons("Press on the language button You like to play.", "English", "Hebrew");
}

void Form4::offerStartButtons(const QString& instruction, const QString& english,
                              const QString& hebrew) {
  Label3.setCaption(instruction);
  Label3.setVisible(true);
  Label1.setVisible(false);
  Label2.setVisible(false);
  Command1.setVisible(false);
  Command2.setVisible(false);
  Command3.setCaption(english);
  Command3.setVisible(true);
  Command4.setCaption(hebrew);
  Command4.setVisible(true);
  Timer1.setEnabled(false);
  Timer2.setEnabled(false);
  Timer3.setEnabled(false);
  Timer4.setEnabled(false);
}

void Form4::Command4_Click() {
  program().form<Form2>().Show();
  Unload();
}

void Form4::Command3_Click() {
  program().form<Form2EN>().Show();
  Unload();
}

void Form4::Quit_Click() {
  program().End();
}

}  // namespace tapdash
