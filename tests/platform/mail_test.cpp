#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimeZone>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "forms_fixture.h"
#include "platform/desktop/mail_message.h"
#include "platform/desktop/smtp_mail.h"
#include "tests/support/harness.h"
#include "tests/support/runtime_errors.h"

namespace rt {
namespace {

TEST(MailAddress, PrintableAsciiWithOneAtAndNothingThatEndsALine) {
  struct Case {
    const char* address;
    bool valid;
  } cases[] = {
      {"support@doralune.example", true},
      {"a.b+c@127.0.0.1", true},
      {"x@y", true},
      {"", false},
      {"no-at.example", false},
      {"@doralune.example", false},
      {"support@", false},
      {"a@b@c", false},
      {"two words@doralune.example", false},
      {"x@y\r\nBcc: z@evil", false},
      {"x@y\n", false},
      {"<x@y>", false},
      {"x@y>", false},
      {"x\t@y", false},
      {"דנה@doralune.example", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(isMailAddress(QString::fromUtf8(c.address)), c.valid);
  }
}

TEST(MailRelay, HostAndPortOnly) {
  struct Case {
    const char* relay;
    bool valid;
  } cases[] = {
      {"localhost:25", true},
      {"127.0.0.5:2525", true},
      {"mail.doralune.example:587", true},
      {"localhost", false},
      {"localhost:", false},
      {"localhost:0", false},
      {"localhost:65536", false},
      {":25", false},
      {"local host:25", false},
      {"localhost:25\r\nRCPT TO:<z@evil>", false},
      {"user@localhost:25", false},
      {"localhost:25/path", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relay);
    EXPECT_EQ(isMailRelay(QString::fromUtf8(c.relay)), c.valid);
  }
}

MessageFields fields() {
  return {"faq@doralune.example", "support@doralune.example", "Doralune- Faq",
          QDateTime(QDate(2026, 12, 27), QTime(9, 5, 7), QTimeZone(7200)), "id-1@doralune.example"};
}

struct Parsed {
  QList<QByteArray> headers;
  QList<QByteArray> bodyLines;
};

Parsed parse(const QByteArray& message) {
  qsizetype end = message.indexOf("\r\n\r\n");
  Parsed parsed;
  parsed.headers = message.left(end).split('\n');
  for (QByteArray& line : parsed.headers) line.chop(line.endsWith('\r') ? 1 : 0);
  parsed.bodyLines = message.mid(end + 4).split('\n');
  return parsed;
}

TEST(MailMessage, HeadersAndABase64TextInShortLines) {
  QString text = QString(5000, u'א') + "\r\nsecond\nthird\rfourth";
  QByteArray message = composeMessage(fields(), text);
  Parsed parsed = parse(message);

  EXPECT_EQ(parsed.headers, (QList<QByteArray>{
                                "Date: Sun, 27 Dec 2026 09:05:07 +0200",
                                "Message-ID: <id-1@doralune.example>",
                                "From: faq@doralune.example",
                                "To: support@doralune.example",
                                "Subject: Doralune- Faq",
                                "MIME-Version: 1.0",
                                "Content-Type: text/plain; charset=UTF-8",
                                "Content-Transfer-Encoding: base64",
                            }));
  QByteArray encoded;
  for (const QByteArray& line : parsed.bodyLines) {
    if (line.isEmpty()) continue;
    ASSERT_TRUE(line.endsWith('\r'));
    EXPECT_LE(line.size() - 1, 76);
    encoded += line.chopped(1);
  }
  EXPECT_EQ(QByteArray::fromBase64(encoded),
            (QString(5000, u'א') + "\r\nsecond\r\nthird\r\nfourth").toUtf8());
  EXPECT_FALSE(message.contains("\n.\r"));
}

TEST(MailMessage, ZoneBehindUtcAndAnEmptyText) {
  MessageFields west = fields();
  west.date = QDateTime(QDate(2026, 7, 4), QTime(23, 0), QTimeZone(-(5 * 3600 + 30 * 60)));
  QByteArray message = composeMessage(west, QString());
  EXPECT_TRUE(message.startsWith("Date: Sat, 04 Jul 2026 23:00:00 -0530\r\n"));
  EXPECT_TRUE(message.endsWith("Content-Transfer-Encoding: base64\r\n\r\n"));
}

TEST(MailMessage, ASubjectBeyondPlainAsciiGoesAsOneEncodedWord) {
  MessageFields hebrew = fields();
  hebrew.subject = "שאלה\r\nBcc: z@evil";
  QByteArray message = composeMessage(hebrew, "x");
  QByteArray line = parse(message).headers[4];
  EXPECT_EQ(line, "Subject: =?UTF-8?B?" + hebrew.subject.toUtf8().toBase64() + "?=");
  EXPECT_FALSE(message.contains("Bcc"));
}

TEST(MailMessage, MessageIdsDifferAndLieOnTheSendersDomain) {
  QString first = newMessageId("faq@doralune.example");
  QString second = newMessageId("faq@doralune.example");
  EXPECT_NE(first, second);
  EXPECT_TRUE(first.endsWith("@doralune.example"));
  EXPECT_TRUE(isMailAddress(first));
}

class SmtpSessions : public ::testing::Test {
 protected:
  support::Harness harness;
  SmtpMailSystem mail;
  const MailSettings good{"127.0.0.1:9", "faq@doralune.example"};
};

TEST_F(SmtpSessions, SignOnChecksTheSettingsWithoutTheNetwork) {
  struct Case {
    const char* name;
    MailSettings settings;
  } refused[] = {
      {"relay without a port", {"localhost", "faq@doralune.example"}},
      {"relay with a blank", {"local host:25", "faq@doralune.example"}},
      {"relay with CR LF", {"localhost:25\r\nQUIT", "faq@doralune.example"}},
      {"sender with CR LF", {"localhost:25", "faq@doralune.example\r\nRCPT TO:<z@evil>"}},
      {"sender with a blank", {"localhost:25", "faq @doralune.example"}},
      {"empty sender", {"localhost:25", ""}},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(support::errorOf([&] { mail.signOn(c.settings); }), int(kMailFailure));
  }
  // Nothing listens on the discard port: signing on still succeeds.
  EXPECT_NE(mail.signOn(good), 0);
}

TEST_F(SmtpSessions, ANewSignOnReplacesTheSessionBefore) {
  long first = mail.signOn(good);
  long second = mail.signOn(good);
  EXPECT_NE(first, second);
  EXPECT_EQ(support::errorOf([&] { mail.fetch(first); }), int(kMailFailure));
  EXPECT_EQ(support::errorOf([&] { mail.fetch(second); }), 0);

  mail.signOff(second);
  EXPECT_EQ(support::errorOf([&] { mail.fetch(second); }), int(kMailFailure));
  EXPECT_EQ(support::errorOf([&] { mail.signOff(second); }), int(kMailFailure));
  EXPECT_EQ(support::errorOf([&] { mail.fetch(0); }), int(kMailFailure));
}

TEST_F(SmtpSessions, AFailedSignOnLeavesNoSessionOpen) {
  long open = mail.signOn(good);
  EXPECT_EQ(support::errorOf([&] {
              mail.signOn({"bad", "faq@doralune.example"});
            }),
            int(kMailFailure));
  EXPECT_EQ(support::errorOf([&] { mail.fetch(open); }), int(kMailFailure));
}

TEST_F(SmtpSessions, OnlyAMailAddressResolvesAndIsSent) {
  long session = mail.signOn(good);
  EXPECT_EQ(mail.resolveName(session, "support@doralune.example"), "support@doralune.example");
  for (const char* address : {"support@doralune.example\r\nBcc: z@evil", "", "a b@c"}) {
    SCOPED_TRACE(address);
    EXPECT_EQ(support::errorOf([&] { mail.resolveName(session, address); }), int(kMailFailure));
    try {
      mail.send(session, {address, "Doralune- Faq", "text"});
      ADD_FAILURE() << "sent";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.description(), "The recipient is not a mail address.");
    }
  }
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// The services with `system` as the mail system.
Services withMail(MailSystem& system) {
  Services installed = rt::services();
  installed.mail = &system;
  return installed;
}

// Notes whether the wait cursor is up while the message goes.
class CursorWatchingMail : public support::RecordingMail {
 public:
  void send(long session, const OutgoingMail& mail) override {
    waitCursorUp = QGuiApplication::overrideCursor() &&
                   QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    support::RecordingMail::send(session, mail);
  }
  bool waitCursorUp = false;
};

class MailForm : public TestForm {
 public:
  explicit MailForm(TestProgram& program)
      : TestForm(program, "MailForm"),
        session(*this, "session", {"localhost:25", "faq@doralune.example"}),
        messages(*this, "messages") {}
  MapiSession session;
  MapiMessages messages;
};

TEST_F(FormsTest, TheWaitCursorIsUpWhileAMessageGoesAndGoneAfterEvenOnFailure) {
  CursorWatchingMail watching;
  ScopedServices use(withMail(watching));
  MailForm& window = form<MailForm>();
  window.session.SignOn();
  window.messages.setSessionID(window.session.SessionID());
  window.messages.setRecipAddress("support@doralune.example");
  window.messages.Send();
  EXPECT_TRUE(watching.waitCursorUp);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  watching.failing = {"Send"};
  EXPECT_EQ(support::errorOf([&] { window.messages.Send(); }), int(kMailFailure));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(FormsTest, ComposeStartsAnEmptyMessageAndALoadForgetsTheSession) {
  MailForm& window = form<MailForm>();
  window.session.SignOn();
  window.messages.setSessionID(window.session.SessionID());
  window.messages.setRecipAddress("support@doralune.example");
  window.messages.setMsgSubject("s");
  window.messages.setMsgNoteText("t");
  window.messages.Compose();
  EXPECT_EQ(window.messages.RecipAddress(), "");
  EXPECT_EQ(window.messages.MsgSubject(), "");
  EXPECT_EQ(window.messages.MsgNoteText(), "");
  EXPECT_EQ(window.messages.SessionID(), window.session.SessionID()) << "the session stays";

  window.Unload();
  EXPECT_EQ(window.session.SessionID(), 0);
  EXPECT_EQ(window.messages.SessionID(), 0);
}

// While its message goes, asks the program's thread to take a click, keys and the close
// button, then to repaint the window; it waits for the paint a few seconds at most, so a
// program whose thread the send holds fails instead of hanging.
class ProbingMail : public support::RecordingMail {
 public:
  struct Seen {
    bool answered = false;
    bool waitCursorUp = false;
  };
  std::function<void()> userActs;
  QWidget* painting = nullptr;
  Seen seen;

  void send(long session, const OutgoingMail& mail) override {
    // A send that input started again only records.
    if (probed_.exchange(true)) return support::RecordingMail::send(session, mail);
    auto probe = std::make_shared<Probe>();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [this, probe] { act(probe); }, Qt::QueuedConnection);
    std::unique_lock lock(probe->mutex);
    seen.answered =
        probe->answered.wait_for(lock, std::chrono::seconds(5), [&] { return probe->paintSeen; });
    probe->abandoned = true;
    lock.unlock();
    support::RecordingMail::send(session, mail);
  }

 private:
  std::atomic<bool> probed_ = false;
  struct Probe {
    std::mutex mutex;
    std::condition_variable answered;
    bool paintSeen = false;
    bool abandoned = false;
  };
  // Lives on the program's thread, with the widget it watches.
  class PaintWatch : public QObject {
   public:
    PaintWatch(QWidget* widget, std::shared_ptr<Probe> probe)
        : QObject(widget), probe_(std::move(probe)) {
      widget->installEventFilter(this);
    }

   protected:
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() != QEvent::Paint) return false;
      std::lock_guard lock(probe_->mutex);
      probe_->paintSeen = true;
      probe_->answered.notify_all();
      return false;
    }

   private:
    std::shared_ptr<Probe> probe_;
  };

