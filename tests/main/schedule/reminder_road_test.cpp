#include <QFile>

#include "main/schedule/alarm_ringing.h"
#include "main/schedule/alarm_settings.h"
#include "main/schedule/message_manager.h"
#include "main/schedule/shutdown_countdown.h"
#include "main/schedule/shutdown_settings.h"
#include "panel_fixture.h"
#include "platform/runtime/cp1255.h"

namespace doralune {
namespace {

// From the scheduler panel to the reminder's window, through the state files and
// the hidden timer window, at 09:01 today.
class ReminderRoad : public ::testing::Test, public Panel {
 protected:
  void enterNineOhOneToday() {
    SchedulerPanel& f = form2().scheduler;
    const QStringList digits = {"0", "9", "0", "1", "1", "2", "2", "7", "2", "6"};
    std::vector<rt::TextBox*> boxes = {&f.Text1,     &f.Text11,    &f.Text111, &f.Text1111,
                                       &f.Text2,     &f.Text22,    &f.Text222, &f.Text2222,
                                       &f.Text22222, &f.Text222222};
    for (std::size_t i = 0; i < boxes.size(); ++i) act([&] { boxes[i]->setText(digits[int(i)]); });
  }
  // From 09:00:02 to the middle of 09:01:00.
  void waitForNineOhOne() { harness.advance(58500); }
};

TEST_F(ReminderRoad, TheAlarmRingsWithItsSoundAndNote) {
  harness.root.put("C:\\media\\ring.wav", "RIFF");
  const QString sound = harness.root.native("C:\\media\\ring.wav");
  open();
  select(kAlarmItem);
  act([&] { form2().scheduler.Text1111.setText(""); });
  enterNineOhOneToday();
  harness.prompter.answerFile(sound);
  harness.prompter.answerInput("קום לעבודה");
  act([&] { form2().scheduler.Command1.click(); });
  act([&] { form2().Unload(); });
  EXPECT_EQ(bytes("timew"), textFile("09:01:00"));
  EXPECT_EQ(bytes("datew"), textFile("12-27-2026"));

  harness.advance(1000);
  EXPECT_FALSE(program.form<Dialog11>().isLoaded());
  waitForNineOhOne();
  ASSERT_TRUE(isShown<Dialog11>());
  EXPECT_EQ(harness.sound.events.mid(0, 2), QStringList({"load " + sound, "play"}));
  harness.advance(500);
  EXPECT_EQ(program.form<Dialog11>().Label2.Caption(), "קום לעבודה");
  EXPECT_EQ(program.form<Dialog11>().Caption(), "השעה: 09:01:00");
}

TEST_F(ReminderRoad, TheMessagePopsUpAtItsTime) {
  put("mes.dll", textFile(rt::encodeCp1255(QStringLiteral("לקנות חלב"))));
  open();
  select(kMessageItem);
  act([&] { form2().scheduler.Text1111.setText(""); });
  enterNineOhOneToday();
  EXPECT_TRUE(form1().TimerMes.Enabled());
  EXPECT_EQ(bytes("mestime"), textFile("09:01:00"));
  EXPECT_EQ(bytes("mesdate.dll"), textFile("12-27-2026"));
  waitForNineOhOne();
  ASSERT_TRUE(isShown<Dialog23>());
  EXPECT_EQ(program.form<Dialog23>().Text1.Text(), "לקנות חלב");
}

TEST_F(ReminderRoad, TheShutdownCountsDownAndRestarts) {
  open();
  select(kShutdownItem);
  act([&] { form2().scheduler.C1.choose(1); });
  act([&] { form2().scheduler.Text1111.setText(""); });
  enterNineOhOneToday();
  EXPECT_EQ(bytes("exit.sys"), numberFile(1));
  EXPECT_EQ(bytes("ExT.ini"), textFile("09:01:00"));
  EXPECT_EQ(bytes("ExD.ini"), textFile("12-27-2026"));
  waitForNineOhOne();
  ASSERT_TRUE(isShown<Dialog19>());
  EXPECT_EQ(program.form<Dialog19>().Label1.Caption(), "מתכונן להפעיל מחדש את המחשב...");
  EXPECT_TRUE(harness.shutdown.calls.empty());
  harness.advance(4000);
  EXPECT_EQ(harness.shutdown.calls, (std::vector<std::pair<int, int>>{{19, 23}}));
  EXPECT_TRUE(harness.exit.ended);
}

// The widgets that Tab visits from `first`, in order, back to it.
std::vector<QWidget*> tabOrder(QWidget* first) {
  std::vector<QWidget*> order{first};
  for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(first->window()) && w->isEnabled())
      order.push_back(w);
  return order;
}

TEST(WindowFocus, TabFollowsTheWindowsOwnOrder) {
  Panel run;
  run.loadAndSettle();
  run.harness.prompter.answer(rt::MsgResult::OK);
  Dialog12& alarm = run.program.form<Dialog12>();
  run.act([&] { alarm.Show(); });
  EXPECT_EQ(tabOrder(alarm.Text1.widget()),
            (std::vector<QWidget*>{alarm.Text1.widget(), alarm.Text2.widget(), alarm.Text3.widget(),
                                   alarm.Text4.widget(), alarm.Command1.widget(),
                                   alarm.Command2.widget(), alarm.Command3.widget()}));
  Dialog18& shutdown = run.program.form<Dialog18>();
  run.act([&] { shutdown.Show(); });
  EXPECT_EQ(tabOrder(shutdown.C1.widget()),
            (std::vector<QWidget*>{shutdown.C1.widget(), shutdown.Text1.widget(),
                                   shutdown.Text2.widget(), shutdown.Command3.widget(),
                                   shutdown.Command1.widget(), shutdown.Command2.widget()}));
}

TEST(WindowFocus, EachWindowOpensOnItsFirstControl) {
  Panel run;
  run.put("mesof.dll", textFile("off"));
  run.open();
  EXPECT_EQ(run.form2().window()->focusWidget(), run.form2().scheduler.Li.widget());
  EXPECT_EQ(run.form2().scheduler.Li.ListIndex(), -1);
  run.harness.prompter.answer(rt::MsgResult::OK);
  run.act([&] { run.program.form<Dialog12>().Show(); });
  EXPECT_EQ(run.program.form<Dialog12>().window()->focusWidget(),
            run.program.form<Dialog12>().Text1.widget());
  run.act([&] { run.program.form<Dialog18>().Show(); });
  EXPECT_EQ(run.program.form<Dialog18>().window()->focusWidget(),
            run.program.form<Dialog18>().C1.widget());
  run.act([&] { run.program.form<Dialog19>().Show(); });
  EXPECT_EQ(run.program.form<Dialog19>().window()->focusWidget(),
            run.program.form<Dialog19>().Command1.widget());
}

}  // namespace
}  // namespace doralune
