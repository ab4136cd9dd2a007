#include "main/shell/win98_notice.h"

#include <gtest/gtest.h>

#include <optional>

#include "main/doralune_program.h"
#include "main/shell/registry_paths.h"
#include "tests/main/staying_window.h"
#include "tests/support/harness.h"
#include "tests/support/open_windows.h"

namespace doralune {
namespace {

const QString kFlagPath = "HKEY_LOCAL_MACHINE\\Doralune";

class NoticeTest : public ::testing::Test {
 protected:
  NoticeTest() { program.form<StayingWindow>().Load(); }

  Win98& notice() { return program.form<Win98>(); }
  void show() {
    program.dispatch([this] { notice().Show(); });
  }
  bool shown() { return support::isOpen(notice()); }
  void setFlag(const QString& flag) {
    harness.registry.setString(rt::reg::LocalMachine, "Doralune", "Win98Erorr", flag);
  }
  rt::Variant flag() { return General::RegGetString(kFlagPath, "Win98Erorr"); }

  support::Harness harness;
  Doralune program;
};

TEST_F(NoticeTest, ShowsItsTextsAsDesigned) {
  show();
  ASSERT_TRUE(shown());
  EXPECT_EQ(notice().Caption(), "שגיאה");
  EXPECT_EQ(notice().Label1.Caption(), "Windows Me לא נמצאה מערכת  ");
  EXPECT_EQ(notice().Label2.Caption(), "דורלון יעבוד בפרוטוקול ");
  EXPECT_EQ(notice().Label3.Caption(), "כתחליף Win98  ");
  EXPECT_EQ(notice().Check1.Caption(), "אל תציג אותי יותר");
  EXPECT_EQ(notice().Check1.Value(), 0);
  EXPECT_EQ(notice().Command1.Caption(), "סגור");
}

TEST_F(NoticeTest, ClosesAtOnceOnlyWhenTheFlagIsExactlyTwo) {
  struct Case {
    const char* name;
    std::optional<QString> flag;  // nullopt: no Doralune key
    bool stays;
  } cases[] = {
      {"no key", std::nullopt, true},
      {"two", "2", false},
      {"one", "1", true},
      {"empty", "", true},
      {"two and space", "2 ", true},
      {"twenty", "20", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.flag) setFlag(*c.flag);
    show();
    EXPECT_EQ(shown(), c.stays);
    EXPECT_EQ(notice().isLoaded(), c.stays);
    program.dispatch([this] { notice().Unload(); });
  }
  EXPECT_TRUE(harness.prompter.shown().empty());
}

TEST_F(NoticeTest, EveryClickOfTheBoxStoresDoNotShowAgain) {
  setFlag("1");
  show();
  notice().Check1.click();
  EXPECT_EQ(notice().Check1.Value(), 1);
  EXPECT_EQ(flag(), "2");

  setFlag("1");
  notice().Check1.click();
  EXPECT_EQ(notice().Check1.Value(), 0);
  EXPECT_EQ(flag(), "2") << "clearing the box stores it too";
  EXPECT_TRUE(shown());
}

TEST_F(NoticeTest, WithoutTheProgramsKeyTheBoxStoresNothingAndSaysNothing) {
  show();
  notice().Check1.click();
  EXPECT_FALSE(harness.registry.keyExists(rt::reg::LocalMachine, "Doralune"));
  EXPECT_TRUE(harness.prompter.shown().empty());
  EXPECT_TRUE(shown());
  EXPECT_FALSE(harness.exit.ended);
}

TEST_F(NoticeTest, TheButtonClosesTheNotice) {
  show();
  notice().Command1.click();
  EXPECT_FALSE(notice().isLoaded());
  EXPECT_FALSE(harness.exit.ended);
}

}  // namespace

}  // namespace doralune
