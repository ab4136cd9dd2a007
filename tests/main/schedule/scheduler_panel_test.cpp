#include <QApplication>
#include <QFocusEvent>

#include "main/schedule/clock_window.h"
#include "panel_fixture.h"

namespace doralune {
namespace {

class PanelTest : public ::testing::Test, public Panel {};

struct Selection {
  int item;
  // C1, Text1, Text2, Ch1, Text3
  std::vector<bool> enabled;
  const char* hint;
  const char* feature;
};

const Selection kSelections[] = {
    {kAlarmItem, {false, true, true, true, true}, "יעורר אותך בשעה שתבחר", "שעון מעורר"},
    {kMessageItem, {false, true, true, true, false}, "יזכיר לך הודעות חשובות", "מנהל ההודעות"},
    {kClockItem, {false, false, false, true, false}, "הצגת שעון שניות מעודכן", "שעון"},
    {kReportItem, {false, false, false, true, false}, "להפסיק את מראה הזמן", "ניטרול מערכת"},
    {kShutdownItem, {true, true, true, true, false}, "שליטה באפשרויות הכיבוי", "כיבוי אוטומטי"},
    {kRunItem, {false, true, true, true, true}, "יריץ לך כל תוכנה שתבחר", "הפעלת יישום"},
};

TEST(PanelSelection, EachFeatureEnablesItsControlsAndNamesItself) {
  for (const Selection& s : kSelections) {
    SCOPED_TRACE(s.item);
    Panel run;
    run.open();
    run.select(s.item);
    SchedulerPanel& f = run.form2().scheduler;
    EXPECT_EQ((std::vector<bool>{f.C1.Enabled(), f.Text1.Enabled(), f.Text2.Enabled(),
                                 f.Ch1.Enabled(), f.Text3.Enabled()}),
              s.enabled);
    EXPECT_TRUE(f.Text11.Enabled() && f.Text222222.Enabled() && f.V6.Enabled());
    EXPECT_EQ(run.hint(), QString::fromUtf8(s.hint));
    EXPECT_EQ(run.feature(), QString::fromUtf8(s.feature));
  }
}

TEST_F(PanelTest, TheListGainingTheFocusPicksNothing) {
  open();
  QWidget* list = form2().scheduler.Li.widget();
  QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(list, &focusIn);
  QApplication::processEvents();
  EXPECT_EQ(form2().scheduler.Li.ListIndex(), -1);
  EXPECT_EQ(feature(), "");
}

struct Fill {
  const char* name;
  QByteArray time;
  QByteArray date;
  QStringList boxes;
};

const Fill kFills[] = {
    {"full texts",
     textFile("07:30:45"),
     textFile("05-29-2024"),
     {"0", "7", "3", "0", "0", "5", "2", "9", "2", "4"}},
    {"the installer's numbers",
     numberFile(1),
     numberFile(1),
     {"1", "", "", "", "1", "", "", "", "", ""}},
    {"every day",
     textFile("07:30:45"),
     textFile("*"),
     {"0", "7", "3", "0", "*", "", "", "", "", ""}},
};

// Looking at a feature stores nothing: no file, no timer, no hint of a save.
TEST(PanelFill, SelectingTheAlarmShowsItsValuesAndWritesNothing) {
  for (const Fill& fill : kFills) {
    SCOPED_TRACE(fill.name);
    Panel run;
    run.put("timew", fill.time);
    run.put("datew", fill.date);
    run.put("mestime", textFile("08:15:00"));
    run.put("mesdate.dll", textFile("01-02-2025"));
    run.open();
    run.select(kMessageItem);
    run.watchWrites();
    run.select(kAlarmItem);
    EXPECT_EQ(run.boxes(), fill.boxes);
    EXPECT_EQ(run.writes(), QStringList());
    EXPECT_FALSE(run.form1().Timer3.Enabled());
    EXPECT_EQ(run.bytes("y"), numberFile(2));
    EXPECT_EQ(run.hint(), "יעורר אותך בשעה שתבחר");
    EXPECT_EQ(run.feature(), "שעון מעורר");
  }
}

TEST_F(PanelTest, SelectingTheRunShowsItsPathAndStoresNothing) {
  put("ProgramT", textFile("10:20:00"));
  put("ProgramD", textFile("03-04-2027"));
  open();
  program.module1.RunPath = "/usr/bin/true";
  watchWrites();
  select(kRunItem);
  EXPECT_EQ(form2().scheduler.Text3.Text(), "/usr/bin/true");
  EXPECT_EQ(boxes(), QStringList({"1", "0", "2", "0", "0", "3", "0", "4", "2", "7"}));
  EXPECT_EQ(writes(), QStringList());
}

TEST_F(PanelTest, TheAlarmTimeIsSavedWithZeroSecondsWhenItsLastDigitChanges) {
  put("timew", textFile("07:30:45"));
  open();
  select(kAlarmItem);
  act([&] { form2().scheduler.Text1.setText("1"); });
  EXPECT_EQ(bytes("timew"), textFile("07:30:45")) << "an inner box saves nothing";
  act([&] { form2().scheduler.Text1.setText("0"); });
  act([&] { form2().scheduler.Text1111.setText("1"); });
  EXPECT_EQ(bytes("timew"), textFile("07:31:00"));
  EXPECT_EQ(program.module1.AlarmTime, rt::Variant("07:31:00"));
  EXPECT_EQ(hint(), "השעון יעורר ב: 07:31");
  EXPECT_TRUE(form1().Timer3.Enabled());
  EXPECT_EQ(bytes("y"), numberFile(1)) << "a cancelled alarm is set again";
}

TEST_F(PanelTest, ADailyAlarmStaysDailyWhenItsTimeIsSaved) {
  put("y", numberFile(3));
  put("datew", textFile("*"));
  open();
  ASSERT_TRUE(form1().Timer5.Enabled());
  select(kAlarmItem);
  act([&] { form2().scheduler.Text1111.setText("5"); });
  EXPECT_EQ(bytes("y"), numberFile(3));
  EXPECT_TRUE(form1().Timer5.Enabled());
}

TEST_F(PanelTest, TheAlarmDateIsADatedAlarmWithTheCentury20) {
  put("y", numberFile(3));
  put("datew", textFile("05-29-2023"));
  open();
  ASSERT_TRUE(form1().Timer5.Enabled());
  select(kAlarmItem);
  act([&] { form2().scheduler.Text222222.setText("4"); });
  EXPECT_EQ(bytes("datew"), textFile("05-29-2024"));
  EXPECT_EQ(program.module1.AlarmDate, rt::Variant("05-29-2024"));
  EXPECT_EQ(hint(), "השעון יעורר ב: 05-29-20");
  EXPECT_TRUE(form1().Timer3.Enabled());
  EXPECT_FALSE(form1().Timer5.Enabled());
  EXPECT_EQ(bytes("y"), numberFile(1));
}

TEST_F(PanelTest, AStoredSingleDigitTimeSavesWhatTheBoxesHold) {
  open();
  select(kAlarmItem);
  act([&] { form2().scheduler.Text1111.setText("5"); });
  EXPECT_EQ(bytes("timew"), textFile("1:5:00"));
}

struct BarSave {
  const char* name;
  int item;
  QStringList written;
  const char* hint;  // nullptr: untouched
};

const BarSave kBarSaves[] = {
    {"alarm", kAlarmItem, {"datew", "y"}, "השעון יעורר ב: 07-10-20"},
    {"message", kMessageItem, {"mestime", "mesdate.dll"}, "דורלון יודיע ב: 07:31"},
    {"shutdown", kShutdownItem, {"ext.ini", "exd.ini"}, nullptr},
    {"run", kRunItem, {"programd"}, nullptr},
    {"clock", kClockItem, {}, nullptr},
    {"time report", kReportItem, {}, nullptr},
};

TEST(PanelDateBar, EachFeatureSavesWhatItsDateBarsSave) {
  for (const BarSave& save : kBarSaves) {
    SCOPED_TRACE(save.name);
    Panel run;
    for (const char* name : {"timew", "mestime", "ProgramT"}) run.put(name, textFile("07:31:00"));
    for (const char* name : {"datew", "mesdate.dll", "ProgramD", "exd.ini"})
      run.put(name, textFile("07-30-2026"));
    run.open();
    run.program.module1.ShutdownTime = "07:31:00";
    run.select(save.item);
    QString before = run.hint();
    run.watchWrites();
    run.act([&] { run.form2().scheduler.V3.step(1); });
    EXPECT_EQ(run.writes(), save.written);
    EXPECT_EQ(run.hint(), save.hint ? QString::fromUtf8(save.hint) : before);
  }
}

TEST_F(PanelTest, AMessageDateBarStoresTheTimeTooAndSwitchesTheReminderOn) {
  put("mestime", textFile("07:31:00"));
  put("mesdate.dll", textFile("07-30-2026"));
  open();
  ASSERT_FALSE(form1().TimerMes.Enabled());
  select(kMessageItem);
  act([&] { form2().scheduler.V5.step(1); });
  EXPECT_EQ(bytes("mestime"), textFile("07:31:00"));
  EXPECT_EQ(bytes("mesdate.dll"), textFile("07-30-2016"));
  EXPECT_EQ(program.module1.MessageDate, rt::Variant("07-30-2016"));
  EXPECT_TRUE(form1().TimerMes.Enabled());
}

TEST_F(PanelTest, WithoutAFeatureWithASaveTheBoxesAndBarsStoreNothing) {
  for (int item : {-1, int(kClockItem), int(kReportItem)}) {
    SCOPED_TRACE(item);
    open();
    if (item >= 0) select(item);
    watchWrites();
    act([&] { form2().scheduler.Text1111.setText("7"); });
    act([&] { form2().scheduler.Text222222.setText("7"); });
    act([&] { form2().scheduler.VScroll2.step(1); });
    act([&] { form2().scheduler.V4.step(1); });
    EXPECT_EQ(writes(), QStringList());
    act([&] { form2().Unload(); });
  }
}

TEST_F(PanelTest, TheLastTimeBarSavesTwiceAndItsOwnSaveComesLast) {
  put("mestime", textFile("07:30:00"));
  open();
  select(kMessageItem);
  watchWrites();
  act([&] { form2().scheduler.VScroll4.step(1); });
  EXPECT_EQ(form2().scheduler.Text1111.Text(), "1");
  EXPECT_EQ(writes(), QStringList({"mestime", "mestime"}));
  EXPECT_EQ(bytes("mestime"), textFile("07:31:00"));
  // Setting a box to what it holds starts nothing: only the bar's own save.
  watchWrites();
  act([&] { form2().scheduler.VScroll4.setValue(0); });
  act([&] { form2().scheduler.Text1111.setText("1"); });
  watchWrites();
  act([&] { form2().scheduler.VScroll4.setValue(1); });
  EXPECT_EQ(writes(), QStringList({"mestime"}));
}

TEST_F(PanelTest, ATimeBarPastNineShowsItsFirstDigit) {
  open();
  select(kAlarmItem);
  act([&] { form2().scheduler.VScroll1.setValue(12); });
  EXPECT_EQ(form2().scheduler.Text1.Text(), "1");
  EXPECT_EQ(bytes("timew"), textFile("1::00"));
}

TEST_F(PanelTest, AMonthOfTenToTwelveHoldsTheUnitsBarAtTwo) {
  open();
  select(kRunItem);
  act([&] { form2().scheduler.Text2.setText("0"); });
  act([&] { form2().scheduler.V2.setValue(5); });
  act([&] { form2().scheduler.Text2.setText("1"); });
  watchWrites();
  act([&] { form2().scheduler.V2.step(1); });
  EXPECT_EQ(form2().scheduler.V2.Max(), 2);
  EXPECT_EQ(form2().scheduler.V2.Value(), 2);
  EXPECT_EQ(form2().scheduler.Text22.Text(), "2");
  // The drop to 2 is a change of its own, saved before the click's save.
  EXPECT_EQ(writes(), QStringList({"programd", "programd"}));
  EXPECT_EQ(bytes("ProgramD"), textFile("12--20"));
}

TEST_F(PanelTest, TheTensBarMakesAMonthOfThirteenToEighteenTwelve) {
  open();
  for (auto [units, after] : {std::pair{"5", "2"}, std::pair{"9", "9"}}) {
    SCOPED_TRACE(units);
    act([&, units = units] { form2().scheduler.Text22.setText(units); });
    act([&] { form2().scheduler.V1.setValue(0); });
    act([&] { form2().scheduler.V1.step(1); });
    EXPECT_EQ(form2().scheduler.Text2.Text(), "1");
    EXPECT_EQ(form2().scheduler.Text22.Text(), after);
  }
}

TEST_F(PanelTest, NoNumberInTheMonthTensBoxLeavesAnyUnitsDigit) {
  open();
  for (const char* tens : {"", "x", "0"}) {
    SCOPED_TRACE(tens);
    act([&] { form2().scheduler.Text2.setText(tens); });
    act([&] { form2().scheduler.V2.setValue(8); });
    act([&] { form2().scheduler.V2.step(1); });
    EXPECT_EQ(form2().scheduler.V2.Max(), 9);
    EXPECT_EQ(form2().scheduler.V2.Value(), 9);
    act([&] { form2().scheduler.V2.step(1); });
    EXPECT_EQ(form2().scheduler.V2.Value(), 9) << "the arrow at the limit";
  }
}

TEST_F(PanelTest, TheClockSwitchWritesItsFileAndOpensOrClosesTheClock) {
  open();
  select(kClockItem);
  act([&] { form2().scheduler.Ch1.click(); });
  EXPECT_EQ(bytes("clock"), numberFile(1));
  EXPECT_TRUE(isShown<Dialog10>());
  act([&] { form2().scheduler.Ch1.click(); });
  EXPECT_EQ(bytes("clock"), numberFile(2));
  EXPECT_FALSE(program.form<Dialog10>().isLoaded());
}

TEST_F(PanelTest, SelectingTheClockFollowsItsStoredSwitch) {
  put("timew", textFile("07:30:45"));
  open();
  select(kAlarmItem);
  put("clock", numberFile(1));
  select(kClockItem);
  EXPECT_EQ(form2().scheduler.Ch1.Value(), 1);
  EXPECT_TRUE(isShown<Dialog10>());
  EXPECT_EQ(boxes().mid(0, 4), QStringList({"0", "7", "3", "0"})) << "the alarm's time stays";
  put("clock", numberFile(2));
  select(kClockItem);
  EXPECT_EQ(form2().scheduler.Ch1.Value(), 0);
  EXPECT_EQ(bytes("clock"), numberFile(2));
  EXPECT_EQ(boxes(), QStringList(10, QString()));
}

// A selection shows the stored switch; where that changes the check, the switch's
// own handling writes it back, as a click would.
TEST(PanelSwitchFill, TheCheckFollowsTheStoredSwitchAndAChangeIsWrittenBack) {
  struct Case {
    const char* name;
    int item;
    const char* file;
    QByteArray stored;
    int checkedBefore;
    int checkedAfter;
    QByteArray writtenBack;
  };
  const Case cases[] = {
      {"report off", kReportItem, "OnOff", numberFile(2), 1, 0, numberFile(2)},
      {"report on", kReportItem, "OnOff", numberFile(1), 0, 1, numberFile(1)},
      {"message 1", kMessageItem, "mesof.dll", numberFile(1), 1, 0, textFile("off")},
      {"message on", kMessageItem, "mesof.dll", textFile("on"), 0, 1, textFile("on")},
      // A stored text that reads as a number counts by its value.
      {"report quoted 2", kReportItem, "OnOff", textFile("2"), 1, 0, numberFile(2)},
      {"clock quoted 1", kClockItem, "clock", textFile("1"), 0, 1, numberFile(1)},
      {"clock quoted 2", kClockItem, "clock", textFile(" 2"), 1, 0, numberFile(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Panel run;
    run.open();
    run.act([&] { run.form2().scheduler.Ch1.setValue(c.checkedBefore); });
    run.put(c.file, c.stored);
    run.act([&] { run.form1().Timer2.setEnabled(true); });
    run.select(c.item);
    EXPECT_EQ(run.form2().scheduler.Ch1.Value(), c.checkedAfter);
    EXPECT_EQ(run.bytes(c.file), c.writtenBack);
    if (c.item == kReportItem) {
      EXPECT_EQ(run.form1().Timer2.Enabled(), c.checkedAfter == 1);
    }
  }
}

TEST_F(PanelTest, TheShutdownTimeShownIsTheOneInMemory) {
  open();
  program.module1.ShutdownTime = "21:45:00";
  put("ExT.ini", textFile("06:00:00"));
  select(kShutdownItem);
  EXPECT_EQ(boxes().mid(0, 4), QStringList({"2", "1", "4", "5"}));
}

TEST_F(PanelTest, TheTimeReportSwitchRunsTheReportTimers) {
  open();
  select(kReportItem);
  act([&] { form2().scheduler.Ch1.setValue(0); });
  act([&] { form2().scheduler.Ch1.click(); });
  EXPECT_TRUE(form1().Timer1.Enabled());
  EXPECT_TRUE(form1().Timer2.Enabled());
  EXPECT_EQ(bytes("OnOff"), numberFile(1));
  act([&] { form2().scheduler.Ch1.click(); });
  EXPECT_FALSE(form1().Timer2.Enabled());
  EXPECT_TRUE(form1().Timer1.Enabled()) << "the usage counter goes on";
  EXPECT_EQ(bytes("OnOff"), numberFile(2));
}

TEST_F(PanelTest, TheMessageSwitchShowsOnlyOnAndWritesOff) {
  open();
  select(kMessageItem);
  EXPECT_EQ(form2().scheduler.Ch1.Value(), 0) << "the installer's 1 is not on";
  act([&] { form2().scheduler.Ch1.click(); });
  EXPECT_EQ(bytes("mesof.dll"), textFile("on"));
  act([&] { form2().scheduler.Ch1.click(); });
  EXPECT_EQ(bytes("mesof.dll"), textFile("off"));
}

TEST_F(PanelTest, TheActionBoxWritesTheActionWithOrWithoutAFeature) {
  open();
  act([&] { form2().scheduler.C1.choose(1); });
  EXPECT_EQ(bytes("exit.sys"), numberFile(1));
  put("exit.sys", numberFile(2));
  select(kShutdownItem);
  EXPECT_EQ(form2().scheduler.C1.ListIndex(), 2);
}

TEST_F(PanelTest, AnActionStoredAsTextThatReadsAsANumberIsShown) {
  open();
  put("exit.sys", textFile("2"));
  select(kShutdownItem);
  EXPECT_EQ(form2().scheduler.C1.ListIndex(), 2);
}

TEST_F(PanelTest, AnUnreadableActionIsNotShownAsShutDown) {
  open();
  for (QByteArray stored : {QByteArray(), QByteArray("\r\n"), numberFile(5)}) {
    if (stored.isNull())
      harness.root.put(dataPath("exit.sys"), {});
    else
      put("exit.sys", stored);
    select(kShutdownItem);
    EXPECT_EQ(form2().scheduler.C1.ListIndex(), -1);
  }
}

TEST_F(PanelTest, TheAlarmsPickerStoresTheSoundAndAsksTheNote) {
  put("tisw", textFile("old note"));
  open();
  select(kAlarmItem);
  harness.prompter.answerFile("/music/ring.wav");
  harness.prompter.answerInput("wake up");
  act([&] { form2().scheduler.Command1.click(); });
  EXPECT_EQ(form2().scheduler.Text3.Text(), "/music/ring.wav");
  EXPECT_EQ(bytes("soundw"), textFile("/music/ring.wav"));
  EXPECT_EQ(program.module1.AlarmSound, rt::Variant("/music/ring.wav"));
  EXPECT_EQ(bytes("tisw"), textFile("wake up"));
  EXPECT_EQ(program.module1.AlarmNote, rt::Variant("wake up"));
  const auto& shown = harness.prompter.shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "שעון מעורר...");
  EXPECT_EQ(shown[1].text, "הקש הודעה:");
  EXPECT_EQ(shown[1].title, "הודעה");
}

TEST_F(PanelTest, CancellingThePickerOrTheNoteKeepsWhatWasStored) {
  put("soundw", textFile("/music/old.wav"));
  put("tisw", textFile("old note"));
  open();
  select(kAlarmItem);
  harness.prompter.answerFile(std::nullopt);
  harness.prompter.answerInput(std::nullopt);
  act([&] { form2().scheduler.Command1.click(); });
  EXPECT_EQ(bytes("soundw"), textFile("/music/old.wav"));
  EXPECT_EQ(bytes("tisw"), textFile("old note"));
  EXPECT_EQ(form2().scheduler.Text3.Text(), "/music/old.wav");
}

TEST_F(PanelTest, TheRunsPickerAndTypingStoreTheProgram) {
  open();
  select(kRunItem);
  harness.prompter.answerFile("/usr/bin/xterm");
  watchWrites();
  act([&] { form2().scheduler.Command1.click(); });
  EXPECT_EQ(bytes("Pr"), textFile("/usr/bin/xterm"));
  EXPECT_EQ(program.module1.RunPath, rt::Variant("/usr/bin/xterm"));
  EXPECT_EQ(writes(), QStringList({"pr", "pr"}));
  act([&] { form2().scheduler.Text3.setText("/usr/bin/true"); });
  EXPECT_EQ(bytes("Pr"), textFile("/usr/bin/true"));
}

// Typed in the panel, a quoted command line starts its program with its arguments, in this
// run and, from the stored file, after a restart. Start-up settles by 09:00:02.
TEST(PanelRunEntry, ATypedQuotedCommandLineStartsTheSameProgramInThisRunAndAfterARestart) {
  const QString typed = R"("C:\x y\p.sh" "a b")";
  auto startsTypedProgram = [](Resident& run) {
    run.harness.advance(8990);
    EXPECT_EQ(run.harness.desktop.started, QStringList{run.harness.root.native("C:\\x y\\p.sh")});
    EXPECT_EQ(run.harness.desktop.startedWith, std::vector<QStringList>{{"a b"}});
    EXPECT_TRUE(run.harness.prompter.shown().empty());
  };
  QByteArray stored;
  {
    SCOPED_TRACE("this run");
    Panel run;
    run.harness.root.put("C:\\x y\\p.sh", "program");
    run.open();
    run.select(kRunItem);
    run.act([&] { run.form2().scheduler.Text3.setText(typed); });
    run.program.module1.RunDate = kToday;
    run.program.module1.RunTime = "09:00:10";
    startsTypedProgram(run);
    stored = run.bytes("Pr");
  }
  SCOPED_TRACE("after a restart");
  Panel next;
  next.harness.root.put("C:\\x y\\p.sh", "program");
  next.put("Pr", stored);
  next.put("ProgramD", textFile(kToday.toUtf8()));
  next.put("ProgramT", textFile("09:00:10"));
  next.open();
  next.select(kRunItem);
  EXPECT_EQ(next.form2().scheduler.Text3.Text(), typed);
  startsTypedProgram(next);
}

TEST_F(PanelTest, ThePickerAndSwitchDoNothingForOtherFeatures) {
  open();
  for (int item : {int(kMessageItem), int(kClockItem), int(kReportItem), int(kShutdownItem)}) {
    SCOPED_TRACE(item);
    select(item);
    act([&] { form2().scheduler.Command1.click(); });
  }
  for (int item : {int(kAlarmItem), int(kShutdownItem), int(kRunItem)}) {
    SCOPED_TRACE(item);
    select(item);
    watchWrites();
    act([&] { form2().scheduler.Ch1.click(); });
    EXPECT_EQ(writes(), QStringList());
  }
  select(kAlarmItem);
  act([&] { form2().scheduler.Text3.setText("typed"); });
  EXPECT_EQ(bytes("Pr"), numberFile(1)) << "a typed sound path is not a program";
}

}  // namespace
}  // namespace doralune
