#include "tapdash/bet_window.h"

#include <cmath>

#include "platform/runtime/random.h"
#include "platform/runtime/val.h"
#include "tapdash/dialog_design.h"
#include "tapdash/summary_window.h"

namespace tapdash {
namespace {

constexpr int kHighestTarget = 60;

rt::VisualControl::Common button(int top, const QString& tip, bool enabled = true,
                                 bool visible = true) {
  return {.rect = {4440, top, 1215, 375}, .visible = visible, .enabled = enabled, .toolTip = tip};
}

rt::Shape::Design frame() {
  return {.kind = rt::ShapeKind::Rectangle, .borderColor = QColor(0, 0, 128), .borderWidth = 2};
}

}  // namespace

BetWindow::BetWindow(Tapdash& app, const BetTexts& texts)
    : rt::Form(app, texts.name, dialogDesign(texts.caption, texts.client)),
      texts_(texts),
      Label1(*this, "Label1",
             {.rect = {1560, 1080, 1215, 615}, .visible = false, .toolTip = texts.resultTip},
             {.look = {.font = rt::FontSpec{.points = 24, .bold = true}},
              .alignment = Qt::AlignHCenter}),
      Label2(*this, "Label2", {.rect = texts.resultCaptionPlace, .visible = false},
             {.caption = texts.resultCaption, .look = {.font = rt::FontSpec{.points = 12}}}),
      Label3(*this, "Label3", {.rect = {texts.targetLeft, 3600, 615, 255}}),
      Shape1(*this, "Shape1", {.rect = {1440, 960, 1455, 855}, .visible = false}, frame()),
      Shape2(*this, "Shape2", {.rect = {1320, 840, 1695, 1095}, .visible = false}, frame()),
      OKButton(*this, "OKButton", button(240, texts.betTip, false), {.caption = texts.betCaption}),
      CancelButton(*this, "CancelButton", button(720, texts.backTip),
                   {.caption = texts.backCaption}),
      Command1(*this, "Command1", button(1200, {}), {.caption = texts.directivesCaption}),
      Command2(*this, "Command2", button(1680, texts.continueTip, true, false),
               {.caption = texts.continueCaption}),
      Timer1(*this, "Timer1", {.interval = 120, .enabled = false}),
      Timer2(*this, "Timer2", {.interval = 1, .enabled = false}) {
  OKButton.onClick = [this] { OKButton_Click(); };
  CancelButton.onClick = [this] { CancelButton_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
}

void BetWindow::Form_Load() {
  rt::Randomize();
  rt::MsgBox(texts_.loadMessage);
}

// The close box goes back to the summary as Back does, never leaving it disabled.
void BetWindow::Form_QueryUnload(bool& cancel, rt::UnloadMode mode) {
  if (mode != rt::UnloadMode::FormControlMenu) return;
  cancel = true;
  CancelButton_Click();
}

void BetWindow::Command1_Click() {
  rt::MsgBox(texts_.rules, rt::MsgButtons::OK, texts_.rulesIcon);
  OKButton.setEnabled(true);
  Label1.setVisible(true);
  Label2.setVisible(true);
  Shape1.setVisible(true);
  Shape2.setVisible(true);
  Command1.setEnabled(false);
}

void BetWindow::OKButton_Click() {
  Command2.setEnabled(true);
  Command2.setVisible(true);
  OKButton.setEnabled(false);
  rt::MsgBox(texts_.ready);
  const int target = int(std::floor(rt::Rnd() * kHighestTarget)) + 1;
  Label3.setCaption(QString::number(target));
  RollValue = 0;
  Timer1.setEnabled(true);
  Timer2.setEnabled(true);
}

void BetWindow::Timer1_Timer() {
  Label1.setCaption(QString::number(RollValue));
  ++RollValue;
  // Stopping here as well keeps the roll from passing the target whatever the watcher's rate.
  if (Label1.Caption() == Label3.Caption()) Timer1.setEnabled(false);
}

void BetWindow::Timer2_Timer() {
  if (Label1.Caption() == Label3.Caption()) Timer1.setEnabled(false);
}

void BetWindow::Command2_Click() {
  BetNumber = int(rt::Val(Label1.Caption()));
  if (Timer1.Enabled()) {
    rt::MsgBox(texts_.stillRolling);
    return;
  }
  SummaryWindow& window = summary();
  window.setEnabled(true);
  Command2.setEnabled(false);
  window.Label2.setCaption(QString::number(BetNumber));
  Unload();
}

void BetWindow::CancelButton_Click() {
  summary().setEnabled(true);
  Unload();
}

}  // namespace tapdash
