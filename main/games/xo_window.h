#pragma once

#include <array>
#include <cstdint>

#include "main/doralune_program.h"
#include "main/games/xo_rules.h"
#include "platform/forms/controls.h"

namespace doralune {
// The noughts-and-crosses window: two players at one computer, O first.
class Xo1 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Xo1(Doralune& app);

  // Back to front: what is built later lies in front and takes the clicks.
  rt::Label Label13;
  rt::Label Label1;
  rt::Label Label2;
  rt::Label Label3;
  rt::Label Label4;
  rt::Label Label5;
  rt::Label Label6;
  rt::Label Label7;
  rt::Label Label8;
  rt::Label Label9;
  rt::Line Line1;
  rt::Line Line2;
  rt::Line Line33;
  rt::Line Line4;
  rt::Line Line3;
  rt::Image O1;
  rt::Image O2;
  rt::Image O3;
  rt::Image O4;
  rt::Image O5;
  rt::Image O6;
  rt::Image O7;
  rt::Image O8;
  rt::Image O9;
  rt::Image X1;
  rt::Image X2;
  rt::Image X3;
  rt::Image X4;
  rt::Image X5;
  rt::Image X6;
  rt::Image X7;
  rt::Image X8;
  rt::Image X9;
  rt::Line Line101;
  rt::Line Line11;
  rt::Line Line12;
  rt::Line Line5;
  rt::Line Line6;
  rt::Line Line7;
  rt::Line Line8;
  rt::Line Line9;
  rt::Label Label12;
  rt::Label Label10;
  rt::Label Label11;
  rt::Shape Shape1;
  rt::Line Line15;
  rt::Line Line16;
  rt::Shape Shape2;
  rt::Shape Shape3;
  rt::Line Line13;
  rt::Line Line10;
  rt::Line Line14;
  rt::Image Image2;
  rt::Image Image1;
  rt::MenuItem Game;
  rt::MenuItem New;
  rt::MenuItem Restart;
  rt::MenuItem Exit;
  rt::MenuItem Options;
  rt::MenuItem Edit;

  // X moves plus one, and O moves: O is to move while XMoves > OMoves.
  int16_t XMoves = 1;
  rt::Variant OMoves;

  void Label1_Click();
  void Label2_Click();
  void Label3_Click();
  void Label4_Click();
  void Label5_Click();
  void Label6_Click();
  void Label7_Click();
  void Label8_Click();
  void Label9_Click();
  void X1_Click();
  void New_Click();
  void Restart_Click();
  void Exit_Click();
  void Edit_Click();

  rt::Image& mark(xo::Player player, int cell);
  rt::Line& strikeLine(const QString& name);

 private:
  void Form_Load() override;
  void askNames();
  void move(int cell);
  void clearBoard();

  Doralune& app_;
  std::array<rt::Image*, xo::kCells> xMarks_;
  std::array<rt::Image*, xo::kCells> oMarks_;
  std::array<rt::Line*, 8> strikeLines_;
};

}  // namespace doralune
