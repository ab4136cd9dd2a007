#include "main/shell/first_run_check.h"

#include <functional>

#include "main/shell/first_run_confirmation.h"

namespace doralune {

// A detail of the user's, where the check finds it and where the answer goes.
struct Dialog7::Detail {
  std::function<bool()> missing;
  std::function<void(const QString&)> store;
  rt::Label& cross;
  rt::Label& mark;
  const char* prompt;
  rt::Label Dialog6::*shown;
};

namespace {

constexpr int kBarStep = 2;

rt::VisualControl::Common row(int left, int index, int width, bool visible = true) {
  return {.rect = {left, 600 + index * 360, width, 255}, .visible = visible};
}

const rt::LabelDesign kCross{
    .caption = "X", .look = {.font = rt::FontSpec{.bold = true}, .foreColor = QColor(255, 0, 0)}};
// The Symbol font's check mark, 0xD6.
const rt::LabelDesign kMark{
    .caption = "√",
    .look = {.font = rt::FontSpec{"Symbol", 12, true}, .foreColor = QColor(0, 128, 0)}};

}  // namespace

Dialog7::Dialog7(Doralune& app)
    : rt::Form(app, "Dialog7",
               {.caption = "בדיקה",
                .client = {0, 0, 4200, 2880},
                .startUpPosition = rt::StartUpPosition::CenterScreen,
                .borderStyle = rt::BorderStyle::FixedDialog}),
      Label1(*this, "Label1", {.rect = {240, 180, 3720, 255}}, {.caption = "...סורק"}),
      Label2(*this, "Label2", row(240, 0, 1800), {.caption = "First Name"}),
      Label3(*this, "Label3", row(240, 1, 1800), {.caption = "Last Name"}),
      Label4(*this, "Label4", row(240, 2, 1800), {.caption = "Age"}),
      Label5(*this, "Label5", row(240, 3, 1800), {.caption = "E-Mail"}),
      X1(*this, "X1", row(2280, 0, 300, false), kCross),
      X2(*this, "X2", row(2280, 1, 300, false), kCross),
      X3(*this, "X3", row(2280, 2, 300, false), kCross),
      X4(*this, "X4", row(2280, 3, 300, false), kCross),
      V1(*this, "V1", row(2280, 0, 300, false), kMark),
      V2(*this, "V2", row(2280, 1, 300, false), kMark),
      V3(*this, "V3", row(2280, 2, 300, false), kMark),
      V4(*this, "V4", row(2280, 3, 300, false), kMark),
      Pb1(*this, "Pb1", {.rect = {240, 2160, 3720, 375}}, {.min = 0, .max = 100}),
      Timer1(*this, "Timer1", {.interval = 2000}),
      Timer3(*this, "Timer3", {.interval = 1}),
      app_(app) {
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer3.onTimer = [this] { Timer3_Timer(); };
}

void Dialog7::Timer1_Timer() {
  Module1& m = app_.module1;
  const Detail details[] = {
      {[&] { return m.UserFirstName.isEmpty(); }, [&](const QString& a) { m.UserFirstName = a; },
       X1, V1, "כתוב את שמך הפרטי", &Dialog6::Label2},
      {[&] { return m.UserLastName.isEmpty(); }, [&](const QString& a) { m.UserLastName = a; }, X2,
       V2, "כתוב את שם משפחתך", &Dialog6::Label3},
      {[&] { return m.UserAge == ""; }, [&](const QString& a) { m.UserAge = a; }, X3, V3,
       "כתוב את גילך", &Dialog6::Label4},
      {[&] { return m.UserEmail == ""; }, [&](const QString& a) { m.UserEmail = a; }, X4, V4,
       "כתוב את דואר האלקטרוני שלך", &Dialog6::Label5},
  };
  for (const Detail& detail : details)
    for (int twice = 0; twice < 2; ++twice)
      if (!check(detail)) return;
  if (FilledCount == 4) moveOn();
}

bool Dialog7::check(const Detail& detail) {
  rt::ResumeNext on;
  if (!detail.missing()) {
    on([&] { detail.mark.setVisible(true); });
    on([&] { detail.cross.setVisible(false); });
    on([&] { FilledCount = int32_t(FilledCount.toInteger() + 1); });
    return true;
  }
  on([&] { detail.cross.setVisible(true); });
  on([&] { Timer1.setEnabled(false); });
  const quint64 generation = loadGeneration();
  QString answer;
  on([&] { answer = rt::InputBox(QString::fromUtf8(detail.prompt), QString(), QString()); });
  // The bar may have finished under the box and closed this window: the answer
  // still counts, but nothing here may load the window again.
  const bool stillOpen = loadGeneration() == generation;
  if (stillOpen) on([&] { Timer1.setEnabled(true); });
  on([&] { detail.store(answer); });
  on([&] { (app_.form<Dialog6>().*detail.shown).setCaption(answer); });
  return stillOpen;
}

void Dialog7::Timer3_Timer() {
  Pb1.setValue(BarValue);
  BarValue += kBarStep;
  if (Pb1.Value() > 99) {
    Timer3.setEnabled(false);
    Label1.setCaption("...מאמת");
    moveOn();
  }
}

void Dialog7::moveOn() {
  app_.form<Dialog6>().Show();
  Unload();
}

}  // namespace doralune
