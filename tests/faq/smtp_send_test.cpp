#include <QElapsedTimer>
#include <QJsonObject>

#include "faq_fixture.h"
#include "platform/desktop/smtp_mail.h"
#include "tests/support/smtp_relay.h"

namespace faq {
namespace {

const QString kFailed = "שליחת השאלה נכשלה.\n";
const QByteArray kGap = "               (";

// Questions mailed for real, to an SMTP server on loopback that the test runs.
class SmtpSend : public FaqTest {
 protected:
  explicit SmtpSend(rt::SmtpLimits limits = {}) : smtp_(limits) {
    rt::Services services = rt::services();
    services.mail = &smtp_;
    use_.emplace(services);
    writeSite({{"mailRelay", QString::fromLatin1(relay.address())},
               {"supportMailbox", "desk@doralune.example"}});
    putDetails("\"Dana\"\r\n", "\"Cohen\"\r\n", "\"dana@example.org\"\r\n");
  }

  // The only message that arrived, with its text decoded.
  QByteArray arrivedText(support::SmtpRelay::Received* message = nullptr) {
    auto arrived = relay.received();
    EXPECT_EQ(arrived.size(), 1u);
    if (arrived.empty()) return {};
    if (message) *message = arrived[0];
    return QByteArray::fromBase64(arrived[0].body);
  }

  QString failureShownBy(const QString& question) {
    harness.prompter.answer(rt::MsgResult::OK);
    ask(question);
    EXPECT_EQ(harness.prompter.shown().size(), 1u);
    return harness.prompter.shown().empty() ? QString() : harness.prompter.shown().back().text;
  }

  support::SmtpRelay relay;

 private:
  rt::SmtpMailSystem smtp_;
  std::optional<rt::ScopedServices> use_;
};

TEST_F(SmtpSend, TheQuestionArrivesOnceWithItsEnvelopeHeadersAndText) {
  ASSERT_TRUE(relay.start());
  start();
  ask("מה שלומך?\nשורה שנייה");

  EXPECT_TRUE(harness.prompter.shown().empty());
  support::SmtpRelay::Received message;
  EXPECT_EQ(arrivedText(&message),
            "מה שלומך?\r\nשורה שנייה" + kGap + ", User Name: Dana Cohen, dana@example.org)");
  EXPECT_EQ(message.header("X-MailFrom"), "faq@doralune.example");
  EXPECT_EQ(message.header("X-RcptTo"), "desk@doralune.example");
  EXPECT_EQ(message.header("From"), "faq@doralune.example");
  EXPECT_EQ(message.header("To"), "desk@doralune.example");
  EXPECT_EQ(message.header("Subject"), "Doralune- Faq");
  EXPECT_EQ(message.header("Content-Type"), "text/plain; charset=UTF-8");
  EXPECT_EQ(message.header("Content-Transfer-Encoding"), "base64");
  EXPECT_EQ(message.header("Date"), "Sun, 27 Dec 2026 09:00:00 " + message.header("Date").right(5));
  EXPECT_TRUE(message.header("Message-ID").endsWith("@doralune.example>"));
  EXPECT_EQ(form().Text4.Text(), "מה שלומך?\r\nשורה שנייה");
}

TEST_F(SmtpSend, AOneLineQuestionOfFiveThousandCharactersArrivesWhole) {
  ASSERT_TRUE(relay.start());
  start();
  QString question(5000, u'ש');
  // Pasted rather than typed key by key.
  form().Text4.setText(question);
  form().Command4.click();
  EXPECT_TRUE(harness.prompter.shown().empty());
  EXPECT_EQ(arrivedText(), question.toUtf8() + kGap + ", User Name: Dana Cohen, dana@example.org)");
}

TEST_F(SmtpSend, NothingListeningIsOneMessageAndTheNextSendArrivesOnceTheRelayIsBack) {
  start();
  QString shown = failureShownBy("Q");
  EXPECT_TRUE(shown.startsWith(kFailed)) << shown.toStdString();
  EXPECT_GT(shown.size(), kFailed.size()) << "the reason follows";
  EXPECT_EQ(form().Text4.Text(), "Q");

  ASSERT_TRUE(relay.start());
  form().Command4.click();
  EXPECT_EQ(harness.prompter.shown().size(), 1u);
  EXPECT_EQ(arrivedText(), "Q" + kGap + ", User Name: Dana Cohen, dana@example.org)");
}

TEST_F(SmtpSend, ARelayRefusingTheRecipientIsOneMessageAndNothingArrives) {
  ASSERT_TRUE(relay.startRefusingRecipients());
  start();
  QString shown = failureShownBy("Q");
  EXPECT_TRUE(shown.startsWith(kFailed)) << shown.toStdString();
  EXPECT_TRUE(shown.contains("550")) << shown.toStdString();
  EXPECT_EQ(form().Text4.Text(), "Q");
  EXPECT_TRUE(relay.received().empty());
}

// A relay that takes the message and never answers its end, with the send's limit
// shortened to a few seconds.
class StallingRelay : public SmtpSend {
 protected:
  static constexpr std::chrono::milliseconds kWhole{3000};
  StallingRelay() : SmtpSend({.connect = kWhole, .whole = kWhole}) {}
};

TEST_F(StallingRelay, TheSendEndsWithItsFailureMessageWithinTheLimit) {
  ASSERT_TRUE(relay.startStallingAfterData());
  start();
  QElapsedTimer sending;
  sending.start();
  QString shown = failureShownBy("Q");
  const qint64 took = sending.elapsed();
  EXPECT_EQ(shown, kFailed + "The mail relay did not answer within 3 seconds.");
  // libcurl looks at the limit about once a second.
  EXPECT_LT(took, kWhole.count() + 2000) << took << " ms";
  EXPECT_EQ(form().Text4.Text(), "Q");
}

TEST_F(SmtpSend, LineBreaksInTheDetailsAndTheQuestionStayInTheText) {
  ASSERT_TRUE(relay.start());
  putDetails("\"Dana\r\nBcc: z@evil\"\r\n", "\"Cohen\r\n.\r\n\"\r\n",
             "\"x@y\r\nBcc: z@evil\r\n.\r\nRCPT TO:<z@evil>\"\r\n");
  start();
  ask("first\n.\nQUIT\n");

  EXPECT_TRUE(harness.prompter.shown().empty());
  support::SmtpRelay::Received message;
  EXPECT_EQ(arrivedText(&message),
            "first\r\n.\r\nQUIT\r\n" + kGap +
                ", User Name: Dana\r\nBcc: z@evil Cohen\r\n.\r\n, x@y\r\nBcc: z@evil\r\n.\r\nRCPT "
                "TO:<z@evil>)");
  EXPECT_EQ(message.header("X-RcptTo"), "desk@doralune.example");
  EXPECT_EQ(message.count("Bcc"), 0);
  QList<QByteArray> names;
  for (const auto& header : message.headers) names << header.first;
  EXPECT_EQ(names, (QList<QByteArray>{"Date", "Message-ID", "From", "To", "Subject", "MIME-Version",
                                      "Content-Type", "Content-Transfer-Encoding", "X-Peer",
                                      "X-MailFrom", "X-RcptTo"}));
}

}  // namespace
}  // namespace faq
