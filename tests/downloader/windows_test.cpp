#include <QApplication>
#include <QImage>
#include <QWindow>

#include "downloader/about_window.h"
#include "downloader/window_helpers.h"
#include "engine_fixture.h"
#include "tests/support/qt_printers.h"

namespace downloader {
namespace {

const QColor kBlue(0, 0, 192);

TEST_F(EngineTest, ProgressBarGrowsFromTheLeftOverTheCentredPercent) {
  rt::PictureBox& box = window().Picture1;
  const struct { int percent; } cases[] = {{0}, {57}, {100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    DrawProgress(box, c.percent);
    const QImage& image = box.image();
    const int barEnd = image.width() * c.percent / 100;
    // Outside the text, every column is bar or background.
    for (int x : {0, barEnd - 2, barEnd + 1, image.width() - 1}) {
      if (x < 0 || x >= image.width()) continue;
      EXPECT_EQ(QColor(image.pixel(x, 1)), x < barEnd ? kBlue : QColor(Qt::white)) << "x " << x;
    }
    // The text shows in the middle: blue on white, white on blue.
    bool blueText = false, whiteText = false;
    for (int y = 2; y < image.height() - 2; ++y) {
      for (int x = image.width() * 2 / 5; x < image.width() * 3 / 5; ++x) {
        const QColor pixel(image.pixel(x, y));
        // Glyph edges are smoothed: judge by the red channel.
        if (x >= barEnd && pixel.red() < 128) blueText = true;
        if (x < barEnd && pixel.red() >= 128) whiteText = true;
      }
    }
    EXPECT_EQ(blueText, c.percent < 60);
    EXPECT_EQ(whiteText, c.percent > 0);
  }
}

TEST_F(EngineTest, FirstFocusAndCaptions) {
  QApplication::setActiveWindow(window().window());
  EXPECT_EQ(window().Caption(), "Doralune Dowloader");
  EXPECT_EQ(window().window()->focusWidget(), window().Text1.widget());
  window().Text1.setText("http://H/f.zip");
  window().Command1.click();
  frmSave& save = program.form<frmSave>();
  EXPECT_EQ(save.Caption(), "הורד קובץ אל...");
  EXPECT_EQ(save.window()->focusWidget(), save.Drive1.widget());
  harness.root.put("C:\\f.zip", "x");
  save.Command3.click();
  frmExist& exist = program.form<frmExist>();
  EXPECT_EQ(exist.Caption(), "הקובץ נמצא");
  EXPECT_EQ(exist.window()->focusWidget(), exist.Command1.widget());
  exist.Command3.click();  // cancel closes both, opens nothing
  EXPECT_FALSE(exist.isLoaded());
  EXPECT_FALSE(save.isLoaded());
  EXPECT_TRUE(harness.sockets.peers.empty());
}

TEST_F(EngineTest, AboutShowsTheCompactBoxWithItsTitleAndVersion) {
  harness.root.put("C:\\doralune\\first", "\"Anna\"\r\n");
  harness.root.put("C:\\doralune\\last", "\"Levi\"\r\n");
  window().mnuAbout.choose();
  auto& about = program.form<DownloaderAbout>();
  ASSERT_TRUE(about.Visible());
  EXPECT_EQ(about.Caption(), "About Doralune");
  EXPECT_EQ(about.lblTitle.Caption(), "Doralune Downloader");
  EXPECT_EQ(about.Vers.Caption(), "Version 1.1 (Me)");
  EXPECT_EQ(about.Text1.Text(), "Anna Levi");
}

TEST_F(EngineTest, TheFileExistsWindowStaysAboveTheSaveToWindow) {
  harness.root.put("C:\\f.zip", "x");
  window().Text1.setText("http://H/f.zip");
  window().Command1.click();
  frmSave& save = program.form<frmSave>();
  save.Command3.click();
  frmExist& exist = program.form<frmExist>();
  ASSERT_TRUE(exist.window()->windowHandle());
  EXPECT_EQ(exist.window()->windowHandle()->transientParent(), save.window()->windowHandle());
  EXPECT_TRUE(save.window()->isVisible());
}

TEST_F(EngineTest, SaveToProposesTheNameInTheChosenFolder) {
  harness.root.makeFolder("C:\\Downloads");
  harness.root.put("C:\\Downloads\\old.txt", "x");
  harness.root.put("C:\\Downloads\\.hidden", "x");
  harness.root.makeFolder("D:\\");
  window().Text1.setText("http://H/dir/setup.exe");
  window().Command1.click();
  frmSave& save = program.form<frmSave>();
  EXPECT_EQ(save.FilePath.Text(), "C:\\setup.exe");

  save.Dir1.setPath("C:\\Downloads");
  EXPECT_EQ(save.FilePath.Text(), "C:\\Downloads\\setup.exe");
  EXPECT_EQ(save.File1.ListCount(), 1);
  save.File1.choose(0);
  EXPECT_EQ(save.FilePath.Text(), "C:\\Downloads\\old.txt");

  save.Drive1.setDrive("d:");
  EXPECT_EQ(save.Dir1.Path(), "D:\\");
  EXPECT_EQ(save.FilePath.Text(), "D:\\setup.exe");

  save.Command1.click();  // cancel
  EXPECT_FALSE(save.isLoaded());
  EXPECT_TRUE(harness.sockets.peers.empty());
}

TEST_F(EngineTest, ANameThatWouldLeaveTheFolderIsNotProposed) {
  const struct {
    const char* url;
    const char* proposed;
  } cases[] = {{"http://H/a/..", "C:\\"}, {"http://H/a/", "C:\\"}, {"http://H/c:x*y", "C:\\c_x_y"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    window().Text1.setText(c.url);
    window().Command1.click();
    EXPECT_EQ(program.form<frmSave>().FilePath.Text(), QString::fromUtf8(c.proposed));
    program.form<frmSave>().Command1.click();
  }
}

TEST_F(EngineTest, ClosingTheWindowClosesTheSaveWindowsAndTheConnection) {
  download("http://H/f.zip");
  support::ScriptedSockets::Peer& open = peer();
  window().Text1.setText("http://H/g.zip");
  window().Command1.click();
  window().exit.choose();
  EXPECT_FALSE(program.form<frmSave>().isLoaded());
  EXPECT_TRUE(open.aborted);
  EXPECT_FALSE(program.anyFormLoaded());
}

TEST_F(EngineTest, OnlinePageGrowsTheWindowOfflineCutsItBelowTheButtons) {
  harness.advance(1000);
  EXPECT_EQ(window().Height(), 3150);
  const int buttonsBottom = window().Command1.Top() + window().Command1.Height();
  const int clientBottom = rt::toTwips(window().window()->clientArea()->height());
  EXPECT_LE(buttonsBottom, clientBottom);
  EXPECT_LT(clientBottom, window().Frame2.Top());

  harness.registry.setDword(rt::reg::LocalMachine,
                            "System\\CurrentControlSet\\Services\\RemoteAccess",
                            "Remote Connection", 1);
  harness.advance(1000);
  EXPECT_EQ(window().Height(), 5880);
  EXPECT_EQ(window().Wb1.LocationURL(), "c:\\1.html");
  EXPECT_FALSE(window().Timer1.Enabled());
}

TEST_F(EngineTest, ElapsedClockRunsThroughTheHour) {
  m().ElapsedMinutes = 59;
  m().ElapsedSeconds = 58;
  download("http://H/f.zip");
  acceptRequest();
  peer().deliver(okHeader(10) + "1");
  tick();
  EXPECT_EQ(window().lblElapsed.Caption(), "00:59:59");
  tick();
  EXPECT_EQ(window().lblElapsed.Caption(), "01:00:00");
}

}  // namespace
}  // namespace downloader
