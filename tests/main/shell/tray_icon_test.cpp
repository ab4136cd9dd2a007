#include <QGuiApplication>
#include <QScreen>

#include "main/schedule/timer_window.h"
#include "tray_fixture.h"

namespace doralune {
namespace {

class TrayIcon : public TrayTest {
 protected:
  void click(int mouseMessage) { harness.desktop.clickTray(1, mouseMessage); }
  int popupsShown() const {
    int count = 0;
    for (const auto& shown : harness.prompter.shown())
      if (shown.kind == support::ScriptedPrompter::Kind::Popup) ++count;
    return count;
  }
};

TEST_F(TrayIcon, LoadAddsTheIconWithTheVersionTip) {
  start();
  ASSERT_EQ(harness.desktop.trayIcons.size(), 1u);
  const auto& shown = harness.desktop.trayIcons.at(1);
  EXPECT_EQ(shown.tip.toStdString(), "Doralune 5.0 Me");
  EXPECT_FALSE(shown.icon.isNull());

  const rt::NotifyIconData& record = program.module1.TrayIconData;
  EXPECT_EQ(record.cbSize, 88u);
  EXPECT_EQ(record.hWnd, &tray());
  EXPECT_EQ(record.uID, 1u);
  EXPECT_EQ(record.uFlags, 7u);
  EXPECT_EQ(record.uCallbackMessage, 0x200u);
  EXPECT_EQ(record.szTip, QByteArray("Doralune 5.0 Me\0", 16) + QByteArray(48, ' '));
}

TEST_F(TrayIcon, TheTrayWindowIsShownButLiesOnNoScreen) {
  start();
  ASSERT_TRUE(tray().isLoaded());
  EXPECT_TRUE(tray().Visible());
  QRect frame = tray().window()->frameGeometry();
  for (QScreen* screen : QGuiApplication::screens())
    EXPECT_FALSE(screen->geometry().intersects(frame));
}

TEST_F(TrayIcon, RightClickOpensTheMenuAndDismissingItDoesNothing) {
  start();
  pick("");
  ASSERT_EQ(popupsShown(), 1);
  EXPECT_EQ(harness.prompter.shown().back().text.toStdString(), "mpopupsys");
  EXPECT_TRUE(harness.desktop.started.isEmpty());
  EXPECT_FALSE(program.hasEnded());
}

TEST_F(TrayIcon, LeftClickAndDoubleClickRestoreAndShowTheWindowWithoutAMenu) {
  start();
  for (int message : {rt::Desktop::kLeftButtonUp, rt::Desktop::kLeftDoubleClick}) {
    SCOPED_TRACE(message);
    // Minimised, the window hides itself.
    program.dispatch([&] { tray().setWindowState(rt::WindowState::Minimized); });
    ASSERT_FALSE(tray().Visible());

    click(message);
    EXPECT_TRUE(tray().Visible());
    EXPECT_EQ(tray().windowState(), rt::WindowState::Normal);
  }
  EXPECT_EQ(popupsShown(), 0);
}

TEST_F(TrayIcon, OtherMouseMessagesDoNothing) {
  start();
  program.dispatch([&] { tray().Hide(); });
  for (int message : {0x200, 0x201, 0x204, 0x206, 0x207}) click(message);
  EXPECT_FALSE(tray().Visible());
  EXPECT_EQ(popupsShown(), 0);
}

TEST_F(TrayIcon, ClosedThroughItsWindowMenuTheWindowHidesAndTheIconKeepsWorking) {
  start();
  program.dispatch([&] { tray().ReportsTime.setChecked(false); });
  tray().window()->close();

  ASSERT_TRUE(tray().isLoaded());
  EXPECT_FALSE(tray().Visible());
  EXPECT_EQ(harness.desktop.trayIcons.size(), 1u);
  pick("");
  EXPECT_EQ(popupsShown(), 1);
  EXPECT_FALSE(tray().ReportsTime.Checked());
  EXPECT_FALSE(program.hasEnded());
}

TEST_F(TrayIcon, ExitAnsweredNoChangesNothing) {
  start();
  pick("Exit123", {rt::MsgResult::No});

  const auto& box = harness.prompter.shown().back();
  EXPECT_EQ(box.text.toStdString(), " Are you sure you want to quit Doralune ? ");
  EXPECT_EQ(box.title.toStdString(), "Quiting");
  EXPECT_EQ(box.icon, rt::MsgIcon::Question);
  EXPECT_EQ(box.buttons, rt::MsgButtons::YesNo);
  EXPECT_EQ(harness.desktop.trayIcons.size(), 1u);
  EXPECT_FALSE(harness.exit.ended);
}

TEST_F(TrayIcon, ExitAnsweredYesRemovesTheIconAndEndsWithoutWritingWorker) {
  start();
  pick("Exit123", {rt::MsgResult::Yes});

  EXPECT_TRUE(harness.desktop.trayIcons.empty());
  EXPECT_TRUE(harness.exit.ended);
  EXPECT_EQ(harness.exit.code, 0);
  EXPECT_EQ(dataBytes("Worker"), QByteArray("1\r\n"));
}

class TimeReportItem : public TrayTest {
 protected:
  Form1& timers() { return program.form<Form1>(); }
};

TEST_F(TimeReportItem, SwitchedOffAtStartUpOneClickSwitchesReportAndCounterOn) {
  putNumber("OnOff", 2);
  start();
  ASSERT_FALSE(tray().ReportsTime.Checked());
  ASSERT_FALSE(timers().Timer2.Enabled());
  program.dispatch([&] { timers().Timer1.setEnabled(false); });

  pick("ReportsTime");
  EXPECT_TRUE(tray().ReportsTime.Checked());
  EXPECT_TRUE(timers().Timer1.Enabled());
  EXPECT_TRUE(timers().Timer2.Enabled());
  EXPECT_EQ(dataBytes("OnOff"), QByteArray("1\r\n"));
}

TEST_F(TimeReportItem, ClickActsFromTheMarkEvenWhenAnotherSwitchChangedTheReport) {
  start();
  ASSERT_TRUE(tray().ReportsTime.Checked());

  // Another switch turns the report off without touching the mark.
  program.dispatch([&] { timers().Timer2.setEnabled(false); });
  putNumber("OnOff", 2);

  pick("ReportsTime");
  EXPECT_FALSE(tray().ReportsTime.Checked());
  EXPECT_FALSE(timers().Timer2.Enabled());
  EXPECT_TRUE(timers().Timer1.Enabled());  // the usage counter goes on
  EXPECT_EQ(dataBytes("OnOff"), QByteArray("2\r\n"));

  pick("ReportsTime");
  EXPECT_TRUE(tray().ReportsTime.Checked());
  EXPECT_TRUE(timers().Timer2.Enabled());
  EXPECT_EQ(dataBytes("OnOff"), QByteArray("1\r\n"));
}

}  // namespace

}  // namespace doralune
