#include <QTest>
#include <QUrl>
#include <functional>
#include <ostream>

#include "main/games/games_loading.h"
#include "main/games/xo_window.h"
#include "main/schedule/alarm_settings.h"
#include "main/schedule/clock_switch.h"
#include "main/schedule/message_manager.h"
#include "main/schedule/shutdown_settings.h"
#include "main/schedule/time_report_switch.h"
#include "main/shell/about_window.h"
#include "main/shell/reset_window.h"
#include "main/shell/system_report.h"
#include "main/shell/update_window.h"
#include "tests/main/main_menu_fixture.h"

namespace doralune {
namespace {

using menu::number;

enum class After { UnloadedBefore, UnloadedAfter, StaysOpen };

struct Launcher {
  const char* item;
  const char* program;  // started and tested, as a Windows path
  const char* fileName;
  After after;
};

void PrintTo(const Launcher& c, std::ostream* out) {
  *out << c.item;
}

class MainMenuLauncher : public MainMenuTest, public ::testing::WithParamInterface<Launcher> {
 public:
  QString native() { return harness.root.native(GetParam().program); }
  void removeProgram() { QFile::remove(native()); }
  void putProgram() { harness.root.put(GetParam().program, "program"); }
  bool openAfter() { return GetParam().after == After::StaysOpen; }
};

TEST_P(MainMenuLauncher, AMissingProgramIsNamedAndNothingElseHappens) {
  const Launcher& c = GetParam();
  startAndOpen();
  removeProgram();
  choose(c.item, {rt::MsgResult::OK});

  ASSERT_EQ(harness.prompter.messages(),
            QStringList{QString("The file: '%1' does not Exists").arg(c.fileName)});
  const auto& box = harness.prompter.shown().back();
  EXPECT_EQ(box.title, "File Does Not Exist");
  EXPECT_EQ(box.icon, rt::MsgIcon::Critical);
  EXPECT_EQ(box.buttons, rt::MsgButtons::OK);
  EXPECT_TRUE(isShown<Form2>());
  EXPECT_TRUE(harness.desktop.started.isEmpty());
}

TEST_P(MainMenuLauncher, APresentProgramStartsWithNoArgumentsAndTheWindowGoesAsTheItemSays) {
  const Launcher& c = GetParam();
  putProgram();
  startAndOpen();
  bool loadedAtStart = false;
  harness.desktop.onStart = [&](const QString&) { loadedAtStart = menu().isLoaded(); };
  choose(c.item);

  EXPECT_EQ(harness.desktop.started, QStringList{native()});
  EXPECT_EQ(loadedAtStart, c.after != After::UnloadedBefore);
  EXPECT_EQ(menu().isLoaded(), openAfter());
  EXPECT_TRUE(harness.prompter.messages().isEmpty());
  EXPECT_FALSE(harness.exit.ended);
}

// A program that is there but will not start is reported; the resident program stays.
TEST_P(MainMenuLauncher, AProgramThatWillNotStartIsReportedAndTheProgramStays) {
  const Launcher& c = GetParam();
  putProgram();
  harness.desktop.unstartable << native();
  startAndOpen();
  choose(c.item, {rt::MsgResult::OK});

  EXPECT_EQ(harness.prompter.messages(),
            QStringList{"Run-time error '5':\n\nInvalid procedure call or argument"});
  EXPECT_EQ(harness.prompter.shown().back().icon, rt::MsgIcon::Critical);
  EXPECT_EQ(menu().isLoaded(), openAfter());
  EXPECT_FALSE(harness.exit.ended);
}

INSTANTIATE_TEST_SUITE_P(
    , MainMenuLauncher,
    ::testing::Values(
        Launcher{"Td", "C:\\doralune\\tapdash.exe", "tapdash.exe", After::UnloadedAfter},
        Launcher{"Poker1", "C:\\doralune\\poker.exe", "poker.exe", After::UnloadedBefore},
        Launcher{"Stackle", "C:\\doralune\\brickola.exe", "brickola.exe", After::UnloadedBefore},
        Launcher{"Soli", "c:\\windows\\sol.exe", "sol.exe", After::UnloadedBefore},
        Launcher{"SRM", "C:\\doralune\\mail.exe", "mail.exe", After::StaysOpen},
        Launcher{"StartContinue", "C:\\doralune\\downloader.exe", "downloader.exe",
                 After::StaysOpen},
        Launcher{"Wq", "C:\\doralune\\faq.exe", "faq.exe", After::StaysOpen}),
    [](const auto& info) { return std::string(info.param.item); });

TEST_F(MainMenuTest, WebItemsOpenTheSitesPagesAndTheMailLink) {
  startAndOpen();
  for (const char* name : {"Homepage", "Homepage1", "UpdatesM", "BugsIvhoon", "Rq", "DFn", "Cone"})
    choose(name);
  const std::vector<QUrl> expected = {QUrl("http://www.doralune.example/doralune"),
                                      QUrl("http://www.doralune.example/doralune"),
                                      QUrl("http://www.doralune.example/doralune/download.html"),
                                      QUrl("http://www.doralune.example/doralune/bugs.html"),
                                      QUrl("http://www.doralune.example/doralune/faq.html"),
                                      QUrl("http://www.doralune.example/doralune/fun.html"),
                                      QUrl("mailto:support@doralune.example")};
  EXPECT_EQ(harness.desktop.opened, expected);
  EXPECT_TRUE(isShown<Form2>());
}

TEST_F(MainMenuTest, ItemsOpenTheirWindows) {
  startAndOpen();
  struct Opens {
    const char* item;
    std::function<bool()> shown;
    int notices = 0;  // message boxes the window shows as it opens
  };
  const Opens opens[] = {
      {"ShaonM", [&] { return isShown<Dialog12>(); }, 1},
      {"Shaon", [&] { return isShown<Dialog13>(); }},
      {"Nitrool", [&] { return isShown<Dialog14>(); }},
      {"ShoutDown", [&] { return isShown<Dialog18>(); }},
      {"Messs", [&] { return isShown<Dialog23>(); }},
      {"Menu1", [&] { return isShown<Dialog22>(); }},
      {"report", [&] { return isShown<Dialog25>(); }},
      {"Prograss", [&] { return isShown<Update1>(); }},
      {"Bugs", [&] { return isShown<Bugs1>(); }},
      {"Aboute", [&] { return isShown<frmAbout>(); }},
  };
  for (const Opens& o : opens) {
    SCOPED_TRACE(o.item);
    for (int i = 0; i < o.notices; ++i) harness.prompter.answer(rt::MsgResult::OK);
    choose(o.item);
    EXPECT_TRUE(o.shown());
    EXPECT_TRUE(isShown<Form2>());
  }
  program.form<Update1>().Unload();
  choose("updatemit");
  EXPECT_TRUE(isShown<Update1>());
  program.form<frmAbout>().Unload();
  choose("about1");
  EXPECT_TRUE(isShown<frmAbout>());

  // The game asks for its two players' names as it opens.
  harness.prompter.answerInput(QString("O"));
  harness.prompter.answerInput(QString("X"));
  choose("Xo");
  EXPECT_TRUE(isShown<Xo1>());
  EXPECT_FALSE(menu().isLoaded());
  EXPECT_EQ(harness.prompter.messages().size(), 1);
}

TEST_F(MainMenuTest, ClosingAskedNoWritesNothingAndYesEndsTheWholeProgram) {
  startAndOpen();
  choose("closing", {rt::MsgResult::No});
  EXPECT_EQ(bytes("Worker"), number(1));
  EXPECT_FALSE(harness.exit.ended);
  const auto& box = harness.prompter.shown().back();
  EXPECT_EQ(box.text, "האם אתה בטוח שברצונך לצאת מתוכנת דורלון לחלוטין ?");
  EXPECT_EQ(box.title, "יציאה");
  EXPECT_EQ(box.icon, rt::MsgIcon::Question);
  EXPECT_EQ(box.buttons, rt::MsgButtons::YesNo);

  choose("closing", {rt::MsgResult::Yes});
  EXPECT_EQ(bytes("Worker"), number(2));
  EXPECT_TRUE(harness.desktop.trayIcons.empty());
  EXPECT_TRUE(harness.exit.ended);
  EXPECT_TRUE(menu().isLoaded()) << "End unloads no window";
}

TEST_F(MainMenuTest, ExitAskedYesClosesOnlyTheMenuWindow) {
  startAndOpen();
  choose("Exi", {rt::MsgResult::No});
  EXPECT_TRUE(isShown<Form2>());
  choose("Exi", {rt::MsgResult::Yes});
  EXPECT_EQ(harness.prompter.messages(), QStringList(2, "האם אתה בטוח שברצונך לצאת מתפריט DL ?"));
  EXPECT_FALSE(menu().isLoaded());
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_FALSE(harness.desktop.trayIcons.empty());

  openFromTray();
  menu().window()->close();
  EXPECT_FALSE(menu().isLoaded()) << "the close box unloads it";
  EXPECT_FALSE(harness.exit.ended);
}

TEST_F(MainMenuTest, WindowCommandsMinimizeRestoreAndMoveToTheCorner) {
  startAndOpen();
  choose("mInI");
  EXPECT_EQ(menu().windowState(), rt::WindowState::Minimized);
  choose("Shahzer");
  EXPECT_EQ(menu().windowState(), rt::WindowState::Normal);
  const QSize size = menu().window()->size();
  choose("Moves");
  EXPECT_EQ(menu().Left(), 0);
  EXPECT_EQ(menu().Top(), 0);
  EXPECT_EQ(menu().window()->size(), size);
}

TEST_F(MainMenuTest, ARightClickOnTheBareSurfaceOpensThePopup) {
  startAndOpen();
  harness.prompter.answerPopup("about1");
  QWidget* surface = menu().window()->clientArea();
  QTest::mousePress(surface, Qt::RightButton, {}, QPoint(100, 380));
  EXPECT_EQ(harness.prompter.shown().back().text, "PopUp1");
  EXPECT_TRUE(isShown<frmAbout>());

  QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(100, 380));
  QTest::mousePress(menu().scheduler.Text3.widget(), Qt::RightButton);
  EXPECT_EQ(harness.prompter.unusedAnswers(), 0);
  EXPECT_EQ(harness.prompter.shown().size(), 2u) << "the tray's popup and this one only";
}

}  // namespace

}  // namespace doralune
