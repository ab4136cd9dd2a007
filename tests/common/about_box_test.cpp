#include <QTest>
#include <optional>
#include <utility>

#include "about_fixture.h"
#include "common/frm_about.h"
#include "common/frm_about_d.h"
#include "common/site.h"
#include "tests/support/case_names.h"

namespace common {
namespace {

struct NamesCase {
  const char* name;
  std::optional<QByteArray> first;  // nullopt: no such file
  std::optional<QByteArray> last;
  QString shown;
};

void PrintTo(const NamesCase& c, std::ostream* out) {
  *out << c.name;
}

class AboutNames : public AboutTest, public ::testing::WithParamInterface<NamesCase> {};

TEST_P(AboutNames, BothAboutBoxesShowTheNamesAsReadAndNeverEndTheProgram) {
  const NamesCase& c = GetParam();
  if (c.first) harness.root.put("C:\\doralune\\first", *c.first);
  if (c.last) harness.root.put("C:\\doralune\\last", *c.last);
  EXPECT_EQ(open<frmAbout>().Text1.Text(), c.shown);
  EXPECT_EQ(open<DownloaderAbout>().Text1.Text(), c.shown);
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_TRUE(harness.prompter.shown().empty());
  EXPECT_TRUE(program.form<frmAbout>().isLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    , AboutNames,
    ::testing::Values(
        NamesCase{"first_and_last", "\"Anna\"\r\n", "\"Levi\"\r\n", "Anna Levi"},
        NamesCase{"hebrew", "\"\xe3\xf0\xe4\"\r\n", "\"\xeb\xe4\xef\"\r\n",
                  QString::fromUtf8("דנה כהן")},
        NamesCase{"installer_numbers", "1\r\n", "1\r\n", "1 1"},
        NamesCase{"two_empty_texts", "\"\"\r\n", "\"\"\r\n", " "},
        // Mended: a name that cannot be read shows empty instead of ending the program.
        NamesCase{"first_missing", std::nullopt, "\"Levi\"\r\n", " Levi"},
        NamesCase{"last_missing", "\"Anna\"\r\n", std::nullopt, "Anna "},
        NamesCase{"first_zero_length", "", "\"Levi\"\r\n", " Levi"},
        NamesCase{"last_zero_length", "\"Anna\"\r\n", "", "Anna "},
        NamesCase{"both_missing", std::nullopt, std::nullopt, " "}),
    support::CaseName());

TEST_F(AboutTest, FullAboutBoxShowsTheProgramsVersionComment) {
  putNames("\"Anna\"\r\n", "\"Levi\"\r\n");
  frmAbout& about = open<frmAbout>();
  EXPECT_EQ(about.Caption(), "About Doralune");
  EXPECT_EQ(about.lblTitle.Caption(), "Doralune (R)");
  EXPECT_EQ(about.Vers.Caption(), "Version 5.0 Me");
}

TEST_F(AboutTest, OpeningAgainWhileOpenRunsNoLoadButOpeningAfterCloseDoes) {
  putNames("\"Anna\"\r\n", "\"Levi\"\r\n");
  frmAbout& about = open<frmAbout>();
  about.Vers.setCaption("Version");
  harness.root.put("C:\\doralune\\first", "\"Dana\"\r\n");

  open<frmAbout>();
  EXPECT_EQ(about.Text1.Text(), "Anna Levi");
  EXPECT_EQ(about.Vers.Caption(), "Version");

  about.cmdOK.click();
  EXPECT_FALSE(about.isLoaded());
  open<frmAbout>();
  EXPECT_EQ(about.Text1.Text(), "Dana Levi");
  EXPECT_EQ(about.Vers.Caption(), "Version 5.0 Me");
}

class CompactAbout : public AboutTest {
 protected:
  using Texts = std::pair<QString, QString>;
  template <class F>
  Texts titleAndVersion() {
    F& about = open<F>();
    return {about.lblTitle.Caption(), about.Vers.Caption()};
  }
};

TEST_F(CompactAbout, ShowsItsProgramsFixedTitleAndVersionAndTheNames) {
  putNames("\"Anna\"\r\n", "\"Levi\"\r\n");
  EXPECT_EQ(titleAndVersion<PokerAbout>(), Texts("Doralune Poker", "Version 1.2.1 (Me)"));
  EXPECT_EQ(titleAndVersion<DownloaderAbout>(), Texts("Doralune Downloader", "Version 1.1 (Me)"));
  EXPECT_EQ(titleAndVersion<FaqAbout>(), Texts("Doralune Faq Sender", "Version 2.2.1 (Me)"));
  EXPECT_EQ(program.form<DownloaderAbout>().Caption(), "About Doralune");
  EXPECT_EQ(program.form<DownloaderAbout>().Text1.Text(), "Anna Levi");
}

TEST_F(AboutTest, LinkLabelsLookLikeLinksAndOpenTheirPages) {
  putNames("1\r\n", "1\r\n");
  frmAbout& about = open<frmAbout>();
  struct Link {
    rt::Label& label;
    QString page;
  } links[] = {
      {about.Label4, site::supportSite()},
      {about.Label5, site::productSite() + "/download.html"},
      {about.Label6, site::productSite() + "/inbye.html"},
  };
  EXPECT_EQ(about.Label4.Caption(), QString::fromUtf8("אתר הבית :") + site::supportSite());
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

}  // namespace

}  // namespace common
