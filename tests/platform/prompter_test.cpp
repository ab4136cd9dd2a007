#include <gtest/gtest-spi.h>

#include "tests/platform/forms_fixture.h"

namespace rt {
namespace {

class Prompts : public FormsTest {};

TEST_F(Prompts, AMessageBoxReturnsTheAnswerAndShowsItsButtonsIconAndLines) {
  struct Case {
    MsgButtons buttons;
    MsgIcon icon;
    MsgResult answer;
  } cases[] = {
      {MsgButtons::OK, MsgIcon::Information, MsgResult::OK},
      {MsgButtons::OKCancel, MsgIcon::Exclamation, MsgResult::Cancel},
      {MsgButtons::OKCancel, MsgIcon::None, MsgResult::OK},
      {MsgButtons::YesNo, MsgIcon::Question, MsgResult::Yes},
      {MsgButtons::YesNo, MsgIcon::Critical, MsgResult::No},
  };
  for (const Case& c : cases) {
    harness.prompter.answer(c.answer);
    EXPECT_EQ(MsgBox("first line\nsecond line\r\nthird line", c.buttons, c.icon), c.answer);
    const support::ScriptedPrompter::Shown& box = harness.prompter.shown().back();
    EXPECT_EQ(box.kind, support::ScriptedPrompter::Kind::Message);
    EXPECT_EQ(box.text, "first line\nsecond line\r\nthird line");
    EXPECT_EQ(box.buttons, c.buttons);
    EXPECT_EQ(box.icon, c.icon);
  }
}

TEST_F(Prompts, ABoxWithoutATitleOfItsOwnShowsTheProgramsTitle) {
  harness.prompter.answer(MsgResult::OK);
  harness.prompter.answer(MsgResult::OK);
  harness.prompter.answerInput("typed");
  harness.prompter.answerInput("typed");
  MsgBox("no title");
  MsgBox("own title", MsgButtons::OK, MsgIcon::None, "File Does Not Exist");
  InputBox("no title");
  InputBox("own title", "Details");
  QStringList titles;
  for (const support::ScriptedPrompter::Shown& shown : harness.prompter.shown())
    titles << shown.title;
  EXPECT_EQ(titles, QStringList({kTestTitle, "File Does Not Exist", kTestTitle, "Details"}));
}

TEST_F(Prompts, AnInputBoxGivesTheTypedTextOrTheEmptyTextOnCancel) {
  harness.prompter.answerInput("Dora");
  harness.prompter.answerInput(std::nullopt);
  harness.prompter.answerInput("");
  EXPECT_EQ(InputBox("Your name?"), "Dora");
  EXPECT_EQ(InputBox("Your name?", {}, "default"), "");
  EXPECT_EQ(InputBox("Your name?", {}, "default"), "");
  EXPECT_EQ(harness.prompter.shown().front().text, "Your name?");
}

// Answers run out or come in the wrong order: each is a failure of the test.
TEST(ScriptedAnswers, ABoxNobodyExpectedFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        support::Harness harness;
        TestProgram program;
        EXPECT_EQ(MsgBox("Surprise", MsgButtons::YesNo), MsgResult::No);
      },
      "unexpected message box: Surprise");
  EXPECT_NONFATAL_FAILURE(
      {
        support::Harness harness;
        TestProgram program;
        harness.prompter.answer(MsgResult::OK);
        InputBox("Name?");
        MsgBox("Done");
      },
      "unexpected input box: Name?");
  EXPECT_NONFATAL_FAILURE(
      {
        support::Harness harness;
        harness.prompter.answer(MsgResult::Yes);
      },
      "an answer for a message box was never used");
}

}  // namespace
}  // namespace rt
