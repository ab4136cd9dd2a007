#include "main/shell/about_window.h"

#include <gtest/gtest.h>

#include <QTest>

#include "common/site.h"
#include "main/doralune_program.h"
#include "tests/main/staying_window.h"
#include "tests/support/harness.h"

namespace doralune {
namespace {

class AboutTest : public ::testing::Test {
 protected:
  AboutTest() {
    harness.root.makeDataFolder();
    program.form<StayingWindow>().Load();
  }

  // Shows the window as the menus do: from a handler.
  frmAbout& open() {
    program.dispatch([this] { program.form<frmAbout>().Show(); });
    return program.form<frmAbout>();
  }

  void putNames(const QByteArray& first, const QByteArray& last) {
    harness.root.put("C:\\doralune\\first", first);
    harness.root.put("C:\\doralune\\last", last);
  }

  support::Harness harness;
  Doralune program;
};

TEST_F(AboutTest, ShowsTheNamesAndANameThatCannotBeReadEndsNothing) {
  putNames("\"Anna\"\r\n", "\"Levi\"\r\n");
  EXPECT_EQ(open().Text1.Text(), "Anna Levi");
  open().cmdOK.click();
  harness.root.put("C:\\doralune\\first", "");
  EXPECT_EQ(open().Text1.Text(), " Levi");
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_TRUE(harness.prompter.shown().empty());
}

TEST_F(AboutTest, ShowsTheProgramsVersionComment) {
  putNames("\"Anna\"\r\n", "\"Levi\"\r\n");
  frmAbout& about = open();
  EXPECT_EQ(about.Caption(), "About Doralune");
  EXPECT_EQ(about.lblTitle.Caption(), "Doralune (R)");
  EXPECT_EQ(about.Vers.Caption(), "Version 5.0 Me");
}

TEST_F(AboutTest, OpeningAgainWhileOpenRunsNoLoadButOpeningAfterCloseDoes) {
  putNames("\"Anna\"\r\n", "\"Levi\"\r\n");
  frmAbout& about = open();
  about.Vers.setCaption("Version");
  harness.root.put("C:\\doralune\\first", "\"Dana\"\r\n");

  open();
  EXPECT_EQ(about.Text1.Text(), "Anna Levi");
  EXPECT_EQ(about.Vers.Caption(), "Version");

  about.cmdOK.click();
  EXPECT_FALSE(about.isLoaded());
  open();
  EXPECT_EQ(about.Text1.Text(), "Dana Levi");
  EXPECT_EQ(about.Vers.Caption(), "Version 5.0 Me");
}

TEST_F(AboutTest, LinkLabelsLookLikeLinksAndOpenTheirPages) {
  putNames("1\r\n", "1\r\n");
  frmAbout& about = open();
  struct Link {
    rt::Label& label;
    QString page;
  } links[] = {
      {about.Label4, common::site::supportSite()},
      {about.Label5, common::site::productSite() + "/download.html"},
      {about.Label6, common::site::productSite() + "/inbye.html"},
  };
  EXPECT_EQ(about.Label4.Caption(), QString::fromUtf8("אתר הבית :") + common::site::supportSite());
  for (const Link& link : links) {
    SCOPED_TRACE(link.label.name().toStdString());
    EXPECT_EQ(link.label.ForeColor(), QColor(0, 0, 255));
    EXPECT_TRUE(link.label.widget()->font().underline());
    EXPECT_EQ(link.label.widget()->cursor().shape(), Qt::PointingHandCursor);
    harness.desktop.opened.clear();
    QTest::mouseClick(link.label.widget(), Qt::LeftButton);
    ASSERT_EQ(harness.desktop.opened.size(), 1u);
    EXPECT_EQ(harness.desktop.opened.front(), QUrl(link.page));
  }
  EXPECT_TRUE(about.isLoaded());
}

TEST_F(AboutTest, SystemInformationWithoutTheToolSaysItIsUnavailable) {
  putNames("1\r\n", "1\r\n");
  harness.prompter.answer(rt::MsgResult::OK);
  frmAbout& about = open();
  about.cmdSysInfo.click();
  EXPECT_EQ(harness.prompter.messages(),
            QStringList{"System Information Is Unavailable At This Time"});
  EXPECT_TRUE(about.isLoaded());
}

}  // namespace

}  // namespace doralune
