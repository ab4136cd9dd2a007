#include "main/schedule/shutdown_countdown.h"

#include <QFile>

#include "timer_window_fixture.h"

namespace doralune {
namespace {

constexpr const char* kDesignText = "...מתכונן לסגור את המחשב";

// The countdown opened by hand on the stored action.
class Countdown : public Resident {
 public:
  explicit Countdown(const QByteArray& action) {
    loadAndSettle();
    if (action.isNull())
      QFile::remove(harness.root.native(dataPath("exit.sys")));
    else
      put("exit.sys", action);
    act([&] { countdown().Show(); });
  }
  Dialog19& countdown() { return program.form<Dialog19>(); }
  // Lets the countdown tick n times more; the first tick comes 100 ms after the opening.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) harness.advance(ticked_++ == 0 ? 155 : 100);
  }
  std::vector<std::pair<int, int>>& calls() { return harness.shutdown.calls; }

 private:
  int ticked_ = 0;
};

struct Action {
  int code;
  const char* label;
  std::pair<int, int> call;
};

TEST(CountdownAction, TheBarFillsInThirtyFourTicksThenTheActionIsCalledOnceAndTheProgramEnds) {
  for (const Action& a : {Action{0, "מתכונן לכבות את המחשב...", {1, 1}},
                          Action{1, "מתכונן להפעיל מחדש את המחשב...", {19, 23}},
                          Action{2, "מתכונן לבצע פעולת ניתוק רשת...", {80, 560}}}) {
    SCOPED_TRACE(a.code);
    Countdown run(numberFile(a.code));
    EXPECT_EQ(run.countdown().Label1.Caption(), QString::fromUtf8(a.label));
    for (int tick = 1; tick <= 33; ++tick) {
      run.ticks(1);
      ASSERT_EQ(run.countdown().Pb1.Value(), 3 * (tick - 1)) << tick;
    }
    EXPECT_TRUE(run.calls().empty());
    run.ticks(1);
    EXPECT_EQ(run.calls(), (std::vector<std::pair<int, int>>{a.call}));
    EXPECT_TRUE(run.program.hasEnded());
    EXPECT_TRUE(run.harness.exit.ended);
  }
}

TEST(CountdownAction, AnActionStoredAsTextThatReadsAsANumberIsThatAction) {
  Countdown run(textFile("1"));
  EXPECT_EQ(run.countdown().Label1.Caption(), "מתכונן להפעיל מחדש את המחשב...");
  run.ticks(34);
  EXPECT_EQ(run.calls(), (std::vector<std::pair<int, int>>{{19, 23}}));
}

TEST(CountdownAction, ARefusedCallIsACancelledCountdown) {
  Countdown run(numberFile(1));
  run.harness.shutdown.answer = {false, "not authorised"};
  run.harness.prompter.answer(rt::MsgResult::OK);
  run.ticks(40);
  EXPECT_EQ(run.calls().size(), 1u);
  EXPECT_FALSE(run.program.hasEnded());
  EXPECT_FALSE(run.countdown().isLoaded());
  ASSERT_EQ(run.harness.prompter.shown().size(), 1u);
  EXPECT_EQ(run.harness.prompter.shown()[0].text, "Computer closing is Off");
  EXPECT_EQ(run.harness.prompter.shown()[0].title, "Computer closing offed");
  EXPECT_EQ(run.harness.prompter.shown()[0].icon, rt::MsgIcon::Critical);
}

TEST(CountdownAction, AnUnknownOrUnreadableActionFillsTheBarAndDoesNothing) {
  for (QByteArray stored : {numberFile(5), QByteArray("\r\n"), textFile("x"), QByteArray()}) {
    SCOPED_TRACE(stored.constData());
    Countdown run(stored);
    EXPECT_EQ(run.countdown().Label1.Caption(), kDesignText);
    run.ticks(60);
    EXPECT_EQ(run.countdown().Pb1.Value(), 99);
    EXPECT_TRUE(run.calls().empty());
    EXPECT_TRUE(run.isShown<Dialog19>());
    EXPECT_FALSE(run.program.hasEnded());
  }
}

TEST(CountdownCancel, StopsTheCountdownClosesAndSaysSo) {
  Countdown run(numberFile(0));
  run.ticks(10);
  bool closedBeforeTheMessage = false;
  run.harness.prompter.answer(rt::MsgResult::OK, [&] {
    closedBeforeTheMessage = !run.countdown().isLoaded();
    run.harness.advance(5000);
  });
  run.act([&] { run.countdown().Command1.click(); });
  EXPECT_TRUE(closedBeforeTheMessage);
  EXPECT_TRUE(run.calls().empty());
  EXPECT_EQ(run.harness.prompter.shown().at(0).text, "Computer closing is Off");
}

TEST(CountdownLabel, ItsMessagesDoNotStopTheCountdown) {
  Countdown run(numberFile(0));
  run.ticks(1);
  run.harness.prompter.answer(rt::MsgResult::OK, [&] { run.harness.advance(1000); });
  run.harness.prompter.answer(rt::MsgResult::OK);
  run.act([&] { run.countdown().Label1.onClick(); });
  QStringList texts;
  for (const auto& box : run.harness.prompter.shown()) texts << box.text;
  EXPECT_EQ(texts, QStringList({"19/23", "80, 560"}));
  EXPECT_GE(run.countdown().Pb1.Value(), 27);
}

}  // namespace
}  // namespace doralune
