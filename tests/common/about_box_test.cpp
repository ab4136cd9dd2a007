#include <optional>

#include "about_fixture.h"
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

TEST_P(AboutNames, TheAboutBoxShowsTheNamesAsReadAndNeverEndsTheProgram) {
  const NamesCase& c = GetParam();
  if (c.first) harness.root.put("C:\\doralune\\first", *c.first);
  if (c.last) harness.root.put("C:\\doralune\\last", *c.last);
  EXPECT_EQ(open<CompactAboutBox>().Text1.Text(), c.shown);
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_TRUE(harness.prompter.shown().empty());
  EXPECT_TRUE(program.form<CompactAboutBox>().isLoaded());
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

// The program's comments say 5.0 Me; the compact box keeps the version it was given.
TEST_F(AboutTest, TheCompactBoxShowsItsProgramsFixedTitleAndVersionAndTheNames) {
  putNames("\"Anna\"\r\n", "\"Levi\"\r\n");
  CompactAboutBox& about = open<CompactAboutBox>();
  EXPECT_EQ(about.Caption(), "About Doralune");
  EXPECT_EQ(about.lblTitle.Caption(), "Doralune Test");
  EXPECT_EQ(about.Vers.Caption(), "Version 0.1 (Me)");
  EXPECT_EQ(about.Text1.Text(), "Anna Levi");
}

}  // namespace

}  // namespace common
