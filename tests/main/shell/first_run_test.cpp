#include <QApplication>
#include <QInputDialog>
#include <QPointer>
#include <QTimer>
#include <optional>

#include "main/shell/first_run_check.h"
#include "main/shell/first_run_confirmation.h"
#include "main/shell/first_run_welcome.h"
#include "main/shell/splash_window.h"
#include "platform/forms/qt_prompter.h"
#include "tests/main/main_menu_fixture.h"

namespace doralune {
namespace {

using menu::number;
using menu::text;

const QString kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// The first start after installing: the splash opens the welcome window.
class FirstRun : public MainMenuTest {
 public:
  FirstRun() { put("f", number(1)); }

  void startToWelcome() {
    start();
    harness.advance(1300 + support::kSystemTickMs);
    ASSERT_TRUE(isShown<Dialog5>());
  }
  Dialog5& welcome() { return program.form<Dialog5>(); }
  Dialog7& check() { return program.form<Dialog7>(); }
  Dialog6& confirmation() { return program.form<Dialog6>(); }
  void registerWith(const QString& first, const QString& last, const QString& age,
                    const QString& email) {
    welcome().Text1.type(first);
    welcome().Text2.type(last);
    welcome().Text3.type(age);
    welcome().Text4.type(email);
    welcome().Command2.click();
  }
  QStringList shownMarks() {
    QStringList shown;
    for (rt::Label* label : {&check().X1, &check().X2, &check().X3, &check().X4, &check().V1,
                             &check().V2, &check().V3, &check().V4})
      if (label->Visible()) shown << label->name();
    return shown;
  }
  QStringList confirmed() {
    Dialog6& d = confirmation();
    return {d.Label2.Caption(), d.Label3.Caption(), d.Label4.Caption(), d.Label5.Caption()};
  }
  QStringList prompts() {
    QStringList texts;
    for (const auto& shown : harness.prompter.shown())
      if (shown.kind == support::ScriptedPrompter::Kind::Input) texts << shown.text;
    return texts;
  }
};

TEST_F(FirstRun, TheWelcomeWindowShowsTheVersionAndDisablesFourTrayItems) {
  startToWelcome();
  EXPECT_EQ(welcome().Label5.Caption(), "דורלון גרסה 5.0 Me");
  Dialog3& tray = program.form<Dialog3>();
  for (rt::MenuItem* item : {&tray.Menu123, &tray.Exit123, &tray.ReportsTime, &tray.About123}) {
    SCOPED_TRACE(item->name().toStdString());
    EXPECT_FALSE(item->Enabled());
  }
  EXPECT_TRUE(tray.Linkss.Enabled());
  EXPECT_EQ(welcome().window()->focusWidget(), welcome().Text1.widget());
}

TEST_F(FirstRun, RegisterLaterStartsWithLogonAsksAgainNextTimeAndClosesTheSplash) {
  startToWelcome();
  welcome().Command1.click();

  const std::optional<rt::Registry::Value> run =
      harness.registry.value(rt::reg::LocalMachine, kRunKey, "Doralune Me");
  ASSERT_TRUE(run);
  EXPECT_EQ(run->type, rt::reg::Sz);
  EXPECT_EQ(run->data, QByteArray("c:\\doralune\\doralune.exe")) << "24 bytes, no zero";
  EXPECT_EQ(harness.desktop.startedAtLogon.at("Doralune Me"),
            harness.root.native("C:\\doralune\\doralune.exe"));
  EXPECT_EQ(bytes("f"), "1\r\n");
  EXPECT_FALSE(welcome().isLoaded());
  EXPECT_TRUE(isShown<Dialog2>());
  harness.advance(1599);
  EXPECT_TRUE(isShown<Dialog2>());
  harness.advance(support::kSystemTickMs);
  EXPECT_FALSE(program.form<Dialog2>().isLoaded());
  EXPECT_FALSE(harness.registry.keyExists(rt::reg::LocalMachine, "Doralune"));
  EXPECT_TRUE(harness.prompter.messages().isEmpty());
}

TEST_F(FirstRun, AllDetailsGivenAreMarkedAndTheBarLeadsToTheConfirmation) {
  startToWelcome();
  registerWith("Dana", "Levi", "30", "dana@example.org");

  EXPECT_TRUE(harness.registry.keyExists(rt::reg::LocalMachine, "Doralune"));
  EXPECT_EQ(bytes("first"), text("Dana"));
  EXPECT_EQ(bytes("last"), text("Levi"));
  EXPECT_EQ(bytes("age"), QByteArray("\x22\x33\x30\x22\x0D\x0A"));
  EXPECT_EQ(bytes("email"), text("dana@example.org"));
  EXPECT_TRUE(welcome().isLoaded());
  EXPECT_FALSE(welcome().Visible());
  ASSERT_TRUE(isShown<Dialog7>());

  harness.advance(2000 + support::kSystemTickMs);
  EXPECT_EQ(shownMarks(), (QStringList{"V1", "V2", "V3", "V4"}));
  EXPECT_EQ(check().FilledCount, 8);
  EXPECT_TRUE(isShown<Dialog7>()) << "the bar decides";

  harness.advance(805 - support::kSystemTickMs - 1);
  EXPECT_TRUE(isShown<Dialog7>());
  harness.advance(support::kSystemTickMs);  // the bar's last step is due 2805 ms after it opened
  EXPECT_FALSE(check().isLoaded());
  ASSERT_TRUE(isShown<Dialog6>());
  EXPECT_EQ(confirmed(), (QStringList{"Dana", "Levi", "30", "dana@example.org"}));

  confirmation().Command1.click();
  EXPECT_EQ(bytes("f"), "2\r\n");
  EXPECT_EQ(bytes("age"), text("30"));
  EXPECT_FALSE(confirmation().isLoaded());
  EXPECT_TRUE(isShown<Form2>());
  EXPECT_TRUE(prompts().isEmpty());
  EXPECT_FALSE(program.form<Dialog3>().Menu123.Enabled()) << "for the rest of the run";
}

TEST_F(FirstRun, EmptyDetailsAreAskedForInOrderAndFourAnswersMoveOnAtOnce) {
  startToWelcome();
  registerWith("", "", "", "");
  for (const char* answer : {"Dana", "Levi", "30", "dana@example.org"})
    harness.prompter.answerInput(QString(answer));
  harness.advance(2000 + support::kSystemTickMs);

  EXPECT_EQ(prompts(), (QStringList{"כתוב את שמך הפרטי", "כתוב את שם משפחתך", "כתוב את גילך",
                                    "כתוב את דואר האלקטרוני שלך"}));
  EXPECT_EQ(harness.prompter.shown().back().title, "Doralune");
  EXPECT_FALSE(check().isLoaded());
  ASSERT_TRUE(isShown<Dialog6>());
  EXPECT_EQ(confirmed(), (QStringList{"Dana", "Levi", "30", "dana@example.org"}));
  EXPECT_EQ(program.module1.UserFirstName, "Dana");
  EXPECT_EQ(program.module1.UserAge, "30");
}

TEST_F(FirstRun, ACancelledQuestionIsAskedOnceMoreAndThenLeftEmpty) {
  startToWelcome();
  registerWith("Dana", "Levi", "", "dana@example.org");
  harness.prompter.answerInput(std::nullopt);
  harness.prompter.answerInput(std::nullopt);
  harness.advance(2000 + support::kSystemTickMs);

  EXPECT_EQ(prompts(), QStringList(2, "כתוב את גילך"));
  EXPECT_EQ(shownMarks(), (QStringList{"X3", "V1", "V2", "V4"}));
  EXPECT_EQ(check().FilledCount, 6);
  harness.advance(805);
  ASSERT_TRUE(isShown<Dialog6>());
  EXPECT_EQ(confirmed(), (QStringList{"Dana", "Levi", "", "dana@example.org"}));
}

// The bar may finish while a question is open: the answer still counts, and the
// closed check window is not opened again.
TEST_F(FirstRun, TheBarFinishingUnderAQuestionKeepsTheAnswerAndAsksNoMore) {
  startToWelcome();
  registerWith("", "Levi", "30", "dana@example.org");
  harness.prompter.answerInput(QString("Dana"), [&] {
    harness.advance(1000);
    EXPECT_FALSE(check().isLoaded());
    EXPECT_TRUE(isShown<Dialog6>());
  });
  harness.advance(2000 + support::kSystemTickMs);

  EXPECT_EQ(prompts(), QStringList{"כתוב את שמך הפרטי"});
  EXPECT_FALSE(check().isLoaded());
  EXPECT_EQ(program.module1.UserFirstName, "Dana");
  EXPECT_EQ(confirmed(), (QStringList{"Dana", "Levi", "30", "dana@example.org"}));
  harness.advance(10000);
  EXPECT_FALSE(check().isLoaded());
  EXPECT_FALSE(harness.exit.ended);
}

// The same with the real boxes: the box must not go with the check window under it.
TEST_F(FirstRun, AnAnswerGivenAfterTheCheckWindowClosedUnderItsRealBoxReachesTheConfirmation) {
  rt::QtPrompter boxes;
  rt::Services withBoxes = rt::services();
  withBoxes.prompter = &boxes;
  rt::ScopedServices installed(withBoxes);
  startToWelcome();
  registerWith("Dana", "Levi", "30", "");
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), check().window()) << "as on a desktop, 2 s later";
  bool answered = false;
  QTimer::singleShot(0, [&] {
    QPointer<QInputDialog> box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_FALSE(box.isNull()) << "the e-mail question is not open";
    EXPECT_EQ(rt::undirected(box->labelText()), "כתוב את דואר האלקטרוני שלך");
    harness.advance(1000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(check().isLoaded());
    ASSERT_FALSE(box.isNull()) << "the question went with the check window";
    box->setTextValue("dana@example.org");
    box->accept();
    answered = true;
  });
  harness.advance(2000 + support::kSystemTickMs);

  ASSERT_TRUE(answered);
  EXPECT_EQ(program.module1.UserEmail, "dana@example.org");
  ASSERT_TRUE(isShown<Dialog6>());
  EXPECT_EQ(confirmed(), (QStringList{"Dana", "Levi", "30", "dana@example.org"}));
  confirmation().Command1.click();
  EXPECT_EQ(bytes("email"), text("dana@example.org"));
  EXPECT_EQ(bytes("f"), "2\r\n");
}

// An unreadable detail file shows what the user gave, never a placeholder that
// OK would store.
TEST_F(FirstRun, AnUnreadableDetailFileShowsWhatTheUserGave) {
  startToWelcome();
  registerWith("Dana", "Levi", "30", "dana@example.org");
  blockFile("last");
  harness.advance(2805 + support::kSystemTickMs);
  ASSERT_TRUE(isShown<Dialog6>());
  EXPECT_EQ(confirmation().Label3.Caption(), "Levi");
  unblockFile("last");
  confirmation().Command1.click();
  EXPECT_EQ(bytes("last"), text("Levi"));
}

TEST_F(FirstRun, ClosingTheConfirmationOtherwiseThanByOkAsksAgainNextTime) {
  startToWelcome();
  registerWith("Dana", "Levi", "30", "dana@example.org");
  harness.advance(2805 + support::kSystemTickMs);
  confirmation().window()->close();
  EXPECT_FALSE(confirmation().isLoaded());
  EXPECT_EQ(bytes("f"), "1\r\n");
  EXPECT_FALSE(program.form<Form2>().isLoaded());
}

}  // namespace

}  // namespace doralune
