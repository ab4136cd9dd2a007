#include "faq/question_window.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "common/site.h"
#include "faq/about_window.h"
#include "faq_fixture.h"
#include "tests/support/loopback_proxy.h"

namespace faq {
namespace {

const QString kSite = "{\"supportMailbox\": \"desk@doralune.example\"}";

class QuestionWindow : public FaqTest {
 protected:
  QStringList menuCaptions(rt::MenuItem& menu) {
    QStringList captions;
    for (rt::MenuItem* item : menu.items()) captions << item->Caption();
    return captions;
  }
};

TEST_F(QuestionWindow, ShowsItsDesign) {
  Form1& window = start();
  EXPECT_EQ(window.Caption(), "שליחת שאלות מקוונות");
  EXPECT_EQ(window.Label4.Caption(), "הקלד את השאלה או את הבקשה שתפורסם באתר:");
  EXPECT_EQ(window.Command4.Caption(), "שלח");
  EXPECT_EQ(window.Command5.Caption(), "סגור תפריט");
  EXPECT_EQ(window.Text4.Text(), "");
  EXPECT_EQ(window.Text4.BackColor(), QColor(224, 224, 224));
  EXPECT_TRUE(window.Timer1.Enabled());
  EXPECT_EQ(window.Timer1.Interval(), 1000);

  QFont label = window.Label4.widget()->font();
  EXPECT_TRUE(label.bold());
  EXPECT_TRUE(label.underline());
  EXPECT_EQ(label.pointSizeF(), 9);
  QFont button = window.Command5.widget()->font();
  EXPECT_TRUE(button.bold());
  EXPECT_EQ(button.pointSizeF(), 8.25);

  EXPECT_EQ(window.file.Caption(), "&קובץ");
  EXPECT_EQ(menuCaptions(window.file), QStringList{"יציאה"});
  EXPECT_EQ(window.Help.Caption(), "&עזרה");
  EXPECT_EQ(menuCaptions(window.Help), (QStringList{"דף הבית", "-", "אודות"}));
}

TEST_F(QuestionWindow, TheQuestionBoxHasTheFocusAndTabLeadsToSend) {
  Form1& window = start();
  QWidget* question = window.Text4.widget();
  EXPECT_EQ(window.window()->focusWidget(), question);
  auto* editor = static_cast<QPlainTextEdit*>(question);
  EXPECT_EQ(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_EQ(editor->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  QTest::keyClick(question, Qt::Key_Tab);
  EXPECT_EQ(window.window()->focusWidget(), window.Command4.widget())
      << window.window()->focusWidget()->metaObject()->className();
  EXPECT_EQ(window.Text4.Text(), "");
}

TEST_F(QuestionWindow, TheQuestionBoxKeepsLongLinesWholeAndScrollsSideways) {
  Form1& window = start();
  QString line = QString("a long question ").repeated(30);
  window.Text4.type(line);
  auto* editor = static_cast<QPlainTextEdit*>(window.Text4.widget());
  // A bar shows in a queued call after its range changes.
  for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
  EXPECT_EQ(editor->document()->firstBlock().layout()->lineCount(), 1);
  EXPECT_TRUE(editor->horizontalScrollBar()->isVisible());
  EXPECT_GT(editor->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(window.Text4.Text(), line);
}

TEST_F(QuestionWindow, SendRunsTheNineStepsInOrderAndShowsNothing) {
  writeSite(QJsonDocument::fromJson(kSite.toUtf8()).object());
  putDetails("\"Dana\"\r\n", "\"Cohen\"\r\n", "\"E\"\r\n");
  start();
  ask("Q");

  EXPECT_EQ(harness.mail.calls, (QStringList{"SignOn localhost:25 faq@doralune.example", "Fetch 1",
                                             "ResolveName 1 desk@doralune.example", "Send 1"}));
  ASSERT_EQ(harness.mail.sent.size(), 1u);
  EXPECT_EQ(harness.mail.sent[0].recipient, "desk@doralune.example");
  EXPECT_EQ(harness.mail.sent[0].subject, "Doralune- Faq");
  EXPECT_EQ(harness.mail.sent[0].noteText, "Q               (, User Name: Dana Cohen, E)");
  EXPECT_TRUE(harness.prompter.shown().empty());
  EXPECT_EQ(form().Text4.Text(), "Q");
  EXPECT_EQ(form().MAPISession1.SessionID(), 1);

  form().Command4.click();
  EXPECT_EQ(harness.mail.calls.mid(4),
            (QStringList{"SignOn localhost:25 faq@doralune.example", "Fetch 2",
                         "ResolveName 2 desk@doralune.example", "Send 2"}))
      << "a later send signs on again";
  EXPECT_EQ(harness.mail.sent.size(), 2u);
}

TEST_F(QuestionWindow, AFailingStepLetsTheOthersRunAndShowsOneMessageWithTheFirstReason) {
  struct Case {
    const char* failing;
    QStringList calls;
    QString reason;
  } cases[] = {
      {"SignOn",
       {"SignOn localhost:25 faq@doralune.example", "Fetch 0",
        "ResolveName 0 support@doralune.example", "Send 0"},
       "SignOn refused"},
      {"Fetch",
       {"SignOn localhost:25 faq@doralune.example", "Fetch 1",
        "ResolveName 1 support@doralune.example", "Send 1"},
       "Fetch refused"},
      {"Send",
       {"SignOn localhost:25 faq@doralune.example", "Fetch 1",
        "ResolveName 1 support@doralune.example", "Send 1"},
       "Send refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    support::Harness run;
    run.root.makeDataFolder();
    run.mail.failing = {c.failing};
    FaqProgram faq;
    faq.start<Form1>();
    run.prompter.answer(rt::MsgResult::OK);
    faq.form<Form1>().Text4.type("Q");
    faq.form<Form1>().Command4.click();

    EXPECT_EQ(run.mail.calls, c.calls);
    ASSERT_EQ(run.prompter.shown().size(), 1u);
    const auto& shown = run.prompter.shown()[0];
    EXPECT_EQ(shown.text, "שליחת השאלה נכשלה.\n" + c.reason);
    EXPECT_EQ(shown.title, "שגיאה");
    EXPECT_EQ(shown.icon, rt::MsgIcon::Critical);
    EXPECT_EQ(faq.form<Form1>().Text4.Text(), "Q");
    EXPECT_FALSE(faq.hasEnded());
  }
}

TEST_F(QuestionWindow, CloseSignsOffThenUnloadsAndTheProgramEnds) {
  start();
  ask("Q");
  form().Command5.click();
  EXPECT_EQ(harness.mail.calls.last(), "SignOff 1");
  EXPECT_FALSE(form().isLoaded());
  EXPECT_TRUE(program.hasEnded());
  EXPECT_TRUE(harness.prompter.shown().empty());
}

TEST_F(QuestionWindow, CloseWithoutASessionStillUnloads) {
  start();
  form().Command5.click();
  EXPECT_EQ(harness.mail.calls, QStringList{"SignOff 0"});
  EXPECT_TRUE(program.hasEnded());
  EXPECT_TRUE(harness.prompter.shown().empty());
}

TEST_F(QuestionWindow, ExitEndsAtOnceWithoutSigningOff) {
  start();
  ask("Q");
  form().exit1.choose();
  EXPECT_TRUE(program.hasEnded());
  EXPECT_TRUE(harness.exit.ended);
  EXPECT_FALSE(harness.mail.calls.contains("SignOff 1"));
}

TEST_F(QuestionWindow, HomePageOpensTheSupportSiteAndAboutShowsTheCompactBox) {
  writeSite(QJsonDocument::fromJson("{\"supportHost\": \"help.doralune.example\"}").object());
  start();
  form().HomePage.choose();
  ASSERT_EQ(harness.desktop.opened.size(), 1u);
  EXPECT_EQ(harness.desktop.opened[0], QUrl("http://help.doralune.example"));

  form().About.choose();
  auto& about = program.form<FaqAbout>();
  EXPECT_TRUE(about.Visible());
  EXPECT_EQ(about.lblTitle.Caption(), "Doralune Faq Sender");
  EXPECT_EQ(about.Vers.Caption(), "Version 2.2.1 (Me)");
  EXPECT_TRUE(form().Visible()) << "the about box does not wait";
}

class OnlineArea : public QuestionWindow {
 protected:
  OnlineArea() { EXPECT_TRUE(proxy_.listening()); }

  void dialUp(std::uint32_t up) {
    harness.registry.setDword(rt::reg::LocalMachine,
                              "System\\CurrentControlSet\\Services\\RemoteAccess",
                              "Remote Connection", up);
  }

 private:
  support::LoopbackProxy proxy_;
};

TEST_F(OnlineArea, OfflineThePictureShowsAndTheTimerGoesOn) {
  dialUp(0);
  Form1& window = start();
  harness.advance(3000);
  EXPECT_FALSE(window.Wb1.Visible());
  EXPECT_TRUE(window.Image1.Visible());
  EXPECT_TRUE(window.Timer1.Enabled());
  EXPECT_TRUE(window.Wb1.LocationURL().isEmpty());
}

TEST_F(OnlineArea, AConnectionShowsTheOnlinePageAndStopsTheTimer) {
  Form1& window = start();
  harness.advance(1000);
  EXPECT_FALSE(window.Wb1.Visible());
  dialUp(1);
  harness.advance(1000);
  EXPECT_TRUE(window.Wb1.Visible());
  EXPECT_EQ(window.Wb1.LocationURL(), common::site::onlinePage());
  EXPECT_FALSE(window.Timer1.Enabled());
}

}  // namespace
}  // namespace faq
