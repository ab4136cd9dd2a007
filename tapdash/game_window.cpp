#include "tapdash/game_window.h"

#include "platform/forms/keys.h"
#include "platform/runtime/random.h"
#include "tapdash/artwork.h"
#include "tapdash/code_dialog.h"
#include "tapdash/square_place.h"
#include "tapdash/summary_window.h"

namespace tapdash {
namespace {

constexpr int kTurnLevelMs = 300;
constexpr int kStandardSide = 495;
constexpr int kLargestCount = 32767;

rt::MenuItem::Design item(const QString& caption, rt::MenuItem& parent, bool enabled = true) {
  return {.caption = caption, .parent = &parent, .enabled = enabled};
}

}  // namespace

GameWindow::GameWindow(Tapdash& app, const GameTexts& texts)
    : rt::Form(app, texts.name,
               {.caption = texts.caption,
                .client = texts.client,
                .startUpPosition = texts.position,
                .borderStyle = rt::BorderStyle::FixedSingle,
                .icon = artwork::gameIcon(),
                .mouseIcon = artwork::turnCursor(),
                .keyPreview = true}),
      texts_(texts),
      Picture1(*this, "Picture1", {.rect = texts.square}, {.picture = artwork::square()}),
      Timer1(*this, "Timer1", {.interval = 0}),
      Timer2(*this, "Timer2", {.interval = 0}),
      Label1(*this, "Label1", {.rect = texts.counter, .visible = false}, {.caption = "0"}),
      Label2(*this, "Label2", {.rect = texts.counterCaption, .visible = false},
             {.caption = texts.timeCaption}),
      Label3(*this, "Label3", {.rect = texts.instruction, .visible = false},
             {.look = {.font = rt::FontSpec{.family = "Tahoma"}}}),
      game(*this, "game", {.caption = texts.game}),
      con(*this, "con", item(texts.con, game)),
      start(*this, "start", item(texts.start, game)),
      ng(*this, "ng", item(texts.ng, game)),
      exit(*this, "exit", item(texts.exit, game)),
      options(*this, "options", {.caption = texts.options}),
      height1(*this, "height1", item(texts.height1, options, false)),
      ve(*this, "ve", item(texts.ve, height1)),
      easy(*this, "easy", item(texts.easy, height1)),
      vh(*this, "vh", item(texts.vh, height1)),
      hard(*this, "hard", item(texts.hard, height1)),
      vd(*this, "vd", item(texts.vd, height1)),
      size(*this, "size", item(texts.size, options)),
      standart(*this, "standart", item(texts.standart, size)),
      small(*this, "small", item(texts.small, size)),
      large(*this, "large", item(texts.large, size)),
      other(*this, "other", item(texts.other, options)),
      cc(*this, "cc", {.caption = texts.cc, .parent = &other, .checked = texts.marked}),
      time(*this, "time", {.caption = texts.time, .parent = &other, .checked = texts.marked}),
      code1(*this, "code1",
            {.caption = texts.code1,
             .parent = &other,
             .shortcut = QKeySequence(Qt::SHIFT | Qt::Key_Insert)}),
      color(*this, "color", item(texts.color, other)),
      back(*this, "back", item(texts.back, color)),
      standartcolor(*this, "standartcolor", item(texts.colours[0], back)),
      black(*this, "black", item(texts.colours[1], back)),
      blure(*this, "blure", item(texts.colours[2], back)),
      white(*this, "white", item(texts.colours[3], back)),
      red(*this, "red", item(texts.colours[4], back)),
      brown(*this, "brown", item(texts.colours[5], back)),
      green(*this, "green", item(texts.colours[6], back)),
      icon1(*this, "icon1", item(texts.icon1, color)),
      s(*this, "s", item(texts.shapes[0], icon1)),
      b(*this, "b", item(texts.shapes[1], icon1)),
      blue2(*this, "blue2", item(texts.shapes[2], icon1)),
      w(*this, "w", item(texts.shapes[3], icon1)),
      r(*this, "r", item(texts.shapes[4], icon1)),
      br(*this, "br", item(texts.shapes[5], icon1)),
      g(*this, "g", item(texts.shapes[6], icon1)),
      help(*this, "help", {.caption = texts.help}),
      directive(*this, "directive", item(texts.directive, help)),
      problems(*this, "problems", item(texts.problems, help)),
      wrote(*this, "wrote", item(texts.wrote, help)),
      atd(*this, "atd", item(texts.atd, help)) {
  if (texts.codeBeforeTime) other.arrange({&cc, &code1, &time, &color});
  Picture1.onClick = [this] { Picture1_Click(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  con.onClick = [this] { con_Click(); };
  start.onClick = [this] { start_Click(); };
  ng.onClick = [this] { ng_Click(); };
  exit.onClick = [this] { exit_Click(); };
  ve.onClick = [this] { setLevel(800); };
  easy.onClick = [this] { setLevel(700); };
  vh.onClick = [this] { setLevel(100); };
  hard.onClick = [this] { setLevel(200); };
  vd.onClick = [this] { setLevel(50); };
  standart.onClick = [this] { setSquareSize(kStandardSide, kStandardSide); };
  small.onClick = [this] { setSquareSize(255, 255); };
  large.onClick = [this] { setSquareSize(735, 615); };
  time.onClick = [this] { time_Click(); };
  code1.onClick = [this] { code1_Click(); };
  black.onClick = [this] { setBackground(rt::systemColor(rt::SystemColor::MenuText)); };
  blure.onClick = [this] { setBackground(rt::systemColor(rt::SystemColor::ActiveTitleBar)); };
  white.onClick = [this] { setBackground(rt::systemColor(rt::SystemColor::WindowBackground)); };
  red.onClick = [this] { setBackground(QColor(255, 0, 0)); };
  brown.onClick = [this] { setBackground(QColor(192, 64, 0)); };
  green.onClick = [this] { setBackground(QColor(0, 192, 0)); };
  directive.onClick = [this] { directive_Click(); };
  problems.onClick = [this] { problems_Click(); };
  wrote.onClick = [this] { wrote_Click(); };
  atd.onClick = [this] { atd_Click(); };
}

void GameWindow::Form_Load() {
  con.setVisible(false);
  ng.setEnabled(false);
  options.setEnabled(false);
  cc.setEnabled(false);
  icon1.setEnabled(false);
  Picture1.setVisible(false);
}

// Nothing but Exit closes the game: its close box asks the same question.
void GameWindow::Form_QueryUnload(bool& cancel, rt::UnloadMode mode) {
  if (mode != rt::UnloadMode::FormControlMenu) return;
  cancel = true;
  exit_Click();
}

void GameWindow::Form_KeyDown(int keyCode, int /*shift*/) {
  if (keyCode == rt::kKeyShift) codeDialog().Show();
}

void GameWindow::start_Click() {
  options.setEnabled(true);
  tell(texts_.startBox, rt::MsgIcon::Information);
  beginCounting();
  ng.setEnabled(true);
  Picture1.setVisible(true);
  Label3.setVisible(false);
  setMousePointer(rt::MousePointer::Custom);
  Timer2_Timer();
  setEnabled(true);
}

void GameWindow::con_Click() {
  SecondsCount = 0;
  beginCounting();
  ng.setEnabled(false);
  Picture1.setVisible(true);
  Label3.setVisible(false);
  setMousePointer(rt::MousePointer::Custom);
  Timer2_Timer();
  setEnabled(true);
  options.setEnabled(false);
}

void GameWindow::beginCounting() {
  Timer1.setInterval(kTurnLevelMs);
  Timer2.setInterval(1000);
  Timer2.setEnabled(true);
  setSquareSize(kStandardSide, kStandardSide);
  Label2.setVisible(true);
  Label1.setVisible(true);
  start.setEnabled(false);
  options.setEnabled(true);
}

void GameWindow::ng_Click() {
  options.setEnabled(true);
  tell(texts_.newGameBox, rt::MsgIcon::Exclamation);
  Timer1.setInterval(kTurnLevelMs);
  setSquareSize(kStandardSide, kStandardSide);
  ng.setEnabled(true);
  start.setEnabled(false);
  setMousePointer(rt::MousePointer::Custom);
  setEnabled(true);
}

void GameWindow::Picture1_Click() {
  tell(texts_.winBox, rt::MsgIcon::Information);
  Timer2.setEnabled(false);
  Picture1.setVisible(false);
  ng.setEnabled(false);
  options.setEnabled(false);
  start.setEnabled(true);
  Label3.setCaption(texts_.afterTurn);
  Label3.setVisible(true);
  setMousePointer(rt::MousePointer::Default);
  setEnabled(false);
  summary().Show();
}

void GameWindow::Timer1_Timer() {
  const double first = rt::Rnd();
  const double second = rt::Rnd();
  const Place place = squarePlace(first, second, texts_.client.width, texts_.client.height,
                                  Picture1.Width(), Picture1.Height());
  Picture1.Move(place.left, place.top, Picture1.Width(), Picture1.Height());
}

void GameWindow::Timer2_Timer() {
  Timer2.setEnabled(true);
  Label1.setCaption(QString::number(SecondsCount));
  // The count stops at the largest 16-bit value rather than overflow after nine hours.
  if (SecondsCount < kLargestCount) ++SecondsCount;
}

void GameWindow::setLevel(int intervalMs) {
  Timer1.setInterval(intervalMs);
}

void GameWindow::setSquareSize(int width, int height) {
  Picture1.setWidth(width);
  Picture1.setHeight(height);
}

void GameWindow::setBackground(const QColor& colour) {
  setBackColor(colour);
  Label1.setBackColor(colour);
  Label2.setBackColor(colour);
}

void GameWindow::time_Click() {
  Label2.setVisible(false);
  Label1.setVisible(false);
}

void GameWindow::code1_Click() {
  codeDialog().Show();
}

void GameWindow::exit_Click() {
  const Message& question = texts_.exitQuestion;
  const bool leaving = rt::MsgBox(question.text, rt::MsgButtons::YesNo, rt::MsgIcon::Question,
                                  question.title) == rt::MsgResult::Yes;
  const Message& answer = leaving ? texts_.exitYes : texts_.exitNo;
  rt::MsgBox(
      {.text = answer.text, .title = answer.title, .rightToLeft = true, .systemModal = true});
  if (leaving) program().End();
}

void GameWindow::directive_Click() {
  tell(texts_.directiveBox, rt::MsgIcon::Information);
}

void GameWindow::problems_Click() {
  tell(texts_.problemsBox, rt::MsgIcon::Information);
}

void GameWindow::wrote_Click() {
  tell(texts_.wroteBox, rt::MsgIcon::Information);
}

void GameWindow::atd_Click() {
  about().Show();
}

}  // namespace tapdash
