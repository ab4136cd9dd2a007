#include "main/schedule/alarm_ringing.h"

#include <QFile>

#include "timer_window_fixture.h"

namespace doralune {
namespace {

// The ringing window opened by hand, with the alarm's time and note in the mirror.
class RingingTest : public ::testing::Test, public Resident {
 protected:
  RingingTest() {
    loadAndSettle();
    program.module1.AlarmTime = "07:30:00";
    program.module1.AlarmNote = "קום!";
  }
  Dialog11& ringing() { return program.form<Dialog11>(); }
  void openRinging() {
    act([&] { ringing().Show(); });
  }
  // Lets the typing timer tick n times; the first tick comes 400 ms after the opening.
  void ticks(int n, bool first) {
    for (int i = 0; i < n; ++i) {
      harness.advance(first && i == 0 ? 455 : 400);
    }
  }
  QStringList& sound() { return harness.sound.events; }
};

TEST_F(RingingTest, TheTimeIsTypedOutOneCharacterATickInACycleOfFifteen) {
  openRinging();
  EXPECT_FALSE(ringing().Label1.Visible());
  EXPECT_FALSE(ringing().Label2.Visible());
  const QString whole = QStringLiteral("השעה: 07:30:00");
  ASSERT_EQ(whole.size(), 14);
  for (int tick = 1; tick <= 16; ++tick) {
    SCOPED_TRACE(tick);
    ticks(1, tick == 1);
    EXPECT_EQ(ringing().Label1.Caption(), whole.left(tick == 16 ? 0 : tick - 1));
    EXPECT_EQ(ringing().Caption(), whole);
  }
  EXPECT_TRUE(ringing().Label1.Visible());
  EXPECT_EQ(ringing().Label2.Caption(), "קום!");
  EXPECT_TRUE(ringing().Label2.Visible());
}

TEST_F(RingingTest, TheTypingGoesOnWhereItStoppedAtTheNextOpening) {
  openRinging();
  ticks(5, true);
  act([&] { ringing().Command4.click(); });
  program.module1.AlarmTime = "08:00:00";
  openRinging();
  ticks(1, true);
  EXPECT_EQ(ringing().Label1.Caption(), "השעה:");
  EXPECT_EQ(ringing().Caption(), "השעה: 08:00:00");
}

TEST_F(RingingTest, TheButtonsStopReplayAndCloseAndClosingStopsTheSound) {
  harness.root.put("C:\\media\\ring.wav", "RIFF");
  put("soundw", textFile("C:\\media\\ring.wav"));
  openRinging();
  const QString path = harness.root.native("C:\\media\\ring.wav");
  EXPECT_EQ(sound(), QStringList({"load " + path, "play"}));
  act([&] { ringing().Command1.click(); });
  act([&] { ringing().Command3.click(); });
  EXPECT_EQ(sound().mid(2), QStringList({"stop", "play"}));
  act([&] { ringing().Command4.click(); });
  EXPECT_FALSE(ringing().isLoaded());
  EXPECT_EQ(harness.sound.held, 0);

  sound().clear();
  openRinging();
  act([&] { ringing().window()->close(); });
  EXPECT_FALSE(ringing().isLoaded());
  EXPECT_EQ(sound().last(), "stop");
  EXPECT_EQ(harness.sound.held, 0);
}

TEST(RingingSound, OnlyAWindowsOrAbsolutePathOfAnExistingFileIsPlayed) {
  struct Case {
    const char* name;
    QByteArray soundw;  // null: no file
    bool plays;
  };
  const Case cases[] = {
      {"a Windows path", textFile("c:\\MEDIA\\ring.wav"), true},
      {"an absolute path", QByteArray(), true},
      {"the installer's 1", numberFile(1), false},
      {"a relative path", textFile("media\\ring.wav"), false},
      {"a file that is gone", textFile("C:\\media\\gone.wav"), false},
      {"an empty line", QByteArray("\r\n"), false},
      {"no soundw", QByteArray(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Resident run;
    run.loadAndSettle();
    run.harness.root.put("C:\\media\\ring.wav", "RIFF");
    QString native = run.harness.root.native("C:\\media\\ring.wav");
    if (!c.soundw.isNull())
      run.put("soundw", c.soundw);
    else if (c.plays)
      run.put("soundw", textFile(native.toUtf8()));
    else
      QFile::remove(run.harness.root.native(dataPath("soundw")));
    run.act([&] { run.program.form<Dialog11>().Show(); });
    EXPECT_TRUE(run.isShown<Dialog11>());
    EXPECT_EQ(run.harness.sound.events,
              c.plays ? QStringList({"load " + native, "play"}) : QStringList());
    EXPECT_TRUE(run.harness.prompter.shown().empty());
  }
}

}  // namespace
}  // namespace doralune
