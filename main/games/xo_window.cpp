#include "main/games/xo_window.h"

#include <QGuiApplication>
#include <QPalette>
#include <stdexcept>

#include "common/artwork.h"
#include "main/games/artwork.h"
#include "main/shell/main_menu.h"

namespace doralune {
namespace {

using xo::Player;

const QColor kTitleBarText = Qt::white;
const QColor kRed(255, 0, 0);

QColor faceColour() {
  return QGuiApplication::palette().color(QPalette::Button);
}

rt::VisualControl::Common cellPlace(int cell) {
  return {.rect = xo::cellPlaces().at(cell - 1).cell};
}

rt::Label::Design cellLook() {
  return {.look = {.backColor = faceColour()}};
}

rt::VisualControl::Common markPlace(int cell) {
  const xo::CellPlace& place = xo::cellPlaces().at(cell - 1);
  return {.rect = {place.markLeft, place.markTop, xo::kMarkSide, xo::kMarkSide}, .visible = false};
}

rt::Line::Design strike(const char* name) {
  for (const xo::StrikeLine& line : xo::strikeLines())
    if (QLatin1String(line.name) == QLatin1String(name))
      return {.x1 = line.x1,
              .y1 = line.y1,
              .x2 = line.x2,
              .y2 = line.y2,
              .borderWidth = 10,
              .visible = false};
  throw std::out_of_range(name);
}

rt::Line::Design gridLine(int x1, int y1, int x2, int y2) {
  return {.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .borderWidth = 3};
}

rt::Line::Design separator(int x) {
  return {.x1 = x, .y1 = 3720, .x2 = x, .y2 = 4800};
}

rt::Line::Design redStroke(int x1, int y1, int x2, int y2) {
  return {.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .borderColor = kRed, .borderWidth = 10};
}

}  // namespace

Xo1::Xo1(Doralune& app)
    : rt::Form(app, "Xo1",
               {.caption = "משחקי דורלון",
                .client = {0, 0, 3960, 5040},
                .borderStyle = rt::BorderStyle::FixedSingle}),
      Label13(*this, "Label13", {.rect = {0, 3480, 3975, 1575}},
              {.look = {.backColor = kTitleBarText}}),
      Label1(*this, "Label1", cellPlace(1), cellLook()),
      Label2(*this, "Label2", cellPlace(2), cellLook()),
      Label3(*this, "Label3", cellPlace(3), cellLook()),
      Label4(*this, "Label4", cellPlace(4), cellLook()),
      Label5(*this, "Label5", cellPlace(5), cellLook()),
      Label6(*this, "Label6", cellPlace(6), cellLook()),
      Label7(*this, "Label7", cellPlace(7), cellLook()),
      Label8(*this, "Label8", cellPlace(8), cellLook()),
      Label9(*this, "Label9", cellPlace(9), cellLook()),
      Line1(*this, "Line1", gridLine(1200, 240, 1200, 3120)),
      Line2(*this, "Line2", gridLine(2640, 240, 2640, 3120)),
      Line33(*this, "Line33", gridLine(240, 1200, 3720, 1200)),
      Line4(*this, "Line4", gridLine(360, 2400, 3720, 2400)),
      Line3(*this, "Line3", {.x1 = 0, .y1 = 3480, .x2 = 3960, .y2 = 3480}),
      O1(*this, "O1", markPlace(1), {.picture = artwork::oMark()}),
      O2(*this, "O2", markPlace(2), {.picture = artwork::oMark()}),
      O3(*this, "O3", markPlace(3), {.picture = artwork::oMark()}),
      O4(*this, "O4", markPlace(4), {.picture = artwork::oMark()}),
      O5(*this, "O5", markPlace(5), {.picture = artwork::oMark()}),
      O6(*this, "O6", markPlace(6), {.picture = artwork::oMark()}),
      O7(*this, "O7", markPlace(7), {.picture = artwork::oMark()}),
      O8(*this, "O8", markPlace(8), {.picture = artwork::oMark()}),
      O9(*this, "O9", markPlace(9), {.picture = artwork::oMark()}),
      X1(*this, "X1", markPlace(1), {.picture = artwork::xMark()}),
      X2(*this, "X2", markPlace(2), {.picture = artwork::xMark()}),
      X3(*this, "X3", markPlace(3), {.picture = artwork::xMark()}),
      X4(*this, "X4", markPlace(4), {.picture = artwork::xMark()}),
      X5(*this, "X5", markPlace(5), {.picture = artwork::xMark()}),
      X6(*this, "X6", markPlace(6), {.picture = artwork::xMark()}),
      X7(*this, "X7", markPlace(7), {.picture = artwork::xMark()}),
      X8(*this, "X8", markPlace(8), {.picture = artwork::xMark()}),
      X9(*this, "X9", markPlace(9), {.picture = artwork::xMark()}),
      Line101(*this, "Line101", strike("Line101")),
      Line11(*this, "Line11", strike("Line11")),
      Line12(*this, "Line12", strike("Line12")),
      Line5(*this, "Line5", strike("Line5")),
      Line6(*this, "Line6", strike("Line6")),
      Line7(*this, "Line7", strike("Line7")),
      Line8(*this, "Line8", strike("Line8")),
      Line9(*this, "Line9", strike("Line9")),
      Label12(*this, "Label12", {.rect = {3000, 3840, 900, 255}}, {.caption = "...התור של"}),
      Label10(*this, "Label10", {.rect = {2160, 3840, 735, 255}}),
      Label11(*this, "Label11", {.rect = {1200, 3840, 735, 255}}),
      Shape1(*this, "Shape1", {.rect = {2160, 4320, 495, 375}},
             {.kind = rt::ShapeKind::Circle, .borderColor = kRed, .borderWidth = 10}),
      Line15(*this, "Line15", redStroke(1200, 4320, 1560, 4680)),
      Line16(*this, "Line16", redStroke(1200, 4680, 1560, 4320)),
      Shape2(*this, "Shape2", {.rect = {2040, 4200, 735, 615}}, {.borderWidth = 7}),
      Shape3(*this, "Shape3", {.rect = {1080, 4200, 615, 615}, .visible = false},
             {.borderWidth = 7}),
      Line13(*this, "Line13", separator(960)),
      Line10(*this, "Line10", separator(1920)),
      Line14(*this, "Line14", separator(2880)),
      Image2(*this, "Image2", {.rect = {120, 4440, 450, 525}},
             {.picture = artwork::logo(32), .stretch = true}),
      Image1(*this, "Image1", {.rect = {3120, 4200, 630, 615}},
             {.picture = artwork::logo(32), .stretch = true}),
      Game(*this, "Game", {.caption = "משחק"}),
      New(*this, "New", {.caption = "משחק חדש", .parent = &Game}),
      Restart(*this, "Restart", {.caption = "איתחול משחק", .parent = &Game}),
      Exit(*this, "Exit", {.caption = "יציאה", .parent = &Game}),
      Options(*this, "Options", {.caption = "אפשרויות"}),
      Edit(*this, "Edit", {.caption = "עריכת שמות", .parent = &Options}),
      app_(app),
      xMarks_{&X1, &X2, &X3, &X4, &X5, &X6, &X7, &X8, &X9},
      oMarks_{&O1, &O2, &O3, &O4, &O5, &O6, &O7, &O8, &O9},
      strikeLines_{&Line101, &Line11, &Line12, &Line5, &Line6, &Line7, &Line8, &Line9} {
  Label1.onClick = [this] { Label1_Click(); };
  Label2.onClick = [this] { Label2_Click(); };
  Label3.onClick = [this] { Label3_Click(); };
  Label4.onClick = [this] { Label4_Click(); };
  Label5.onClick = [this] { Label5_Click(); };
  Label6.onClick = [this] { Label6_Click(); };
  Label7.onClick = [this] { Label7_Click(); };
  Label8.onClick = [this] { Label8_Click(); };
  Label9.onClick = [this] { Label9_Click(); };
  X1.onClick = [this] { X1_Click(); };
  New.onClick = [this] { New_Click(); };
  Restart.onClick = [this] { Restart_Click(); };
  Exit.onClick = [this] { Exit_Click(); };
  Edit.onClick = [this] { Edit_Click(); };
}

rt::Image& Xo1::mark(Player player, int cell) {
  return *(player == Player::X ? xMarks_ : oMarks_).at(cell - 1);
}

rt::Line& Xo1::strikeLine(const QString& name) {
  for (rt::Line* line : strikeLines_)
    if (line->name() == name) return *line;
  throw std::out_of_range(name.toStdString());
}

void Xo1::Form_Load() {
  XMoves = 1;
  OMoves = rt::Variant(int16_t(0));
  askNames();
}

void Xo1::askNames() {
  QString oName = rt::InputBox("הקלד את שם שחקן עיגול:", "O");
  QString xName = rt::InputBox("הקלד את שם שחקן איקס:", "X");
  Label10.setCaption(oName);
  Label11.setCaption(xName);
}

void Xo1::move(int cell) {
  // A marked cell is taken: a click on its border strip must not mark it again.
  if (mark(Player::X, cell).Visible() || mark(Player::O, cell).Visible()) return;
  Player mover = xo::toMove(XMoves, OMoves);
  mark(mover, cell).setVisible(true);
  Shape2.setVisible(mover == Player::X);
  Shape3.setVisible(mover == Player::O);
  xo::countMove(mover, XMoves, OMoves);

  const xo::LineTest* line = xo::firstCompletedLine(
      cell, [this](Player player, int member) { return mark(player, member).Visible(); });
  if (!line) return;
  strikeLine(line->strikeLine).setVisible(true);
  QString winner = (line->player == Player::X ? Label11 : Label10).Caption();
  if (rt::MsgBox(winner + " ניצח, האם ברצונך לשחק שוב", rt::MsgButtons::YesNo, rt::MsgIcon::None,
                 "Doralune Ox") == rt::MsgResult::Yes)
    clearBoard();
  else
    Unload();
}

void Xo1::clearBoard() {
  for (rt::Line* line : {&Line5, &Line6, &Line7, &Line8, &Line9, &Line101, &Line11, &Line12})
    line->setVisible(false);
  for (rt::Image* x : xMarks_) x->setVisible(false);
  for (rt::Image* o : oMarks_) o->setVisible(false);
}

void Xo1::Label1_Click() {
  move(1);
}
void Xo1::Label2_Click() {
  move(2);
}
void Xo1::Label3_Click() {
  move(3);
}
void Xo1::Label4_Click() {
  move(4);
}
void Xo1::Label5_Click() {
  move(5);
}
void Xo1::Label6_Click() {
  move(6);
}
void Xo1::Label7_Click() {
  move(7);
}
void Xo1::Label8_Click() {
  move(8);
}
void Xo1::Label9_Click() {
  move(9);
}

void Xo1::X1_Click() {
  X1.setVisible(true);
  for (rt::Image* x : xMarks_) x->setEnabled(false);
  for (rt::Image* o : oMarks_) o->setEnabled(true);
}

void Xo1::New_Click() {
  if (rt::MsgBox("האם אתה בטוח שברצונך להתחיל משחק חדש?", rt::MsgButtons::YesNo, rt::MsgIcon::None,
                 "Doralune") == rt::MsgResult::Yes)
    clearBoard();
}

void Xo1::Restart_Click() {
  clearBoard();
}

void Xo1::Exit_Click() {
  if (rt::MsgBox("האם אתה בטוח שברצונך לצאת?", rt::MsgButtons::YesNo, rt::MsgIcon::Question,
                 "Doralune Fun!") != rt::MsgResult::Yes)
    return;
  Unload();
  app_.form<Form2>().Show();
}

void Xo1::Edit_Click() {
  askNames();
}

}  // namespace doralune
