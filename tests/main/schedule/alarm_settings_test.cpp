#include "main/schedule/alarm_settings.h"

#include "tests/main/folder_events.h"
#include "timer_window_fixture.h"

namespace doralune {
namespace {

const QString kDailyNotice = QStringLiteral(
    "אם ברצונך להתעורר ללא תאריך - כלומר, תתעורר כל יום באותה שעה ללא תאריך ספציפי- הקלד "
    "בתאריך: *");

class AlarmSettingsTest : public ::testing::Test, public Resident {
 protected:
  AlarmSettingsTest() { loadAndSettle(); }
  Dialog12& settings() { return program.form<Dialog12>(); }
  void openSettings() {
    harness.prompter.answer(rt::MsgResult::OK);
    act([&] { settings().Show(); });
  }
};

TEST_F(AlarmSettingsTest, OpensWithTheNoticeTheTimeNowAndTheStoredNoteAndSound) {
  program.module1.AlarmNote = "note";
  program.module1.AlarmSound = "/music/ring.wav";
  openSettings();
  const auto& shown = harness.prompter.shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, kDailyNotice);
  EXPECT_EQ(shown[0].title, "Doralune");
  EXPECT_EQ(shown[0].icon, rt::MsgIcon::None);
  EXPECT_EQ(settings().Text1.Text(), "09:00:02");
  EXPECT_EQ(settings().Text2.Text(), kToday);
  EXPECT_EQ(settings().Text3.Text(), "note");
  EXPECT_EQ(settings().Text4.Text(), "/music/ring.wav");
}

struct Save {
  const char* date;
  int mode;
  bool dated;  // Timer3 on, Timer5 off; else the other way round
};

TEST(AlarmSettingsSave, EveryDayOrOnADateWritesTheFilesInOrderAndRunsOneAlarmTimer) {
  for (const Save& save : {Save{"*", 3, false}, Save{"05-29-2027", 1, true}, Save{"", 1, true}}) {
    SCOPED_TRACE(save.date);
    Resident run;
    run.loadAndSettle();
    Form1& timers = run.form1();
    run.act([&] { timers.Timer3.setEnabled(!save.dated); });
    run.act([&] { timers.Timer5.setEnabled(save.dated); });
    Dialog12& settings = run.program.form<Dialog12>();
    run.harness.prompter.answer(rt::MsgResult::OK);
    run.act([&] { settings.Show(); });
    run.program.module1.AlarmSound = "/music/ring.wav";
    run.act([&] { settings.Text4.setText("/music/ring.wav"); });
    run.act([&] { settings.Text1.setText("06:45:00"); });
    run.act([&] { settings.Text2.setText(save.date); });
    run.act([&] { settings.Text3.setText("wake"); });
    FolderEvents events(run.harness.root.native("C:\\doralune"));
    run.act([&] { settings.Command2.click(); });

    EXPECT_EQ(events.written(), QStringList({"y", "timew", "datew", "tisw", "soundw"}));
    EXPECT_EQ(run.bytes("y"), numberFile(save.mode));
    EXPECT_EQ(run.bytes("timew"), textFile("06:45:00"));
    EXPECT_EQ(run.bytes("datew"), textFile(save.date));
    EXPECT_EQ(run.bytes("tisw"), textFile("wake"));
    EXPECT_EQ(run.bytes("soundw"), textFile("/music/ring.wav"));
    EXPECT_EQ(run.program.module1.AlarmTime, rt::Variant("06:45:00"));
    EXPECT_EQ(run.program.module1.AlarmDate, rt::Variant(save.date));
    EXPECT_EQ(run.program.module1.AlarmNote, rt::Variant("wake"));
    EXPECT_EQ(timers.Timer3.Enabled(), save.dated);
    EXPECT_EQ(timers.Timer5.Enabled(), !save.dated);
    EXPECT_FALSE(settings.isLoaded());
  }
}

TEST_F(AlarmSettingsTest, SavingWithoutASoundWarnsAndSavesAllTheSame) {
  program.module1.AlarmSound = rt::Variant();
  openSettings();
  harness.prompter.answer(rt::MsgResult::OK);
  act([&] { settings().Command2.click(); });
  const auto& shown = harness.prompter.shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].text, "עליך לחזור על כל ההגדרות מחדש מפני שלא בחרת צלצול!");
  EXPECT_EQ(shown[1].icon, rt::MsgIcon::Critical);
  EXPECT_EQ(bytes("y"), numberFile(1));
  EXPECT_EQ(bytes("timew"), textFile("09:00:02"));
}

TEST_F(AlarmSettingsTest, CancelTurnsTheAlarmOffUntilItIsSavedAgain) {
  act([&] { form1().Timer3.setEnabled(true); });
  act([&] { form1().Timer5.setEnabled(true); });
  put("timew", textFile("07:00:00"));
  openSettings();
  harness.prompter.answer(rt::MsgResult::OK);
  act([&] { settings().Command3.click(); });
  const auto& shown = harness.prompter.shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].text, "השעון המעורר בוטל- כנס לתפריט כדי לכוונו במחדש!");
  EXPECT_EQ(shown[1].icon, rt::MsgIcon::Critical);
  EXPECT_EQ(bytes("y"), numberFile(2));
  EXPECT_EQ(bytes("timew"), textFile("07:00:00"));
  EXPECT_FALSE(form1().Timer3.Enabled());
  EXPECT_FALSE(form1().Timer5.Enabled());
  EXPECT_FALSE(settings().isLoaded());
}

TEST_F(AlarmSettingsTest, ThePickerSetsTheSoundAndACancelledOneKeepsIt) {
  openSettings();
  harness.prompter.answerFile("/music/one.wav");
  act([&] { settings().Command1.click(); });
  EXPECT_EQ(settings().Text4.Text(), "/music/one.wav");
  EXPECT_EQ(program.module1.AlarmSound, rt::Variant("/music/one.wav"));
  EXPECT_EQ(bytes("soundw"), numberFile(1)) << "nothing is written before the save";
  harness.prompter.answerFile(std::nullopt);
  act([&] { settings().Command1.click(); });
  EXPECT_EQ(program.module1.AlarmSound, rt::Variant("/music/one.wav"));
  EXPECT_EQ(harness.prompter.shown().back().text, "...חיפוש צלצול");
}

}  // namespace
}  // namespace doralune
