#include <QDir>

#include "main/schedule/time_report_popup.h"
#include "tests/main/folder_events.h"
#include "timer_window_fixture.h"

namespace doralune {
namespace {

class Form1Usage : public Form1Test {
 protected:
  // Sets the counters as a window would find them, between two ticks.
  void setCounters(int seconds, int minutes, int hours = 0, int days = 0, int months = 0) {
    Form1& f = form1();
    f.UsageSeconds = seconds;
    f.UsageMinutes = minutes;
    f.UsageHours = hours;
    f.UsageDays = days;
    f.UsageMonths = months;
  }
  QStringList labels() {
    Form1& f = form1();
    return {f.Label1.Caption(), f.Label2.Caption(), f.Label3.Caption(),
            f.Label4.Caption(), f.Label5.Caption(), f.Label6.Caption()};
  }
  // The four usage files as numbers: seconds, minutes, hours, days.
  std::vector<QByteArray> usageFiles() {
    return {bytes("min"), bytes("sec"), bytes("hours"), bytes("days")};
  }
  void tick() { harness.advance(1000); }
};

TEST_F(Form1Usage, OneTickShowsTheOldCountsThenCountsAndCarries) {
  struct Case {
    const char* what;
    std::vector<int> before, after;
  } cases[] = {
      {"a plain second", {7, 20, 1, 0, 0, 0}, {8, 20, 1, 0, 0, 0}},
      {"seconds into minutes", {59, 10, 1, 0, 0, 0}, {0, 11, 1, 0, 0, 0}},
      {"59:59 into the hour", {59, 59, 1, 0, 0, 0}, {0, 0, 2, 0, 0, 0}},
      {"no carry above the limit", {75, 59, 0, 0, 0, 0}, {76, 59, 0, 0, 0, 0}},
      {"through every unit", {59, 59, 23, 30, 11, 0}, {0, 0, 0, 0, 0, 1}},
  };
  loadAndSettle();
  harness.advance(support::kSystemTickMs);  // past the second's firing due at the settling's end
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setCounters(c.before[0], c.before[1], c.before[2], c.before[3], c.before[4]);
    form1().UsageYears = c.before[5];
    tick();
    QStringList shown;
    for (int count : c.before) shown << QString::number(count);
    EXPECT_EQ(labels(), shown);
    EXPECT_EQ(counters(), c.after);
    EXPECT_EQ(form1().Caption(), QString::number(c.after[0]));
    EXPECT_EQ(usageFiles(),
              std::vector<QByteArray>({numberFile(c.after[0]), numberFile(c.after[1]),
                                       numberFile(c.after[2]), numberFile(c.after[3])}));
  }
  tick();
  EXPECT_EQ(labels(), QStringList({"0", "0", "0", "0", "0", "1"}));
  EXPECT_FALSE(harness.exit.ended);
}

TEST_F(Form1Usage, TheFourFilesAreRewrittenEverySecondInTheirOrder) {
  load();
  harness.advance(support::kSystemTickMs);  // each second's firing comes on the tick after it
  FolderEvents events(harness.root.native("C:\\doralune"));
  tick();
  EXPECT_EQ(events.written(), QStringList({"min", "sec", "hours", "days"}));
  events.clear();
  harness.advance(2000);
  EXPECT_EQ(events.written(),
            QStringList({"min", "sec", "hours", "days", "min", "sec", "hours", "days"}));
  EXPECT_EQ(bytes("min"), numberFile(3));
  QStringList onDisk = QDir(harness.root.native("C:\\doralune")).entryList();
  EXPECT_TRUE(onDisk.contains("hours") && !onDisk.contains("Hours")) << "Hours is hours";
}

TEST_F(Form1Usage, AFileThatCannotBeWrittenIsSkippedForThatSecondAndCountingGoesOn) {
  put("d", textFile(kToday.toLatin1()));
  put("min", numberFile(10));
  put("sec", numberFile(4));
  load();
  QString sec = harness.root.native(dataPath("sec"));
  ASSERT_TRUE(QFile::remove(sec));
  harness.root.makeFolder(dataPath("sec"));  // a folder where the file should be
  harness.advance(support::kSystemTickMs);
  FolderEvents events(harness.root.native("C:\\doralune"));
  tick();
  EXPECT_EQ(events.written(), QStringList({"min", "hours", "days"}));
  EXPECT_EQ(bytes("min"), numberFile(11));
  tick();
  EXPECT_EQ(bytes("min"), numberFile(12));
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_TRUE(harness.prompter.shown().empty());

  ASSERT_TRUE(QDir(sec).removeRecursively());
  tick();
  EXPECT_EQ(bytes("sec"), numberFile(4));
  EXPECT_EQ(bytes("min"), numberFile(13));
}

TEST_F(Form1Usage, TheLabelsMirrorTheAlarmAndTellWhenTheTimeReportIsOff) {
  loadAndSettle();
  program.module1.AlarmTime = "07:30:00";
  program.module1.AlarmDate = "*";
  EXPECT_EQ(form1().label8.Caption(), "date");
  tick();
  EXPECT_EQ(form1().Text1.Text(), "*");
  EXPECT_EQ(form1().Text2.Text(), "07:30:00");
  EXPECT_EQ(form1().label8.Caption(), "date");
  EXPECT_EQ(form1().label9.Caption(), "07:30:00");

  act([&] { form1().Timer2.setEnabled(false); });
  tick();
  EXPECT_EQ(form1().label8.Caption(), "Timer2.Enabled=False");
  act([&] { form1().Timer2.setEnabled(true); });
  tick();
  EXPECT_EQ(form1().label8.Caption(), "Timer2.Enabled=False");
}

// The report opens at usage minutes 20, 40 and 59 in turn, once for each minute.
TEST_F(Form1Usage, TheTimeReportOpensAtMinutes20And40And59InTurn) {
  loadAndSettle();
  auto closeReport = [&] {
    act([&] {
      program.form<Dialog>().Unload();
      form1().Timer2.setEnabled(true);  // what the report does when it closes
    });
  };
  // Minute 40 comes first, while the report waits for 20: nothing opens.
  setCounters(0, 40);
  harness.advance(1500);
  EXPECT_FALSE(program.form<Dialog>().isLoaded());

  for (int minute : {20, 40, 59, 20}) {
    SCOPED_TRACE(minute);
    setCounters(59, minute - 1);
    tick();  // counts into the minute; the label still shows the one before
    EXPECT_FALSE(program.form<Dialog>().isLoaded());
    harness.advance(1500);  // the label shows the minute
    EXPECT_TRUE(isShown<Dialog>());
    EXPECT_FALSE(form1().Timer2.Enabled());
    closeReport();
    harness.advance(20000);  // the rest of the minute, the report switched on again
    EXPECT_EQ(form1().Label2.Caption(), QString::number(minute));
    EXPECT_FALSE(program.form<Dialog>().isLoaded()) << "opened twice in one minute";
  }
  EXPECT_EQ(int(program.module1.TimeReportStep), 40);
}

}  // namespace

}  // namespace doralune
