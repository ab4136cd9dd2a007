#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <map>

#include "main/schedule/time_report_popup.h"
#include "main/shell/splash_window.h"
#include "tests/main/folder_events.h"
#include "timer_window_fixture.h"

namespace doralune {
namespace {

// The files the program requires at start-up, in the order it must test them.
const QStringList kRequired = {
    "mes.dll",   "start.ini",   "ext.ini",  "exd.ini", "rtl.inf", "Brickola.exe",
    "mesof.dll", "mesdate.dll", "d",        "clock",   "age",     "a",
    "f",         "email",       "days",     "datew",   "last",    "install1",
    "hours",     "first",       "onoff",    "min",     "mestime", "mesdate",
    "sec",       "programt",    "programd", "pr",      "timew",   "t",
    "soundw",    "exit.sys",    "y",        "worker",  "tisw",    "tip.sys"};

QStringList lowerCase(QStringList names) {
  for (QString& name : names) name = name.toLower();
  return names;
}

// Every file under the root with its bytes.
std::map<QString, QByteArray> snapshot(const QString& root) {
  std::map<QString, QByteArray> files;
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    if (file.open(QIODevice::ReadOnly)) files[file.fileName()] = file.readAll();
  }
  return files;
}

TEST(Form1PresenceCheck, EachMissingFileEndsTheProgramWithItsOwnMessageAndNothingElse) {
  ASSERT_EQ(kRequired.size(), 36);
  for (int missing = 0; missing < kRequired.size(); ++missing) {
    const QString& name = kRequired[missing];
    SCOPED_TRACE(name.toStdString());
    support::Harness harness;
    support::installDataFolder(harness.root);
    ASSERT_TRUE(QFile::remove(harness.root.native(dataPath(name))));
    Doralune program;
    program.module1.TimeReportStep = 7;
    harness.prompter.answer(rt::MsgResult::OK);
    auto before = snapshot(harness.root.root());
    FolderEvents events(harness.root.native("C:\\doralune"));

    program.dispatch([&] { program.form<Form1>().Load(); });
    QStringList opened = events.opened();

    ASSERT_EQ(harness.prompter.shown().size(), 1u);
    const auto& box = harness.prompter.shown().front();
    EXPECT_EQ(box.text, "The file: '" + name + "' does not Exists");
    EXPECT_EQ(box.title, "File Does Not Exist");
    EXPECT_EQ(box.icon, rt::MsgIcon::Critical);
    EXPECT_EQ(box.buttons, rt::MsgButtons::OK);
    EXPECT_TRUE(harness.exit.ended);
    EXPECT_TRUE(snapshot(harness.root.root()) == before) << "a file was written";
    EXPECT_EQ(opened, lowerCase(kRequired.mid(0, missing))) << "tested out of order";
    EXPECT_FALSE(program.form<Dialog2>().isLoaded());
    EXPECT_EQ(int(program.module1.TimeReportStep), 7);
  }
}

TEST(Form1PresenceCheck, TheInstallDriveFileIsNotRequired) {
  support::Harness harness;
  support::installDataFolder(harness.root);
  QFile::remove(harness.root.native("C:\\drive.sys"));
  harness.root.put(dataPath("f"), numberFile(2));
  Doralune program;
  program.dispatch([&] { program.form<Form1>().Load(); });
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_EQ(int(program.module1.TimeReportStep), 20);
  EXPECT_EQ(harness.root.bytes(dataPath("d")), textFile(kToday.toLatin1()));
}

TEST_F(Form1Test, LoadTestsEveryFileInOrderThenReadsTheAlarmTimeAndShowsTheSplash) {
  put("timew", textFile("07:30:00"));
  program.module1.TimeReportStep = 59;
  FolderEvents events(harness.root.native("C:\\doralune"));
  load();
  QStringList opened = events.opened();
  ASSERT_GE(opened.size(), 37);
  EXPECT_EQ(opened.mid(0, 36), lowerCase(kRequired));
  EXPECT_EQ(opened[36], "timew");
  EXPECT_EQ(program.module1.AlarmTime, rt::Variant("07:30:00"));
  EXPECT_TRUE(isShown<Dialog2>());
  EXPECT_EQ(int(program.module1.TimeReportStep), 20);
  EXPECT_TRUE(form1().isLoaded());
  EXPECT_FALSE(form1().Visible());
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_TRUE(harness.prompter.shown().empty());
}

TEST_F(Form1Test, FirstStartAfterInstallationIsANewDay) {
  put("min", numberFile(17));
  put("sec", numberFile(5));
  load();
  EXPECT_EQ(bytes("d"), textFile(kToday.toLatin1()));
  EXPECT_EQ(program.module1.LastUseDate, rt::Variant(kToday));
  EXPECT_EQ(counters(), std::vector<int>({0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(bytes("min"), numberFile(17)) << "the counter files wait for the first tick";
  EXPECT_EQ(program.module1.ShutdownTime, rt::Variant(int16_t(1)));
  EXPECT_EQ(program.module1.ShutdownDate, rt::Variant(int16_t(1)));
}

TEST_F(Form1Test, ANewDayResetsTheCountersWhateverTheirFilesHold) {
  put("d", textFile("12-26-2026"));
  put("min", numberFile(17));
  put("sec", numberFile(5));
  put("hours", numberFile(2));
  put("days", numberFile(3));
  load();
  EXPECT_EQ(bytes("d"), textFile(kToday.toLatin1()));
  EXPECT_EQ(counters(), std::vector<int>({0, 0, 0, 0, 0, 0}));
}

TEST_F(Form1Test, ASecondStartTheSameDayGoesOnFromTheCounterFiles) {
  put("d", textFile(kToday.toLatin1()));
  put("min", numberFile(17));
  put("sec", numberFile(5));
  put("hours", numberFile(2));
  put("days", numberFile(3));
  put("ext.ini", textFile("23:00:00"));
  put("exd.ini", textFile("12-31-2026"));
  FolderEvents events(harness.root.native("C:\\doralune"));
  load();
  EXPECT_EQ(counters(), std::vector<int>({17, 5, 2, 3, 0, 0}));
  EXPECT_EQ(program.module1.StoredHours, rt::Variant(int16_t(2)));
  EXPECT_EQ(program.module1.StoredDays, rt::Variant(int16_t(3)));
  EXPECT_EQ(program.module1.ShutdownTime, rt::Variant("23:00:00"));
  EXPECT_EQ(program.module1.ShutdownDate, rt::Variant("12-31-2026"));
  EXPECT_TRUE(events.written().empty()) << "d is written on a new day only";
  QStringList opened = events.opened();
  EXPECT_EQ(opened.mid(opened.size() - 7),
            QStringList({"d", "ext.ini", "exd.ini", "min", "sec", "hours", "days"}));
}

// A value that is no count, or one that a counter could never reach, starts that
// counter at 0; the others load, and the program goes on quietly.
TEST(Form1Counters, AStoredCountThatIsNoUsableCountStartsAtZero) {
  struct Case {
    const char* what;
    QByteArray stored;
    int counted;
  } cases[] = {
      {"text", textFile("abc"), 0},
      {"digits as text", textFile("12"), 12},
      {"empty line", "\r\n", 0},
      {"zero-length file", "", 0},
      {"above the carry limit", numberFile(75), 0},
      {"the last count before the carry", numberFile(59), 59},
      {"above the 16-bit range", numberFile(40000), 0},
      {"negative", numberFile(-3), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::Harness harness;
    support::installDataFolder(harness.root);
    auto put = [&](const QString& name, const QByteArray& bytes) {
      harness.root.put(dataPath(name), bytes);
    };
    put("f", numberFile(2));
    put("d", textFile(kToday.toLatin1()));
    put("min", c.stored);
    put("sec", numberFile(5));
    put("hours", numberFile(2));
    put("days", numberFile(30));
    Doralune program;
    program.dispatch([&] { program.form<Form1>().Load(); });
    Form1& form1 = program.form<Form1>();
    EXPECT_EQ(int(form1.UsageSeconds), c.counted);
    EXPECT_EQ(int(form1.UsageMinutes), 5);
    EXPECT_EQ(int(form1.UsageHours), 2);
    EXPECT_EQ(int(form1.UsageDays), 30);
    harness.advance(3000 + support::kSystemTickMs);
    EXPECT_EQ(int(form1.UsageSeconds), (c.counted + 3) % 60);
    EXPECT_FALSE(harness.exit.ended);
    EXPECT_TRUE(harness.prompter.shown().empty());
  }
}

TEST_F(Form1Test, HoursAndDaysBeyondTheirCarryLimitStartAtZero) {
  put("d", textFile(kToday.toLatin1()));
  put("hours", numberFile(24));
  put("days", numberFile(31));
  load();
  EXPECT_EQ(counters(), std::vector<int>({1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(program.module1.StoredHours, rt::Variant(int16_t(24)));
}

TEST_F(Form1Test, TheHiddenButtonsShowTheTimeReportAndHideTheWindow) {
  loadAndSettle();
  act([&] { form1().Show(); });
  ASSERT_TRUE(form1().Visible());
  act([&] { form1().Command2.click(); });
  EXPECT_FALSE(form1().Visible());
  EXPECT_TRUE(form1().isLoaded());
  act([&] { form1().Command1.click(); });
  EXPECT_TRUE(isShown<Dialog>());
  EXPECT_EQ(form1().Label1.Caption(), "") << "the report's load blanks the usage labels";
}

}  // namespace

}  // namespace doralune
