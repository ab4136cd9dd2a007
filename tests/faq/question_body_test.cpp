#include "faq/question_body.h"

#include <gtest/gtest.h>

#include "faq_fixture.h"
#include "tests/support/qt_printers.h"

namespace faq {
namespace {

const QString kGap = "               (";

TEST(QuestionBody, QuestionThenTheNameAndAddressAsTheDeskReadsThem) {
  struct Case {
    const char* name;
    QString question;
    rt::Variant first, last, email;
    QString body;
  } cases[] = {
      {"names and address", "Q", "Dana", "Cohen", "E", "Q" + kGap + ", User Name: Dana Cohen, E)"},
      {"installer's numbers", "Q", int16_t(1), int16_t(1), int16_t(1),
       "Q" + kGap + ", User Name: 1 1, 1)"},
      {"empty question", "", "Dana", "Cohen", "E", kGap + ", User Name: Dana Cohen, E)"},
      {"no details", "Q", {}, {}, {}, "Q" + kGap + ", User Name:  , )"},
      {"several lines", "a\r\nb\r\n", "Dana", "Cohen", "E",
       "a\r\nb\r\n" + kGap + ", User Name: Dana Cohen, E)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuestionBody(c.question, c.first, c.last, c.email), c.body);
  }
}

// The details as the user-details window and the installer leave them in their files.
class BodyFromFiles : public FaqTest {
 protected:
  QString sentBody(const QString& question) {
    start();
    ask(question);
    EXPECT_EQ(harness.mail.sent.size(), 1u);
    return harness.mail.sent.empty() ? QString() : harness.mail.sent.back().noteText;
  }
};

TEST_F(BodyFromFiles, InstallerValuesShowAsDigits) {
  putDetails("1\r\n", "1\r\n", "1\r\n");
  EXPECT_EQ(sentBody("Q"), "Q" + kGap + ", User Name: 1 1, 1)");
}

TEST_F(BodyFromFiles, MissingFilesGiveEmptyPartsAndNoMessage) {
  EXPECT_EQ(sentBody("Q"), "Q" + kGap + ", User Name:  , )");
  EXPECT_TRUE(harness.prompter.shown().empty());
}

TEST_F(BodyFromFiles, HebrewNamesAndTheirGershayimComeFromWindows1255) {
  // דנה, כה״ן (the gershayim as the state files keep a double quote), dana@example.org
  putDetails("\"\xE3\xF0\xE4\"\r\n", "\"\xEB\xE4\xD8\xEF\"\r\n", "\"dana@example.org\"\r\n");
  EXPECT_EQ(sentBody("שאלה\nשנייה"),
            QString("שאלה\r\nשנייה") + kGap + ", User Name: דנה כה\u05F4ן, dana@example.org)");
}

TEST_F(BodyFromFiles, DetailsAreReadOnceAtLoad) {
  putDetails("\"Dana\"\r\n", "\"Cohen\"\r\n", "\"E\"\r\n");
  start();
  putDetails("\"Other\"\r\n", "\"Name\"\r\n", "\"X\"\r\n");
  ask("Q");
  ASSERT_EQ(harness.mail.sent.size(), 1u);
  EXPECT_EQ(harness.mail.sent[0].noteText, "Q" + kGap + ", User Name: Dana Cohen, E)");
}

}  // namespace
}  // namespace faq
