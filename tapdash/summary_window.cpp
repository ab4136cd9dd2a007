#include "tapdash/summary_window.h"

#include "platform/runtime/val.h"
#include "tapdash/bet_window.h"
#include "tapdash/dialog_design.h"
#include "tapdash/game_window.h"

namespace tapdash {
namespace {

constexpr int kGambleFrom = 25;
constexpr int kStartPathUpTo = 30;

rt::VisualControl::Common button(int left, int top, const QString& tip, bool enabled = true) {
  return {.rect = {left, top, 1215, 375}, .enabled = enabled, .toolTip = tip};
}

}  // namespace

SummaryWindow::SummaryWindow(Tapdash& app, const SummaryTexts& texts)
    : rt::Form(app, texts.name, dialogDesign(texts.caption, {0, 0, 6030, 3195})),
      texts_(texts),
      Label1(*this, "Label1", {.rect = texts.timeCaptionPlace},
             {.caption = texts.timeCaption, .look = {.font = rt::FontSpec{.points = 12}}}),
      Label2(*this, "Label2", {.rect = {2040, 480, 1215, 375}},
             {.caption = "Label2",
              .look = {.font = rt::FontSpec{.points = 12, .bold = true}},
              .alignment = Qt::AlignHCenter}),
      Label3(*this, "Label3", {.rect = texts.unitPlace},
             {.caption = texts.unit, .look = {.font = rt::FontSpec{.points = 12}}}),
      OKButton(*this, "OKButton", button(4560, 1320, texts.continueTip),
               {.caption = texts.continueCaption, .isDefault = true}),
      CancelButton(*this, "CancelButton", button(4560, 1800, texts.quitTip),
                   {.caption = texts.quitCaption}),
      Command1(*this, "Command1", button(240, 2520, texts.adviceTip),
               {.caption = texts.adviceCaption}),
      Command2(*this, "Command2", button(1560, 2520, texts.criticismTip),
               {.caption = texts.criticismCaption}),
      Command3(*this, "Command3", button(2880, 2520, texts.gambleTip, false),
               {.caption = texts.gambleCaption}) {
  OKButton.onClick = [this] { OKButton_Click(); };
  CancelButton.onClick = [this] { CancelButton_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
}

void SummaryWindow::Form_Load() {
  Label2.setCaption(game().Label1.Caption());
  setEnabled(true);
  game().setEnabled(false);
  Command3.setEnabled(rt::Val(Label2.Caption()) >= kGambleFrom);
}

// The close box leads back into the game as Continue does, never leaving it disabled.
void SummaryWindow::Form_QueryUnload(bool& cancel, rt::UnloadMode mode) {
  if (mode != rt::UnloadMode::FormControlMenu) return;
  cancel = true;
  OKButton_Click();
}

double SummaryWindow::gameTime() {
  return rt::Val(game().Label1.Caption());
}

void SummaryWindow::OKButton_Click() {
  GameWindow& window = game();
  if (rt::Val(Label2.Caption()) <= kStartPathUpTo) {
    window.setEnabled(true);
    window.start.setEnabled(true);
    if (!texts_.startPath.isEmpty()) window.Label3.setCaption(texts_.startPath);
    window.Label3.setVisible(true);
  } else {
    window.setEnabled(true);
    window.Label3.setCaption(texts_.continuePath);
    window.start.setEnabled(false);
    window.ng.setEnabled(false);
    window.con.setVisible(true);
  }
  Unload();
}

void SummaryWindow::CancelButton_Click() {
  if (gameTime() <= kStartPathUpTo) rt::MsgBox(texts_.underThirty);
  program().End();
}

void SummaryWindow::Command1_Click() {
  tell(texts_.advice, rt::MsgIcon::Exclamation);
}

void SummaryWindow::Command2_Click() {
  if (gameTime() == 10) tell(texts_.criticismAtTen, rt::MsgIcon::Exclamation);
  const Message& verdict = gameTime() >= 20 ? texts_.criticismBad : texts_.criticismGood;
  tell(verdict, rt::MsgIcon::Exclamation);
}

void SummaryWindow::Command3_Click() {
  tell(texts_.gambleWarning, rt::MsgIcon::Exclamation);
  Command3.setEnabled(false);
  bet().Show();
  setEnabled(false);
}

}  // namespace tapdash
