#include "main/schedule/shutdown_settings.h"

#include <QApplication>
#include <QMouseEvent>

#include "tests/main/folder_events.h"
#include "timer_window_fixture.h"

namespace doralune {
namespace {

class ShutdownSettingsTest : public ::testing::Test, public Resident {
 protected:
  ShutdownSettingsTest() {
    loadAndSettle();
    put("exit.sys", numberFile(1));
    put("ExT.ini", textFile("old time"));
    put("ExD.ini", textFile("old date"));
    act([&] { settings().Show(); });
    act([&] { settings().Text1.setText("22:00:00"); });
    act([&] { settings().Text2.setText("12-31-2026"); });
  }
  Dialog18& settings() { return program.form<Dialog18>(); }
  void click(rt::CommandButton& button) {
    act([&] { button.click(); });
  }
};

TEST(ShutdownSettingsLoad, OpensWithTheTimeAndDateNow) {
  Resident run;
  run.loadAndSettle();
  Dialog18& settings = run.program.form<Dialog18>();
  run.act([&] { settings.Show(); });
  EXPECT_EQ(settings.Text1.Text(), "09:00:02");
  EXPECT_EQ(settings.Text2.Text(), kToday);
  EXPECT_TRUE(settings.Command3.Enabled());
  EXPECT_EQ(settings.C1.ListIndex(), -1);
}

TEST_F(ShutdownSettingsTest, ApplyStoresTheActionTimeAndDateAndLeavesOnlyOk) {
  act([&] { settings().C1.choose(1); });
  FolderEvents events(harness.root.native("C:\\doralune"));
  click(settings().Command3);
  EXPECT_EQ(events.written(), QStringList({"exit.sys", "ext.ini", "exd.ini"}));
  EXPECT_EQ(bytes("exit.sys"), numberFile(1));
  EXPECT_EQ(bytes("ExT.ini"), textFile("22:00:00"));
  EXPECT_EQ(bytes("ExD.ini"), textFile("12-31-2026"));
  EXPECT_EQ(program.module1.ShutdownTime, rt::Variant("22:00:00"));
  EXPECT_EQ(program.module1.ShutdownDate, rt::Variant("12-31-2026"));
  EXPECT_FALSE(settings().Command3.Enabled());
  EXPECT_FALSE(settings().Command2.Enabled());
  EXPECT_TRUE(settings().isLoaded());

  act([&] { settings().C1.choose(0); });
  EXPECT_TRUE(settings().Command3.Enabled());
  EXPECT_FALSE(settings().Command2.Enabled());
  click(settings().Command3);
  click(settings().Command1);
  EXPECT_FALSE(settings().isLoaded());
  EXPECT_EQ(bytes("exit.sys"), numberFile(0));
}

TEST_F(ShutdownSettingsTest, OkWithoutApplyStoresOnlyTheAction) {
  act([&] { settings().C1.choose(2); });
  click(settings().Command1);
  EXPECT_FALSE(settings().isLoaded());
  EXPECT_EQ(bytes("exit.sys"), numberFile(2));
  EXPECT_EQ(bytes("ExT.ini"), textFile("old time"));
  EXPECT_EQ(bytes("ExD.ini"), textFile("old date"));
}

// Nothing is stored for the user without an action: not a log-off, not a restart.
TEST_F(ShutdownSettingsTest, OkOrApplyWithoutAnActionStoresNothingAndAsksForOne) {
  for (rt::CommandButton* button : {&settings().Command1, &settings().Command3}) {
    SCOPED_TRACE(button->name().toStdString());
    FolderEvents events(harness.root.native("C:\\doralune"));
    click(*button);
    EXPECT_EQ(events.written(), QStringList());
    EXPECT_TRUE(settings().isLoaded());
    EXPECT_TRUE(settings().Command3.Enabled());
    EXPECT_EQ(settings().window()->focusWidget(), settings().C1.widget());
  }
}

TEST_F(ShutdownSettingsTest, CloseStoresNothing) {
  act([&] { settings().C1.choose(0); });
  FolderEvents events(harness.root.native("C:\\doralune"));
  click(settings().Command2);
  EXPECT_FALSE(settings().isLoaded());
  EXPECT_EQ(events.written(), QStringList());
}

TEST_F(ShutdownSettingsTest, TheHintShowsOverOkAndTheTipsTellTheTimeAndDateNow) {
  EXPECT_FALSE(settings().Label1.Visible());
  QMouseEvent overOk(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
  QApplication::sendEvent(settings().Command1.widget(), &overOk);
  EXPECT_TRUE(settings().Label1.Visible());
  act([&] { settings().postMouseMove(0, 0, 60, 60); });
  EXPECT_FALSE(settings().Label1.Visible());
  harness.advance(1000);
  act([&] { settings().Text1.mouseMove(); });
  act([&] { settings().Text2.mouseMove(); });
  EXPECT_EQ(settings().Text1.ToolTipText(), "09:00:03");
  EXPECT_EQ(settings().Text2.ToolTipText(), kToday);
}

}  // namespace
}  // namespace doralune
