#include <sys/stat.h>

#include <QFile>

#include "tapdash/unlock_codes.h"
#include "tapdash_fixture.h"

namespace tapdash {
namespace {

template <class Set>
class CodeMenu : public LanguageTest<Set> {
 protected:
  void openCode() { this->press(this->game(), Qt::Key_Shift); }
};
TYPED_TEST_SUITE(CodeMenu, BothLanguages, LanguageName);

TYPED_TEST(CodeMenu, OnlyTheExactCodesUnlockTheirMenus) {
  const CodeTexts& texts = TypeParam::code();
  const struct {
    const char* typed;
    QStringList messages;
    bool level, options;
  } cases[] = {{"", {texts.noCode, texts.wrongCode}, false, false},
               {"K72M", {texts.wrongCode}, false, false},
               {"k72m ", {texts.wrongCode}, false, false},
               {"vu6x", {texts.wrongCode}, false, false},
               {"k72m", {}, true, false},
               {"vu6", {}, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TapdashRun run;
    auto& game = run.window<typename TypeParam::Game>();
    auto& code = run.window<typename TypeParam::Code>();
    run.program.dispatch([&] { game.Show(); });
    run.press(game, Qt::Key_Shift);
    code.Text1.type(c.typed);
    for (int i = 0; i < c.messages.size(); ++i) run.ok();
    run.click(code.Command2);

    EXPECT_EQ(run.harness.prompter.messages(), c.messages);
    if (!c.messages.isEmpty()) {
      EXPECT_EQ(run.lastBox().icon, rt::MsgIcon::Critical);
      EXPECT_EQ(run.lastBox().title, "טאפדש!");
    }
    EXPECT_EQ(game.height1.Enabled(), c.level);
    EXPECT_EQ(game.options.Enabled(), c.options);
    const bool unlocked = c.level || c.options;
    EXPECT_EQ(code.isLoaded(), !unlocked);
    EXPECT_EQ(game.Enabled(), unlocked);
    if (!unlocked) {
      EXPECT_EQ(code.Text1.Text(), "");
    }
  }
}

TYPED_TEST(CodeMenu, TheBoxShowsStarsFromTheFirstCharacter) {
  this->openGame();
  this->openCode();
  auto& box = this->code().Text1;
  EXPECT_TRUE(box.PasswordChar().isNull());
  EXPECT_TRUE(box.widget()->hasFocus() || box.widget() == this->code().window()->focusWidget());
  box.type("v");
  EXPECT_EQ(box.PasswordChar(), u'*');
  EXPECT_EQ(box.Text(), "v");
}

TYPED_TEST(CodeMenu, ReturnPressesOkAndEscapePressesCancel) {
  this->openGame();
  this->openCode();
  this->code().Text1.type("vu6");
  this->press(this->code(), Qt::Key_Return);
  EXPECT_FALSE(this->code().isLoaded());
  EXPECT_TRUE(this->game().options.Enabled());

  this->openCode();
  this->press(this->code(), Qt::Key_Escape);
  EXPECT_FALSE(this->code().isLoaded());
  EXPECT_TRUE(this->game().Enabled());
}

TYPED_TEST(CodeMenu, TheGameIsFrozenWhileItIsOpenAndGoesOnAfter) {
  this->openGame();
  auto& game = this->game();
  this->startTurn();
  this->harness.advance(3000);
  this->openCode();
  const int drawn = this->draws.drawn;
  const QString counter = game.Label1.Caption();
  this->harness.advance(10000);
  EXPECT_EQ(this->draws.drawn, drawn) << "the square stands still";
  EXPECT_EQ(game.Label1.Caption(), counter);
  EXPECT_FALSE(game.Enabled());
  this->press(game, Qt::Key_Shift);
  EXPECT_TRUE(this->code().Visible()) << "a disabled game takes no keys";

  this->click(this->code().Command1);
  this->harness.advance(1000);
  EXPECT_EQ(game.Label1.Caption(), "4");
  EXPECT_GT(this->draws.drawn, drawn);
}

TYPED_TEST(CodeMenu, AnIdleGameStaysIdleAfterTheDialog) {
  this->openGame();
  auto& game = this->game();
  this->playTurn(12);
  this->click(this->summary().OKButton);
  for (const char* typed : {"", "vu6"}) {
    SCOPED_TRACE(typed);
    this->openCode();
    if (*typed) {
      this->code().Text1.type(typed);
      this->click(this->code().Command2);
    } else {
      this->click(this->code().Command1);
    }
    this->harness.advance(20000);
    EXPECT_EQ(game.Label1.Caption(), "12");
  }
  this->startTurn();
  EXPECT_EQ(game.Label1.Caption(), "13");
}

TYPED_TEST(CodeMenu, TheCodesComeFromTheSetting) {
  const struct {
    const char* name;
    QByteArray setting;  // null: no file
    const char* typed;
    bool accepted;
  } cases[] = {{"OtherOptionsCode", "OptionsCode=zz9\n", "vu6", false},
               {"OtherOptionsCodeTyped", "OptionsCode=zz9\n", "zz9", true},
               {"NoFile", {}, "vu6", false},
               {"EmptyCode", "OptionsCode=\r\nLevelCode=\r\n", "", false},
               {"BlankKept", "OptionsCode=a b \r\n", "a b ", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TapdashRun run;
    if (c.setting.isNull())
      QFile::remove(run.harness.root.native("C:\\doralune\\tapdash.ini"));
    else
      run.harness.root.put("C:\\doralune\\tapdash.ini", c.setting);
    auto& game = run.window<typename TypeParam::Game>();
    auto& code = run.window<typename TypeParam::Code>();
    run.program.dispatch([&] { game.Show(); });
    run.press(game, Qt::Key_Shift);
    code.Text1.type(c.typed);
    if (!c.accepted) {
      if (!*c.typed) run.ok();
      run.ok();
    }
    run.click(code.Command2);
    EXPECT_EQ(game.options.Enabled(), c.accepted);
    EXPECT_FALSE(game.height1.Enabled());
  }
}

// Nobody writes into the pipe: opening it to read would wait for ever.
TEST(UnlockCodesSetting, APipeInPlaceOfTheSettingHoldsNoCodes) {
  TapdashRun run;
  const QString setting = run.harness.root.native("C:\\doralune\\tapdash.ini");
  ASSERT_TRUE(QFile::remove(setting));
  ASSERT_EQ(mkfifo(QFile::encodeName(setting).constData(), 0600), 0);
  const UnlockCodes codes = readUnlockCodes();
  EXPECT_FALSE(codes.level);
  EXPECT_FALSE(codes.options);
}

}  // namespace
}  // namespace tapdash