  void act(const std::shared_ptr<Probe>& probe) {
    if (std::lock_guard lock(probe->mutex); probe->abandoned) return;
    seen.waitCursorUp = QGuiApplication::overrideCursor() &&
                        QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    userActs();
    new PaintWatch(painting, probe);
    painting->update();
  }
};

class WaitForm : public TestForm {
 public:
  explicit WaitForm(TestProgram& program) : TestForm(program, "WaitForm") {
    Send.onClick = [this] {
      note("click");
      session.SignOn();
      messages.setSessionID(session.SessionID());
      messages.setRecipAddress("support@doralune.example");
      messages.Send();
      note("sent");
    };
  }
  TextBox Note{*this, "Note", {.rect = {0, 0, 3000, 300}}};
  CommandButton Send{*this, "Send", {.rect = {0, 600, 1200, 400}}, {.caption = "Send"}};
  MapiSession session{*this, "session", {"localhost:25", "faq@doralune.example"}};
  MapiMessages messages{*this, "messages"};
};

TEST_F(FormsTest, WhileAMessageGoesTheWindowRepaintsUnderTheWaitCursorAndTakesNoInput) {
  ProbingMail probing;
  ScopedServices use(withMail(probing));
  WaitForm& window = form<WaitForm>();
  program.dispatch([&] { window.Show(); });
  probing.painting = window.window();
  probing.userActs = [&] {
    QTest::mouseClick(window.Send.widget(), Qt::LeftButton);
    QTest::keyClicks(window.Note.widget(), "typed");
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::instance()->notify(window.window(), &close);
  };

  QTest::mouseClick(window.Send.widget(), Qt::LeftButton);
  EXPECT_TRUE(probing.seen.answered) << "the program's thread was held by the send";
  EXPECT_TRUE(probing.seen.waitCursorUp);
  EXPECT_EQ(log(), (QStringList{"click", "sent"})) << "one click, ended after the send";
  EXPECT_EQ(probing.calls, (QStringList{"SignOn localhost:25 faq@doralune.example", "Send 1"}));
  EXPECT_EQ(window.Note.Text(), "");
  EXPECT_TRUE(window.isLoaded() && window.Visible()) << "the close button did nothing";
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // Once the send has ended, the window takes input again.
  QTest::keyClicks(window.Note.widget(), "x");
  EXPECT_EQ(window.Note.Text(), "x");
}

}  // namespace
}  // namespace rt
