#include "main/schedule/message_manager.h"

#include "platform/runtime/cp1255.h"
#include "timer_window_fixture.h"

namespace doralune {
namespace {

class MessageManagerTest : public ::testing::Test, public Resident {
 protected:
  MessageManagerTest() { loadAndSettle(); }
  Dialog23& manager() { return program.form<Dialog23>(); }
  void openManager() {
    act([&] { manager().Show(); });
  }
};

TEST(MessageManagerSwitch, OnlyOnChecksTheBox) {
  for (auto [stored, checked] : {std::pair{textFile("on"), 1}, std::pair{textFile("off"), 0},
                                 std::pair{numberFile(1), 0}, std::pair{textFile("ON "), 0}}) {
    SCOPED_TRACE(stored.constData());
    Resident run;
    run.loadAndSettle();
    run.put("mesof.dll", stored);
    run.act([&] { run.program.form<Dialog23>().Show(); });
    EXPECT_EQ(run.program.form<Dialog23>().Check1.Value(), checked);
    EXPECT_EQ(run.bytes("mesof.dll"), stored);
  }
}

TEST_F(MessageManagerTest, TheBoxWritesTheSwitchAtOnce) {
  openManager();
  act([&] { manager().Check1.click(); });
  EXPECT_EQ(bytes("mesof.dll"), textFile("on"));
  act([&] { manager().Check1.click(); });
  EXPECT_EQ(bytes("mesof.dll"), textFile("off"));
}

TEST_F(MessageManagerTest, AMessageOfSeveralLinesComesBackWithItsLineBreaks) {
  openManager();
  act([&] { manager().Text1.setText("שורה אחת\r\nשורה שתיים"); });
  act([&] { manager().Command1.click(); });
  EXPECT_FALSE(manager().isLoaded());
  EXPECT_EQ(bytes("mes.dll"), textFile(rt::encodeCp1255(QStringLiteral("שורה אחת\r\nשורה שתיים"))));
  openManager();
  EXPECT_EQ(manager().Text1.Text(), "שורה אחת\r\nשורה שתיים");
  EXPECT_EQ(program.module1.MessageText, rt::Variant("שורה אחת\r\nשורה שתיים"));
}

TEST_F(MessageManagerTest, AnEmptyMessageIsSavedAsTheEmptyText) {
  openManager();
  act([&] { manager().Text1.setText(""); });
  act([&] { manager().Command1.click(); });
  EXPECT_EQ(bytes("mes.dll"), textFile(""));
}

TEST_F(MessageManagerTest, ClosingByTheTitleBarDiscardsTheEdit) {
  put("mes.dll", textFile("old"));
  openManager();
  act([&] { manager().Text1.setText("new"); });
  act([&] { manager().window()->close(); });
  EXPECT_FALSE(manager().isLoaded());
  EXPECT_EQ(bytes("mes.dll"), textFile("old"));
}

}  // namespace
}  // namespace doralune
