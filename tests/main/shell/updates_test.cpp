#include <QFile>

#include "main/shell/system_report.h"
#include "main/shell/update_window.h"
#include "platform/forms/text_direction.h"
#include "tests/main/main_menu_fixture.h"

namespace doralune {
namespace {

using menu::number;
using menu::text;

const QString kDisketteScript = "a:\\setup.bat";

class Updates : public MainMenuTest {
 public:
  Dialog25& report() { return program.form<Dialog25>(); }
  Update1& updater() { return program.form<Update1>(); }
  QString native(const QString& path) { return harness.root.native(path); }
  void putScript(const QString& path) { harness.root.put(path, "#!/bin/sh\n"); }
  void openUpdater() {
    startAndOpen();
    choose("Prograss");
  }
  const support::ScriptedPrompter::Shown& lastBox() { return harness.prompter.shown().back(); }
};

TEST_F(Updates, TheSystemReportShowsTheVersionAndTheInstallationDrive) {
  startAndOpen();
  choose("report");
  EXPECT_EQ(report().Label3.Caption(), "Version: 5.0 Me");
  EXPECT_EQ(report().Label1.Caption(), "מיקום הותקן: 1:\\Setup");
  EXPECT_EQ(report().Label2.Caption(), "מיקום חוץ: C:\\Doralune");
  EXPECT_EQ(rt::undirected(report().window()->windowTitle()), "דיווח מערכת");

  report().Command2.click();
  harness.root.put("C:\\drive.sys", "\"D\"\r\n");
  choose("report");
  EXPECT_EQ(report().Label1.Caption(), "מיקום הותקן: D:\\Setup");
  EXPECT_EQ(program.module1.InstallDrive, "D");

  report().Command2.click();
  QFile::remove(native("C:\\drive.sys"));
  choose("report");
  EXPECT_EQ(report().Label1.Caption(), "מיקום הותקן: D:\\Setup") << "the letter it held";
  EXPECT_TRUE(harness.prompter.messages().isEmpty());
}

struct Diskette {
  const char* place;
  QString prompt;
};

// The three places that update from the diskette ask with their own prompt.
TEST(DisketteUpdate, EveryPlaceAsksStartsTheScriptAndEnds) {
  const Diskette places[] = {{"update item", "הכנס את תקליטון 3½ לעדכון"},
                             {"system report", "הכנס את דיסק העדכון"},
                             {"update window", "הכנס את תקליטון ה- 3½ לעדכון"}};
  for (const Diskette& place : places) {
    SCOPED_TRACE(place.place);
    MainMenuRun run;
    run.harness.root.put(kDisketteScript, "#!/bin/sh\n");
    const QString script = run.harness.root.native(kDisketteScript);
    run.startAndOpen();
    auto ask = [&](rt::MsgResult answer) {
      run.harness.prompter.answer(answer);
      if (place.place == std::string("update item")) {
        run.choose("update");
      } else if (place.place == std::string("system report")) {
        run.choose("report");
        run.program.form<Dialog25>().Command1.click();
      } else {
        run.choose("Prograss");
        run.program.form<Update1>().Combo1.choose(0);
        run.program.form<Update1>().Command1.click();
      }
    };
    ask(rt::MsgResult::Cancel);
    EXPECT_TRUE(run.harness.desktop.started.isEmpty());
    EXPECT_FALSE(run.harness.exit.ended);

    ask(rt::MsgResult::OK);
    const auto& box = run.harness.prompter.shown().back();
    EXPECT_EQ(box.text, place.prompt);
    EXPECT_EQ(box.title, "עידכון");
    EXPECT_EQ(box.icon, rt::MsgIcon::Information);
    EXPECT_EQ(box.buttons, rt::MsgButtons::OKCancel);
    EXPECT_EQ(run.harness.desktop.started, QStringList{script});
    EXPECT_TRUE(run.harness.exit.ended);
    EXPECT_FALSE(run.harness.desktop.trayIcons.empty()) << "the icon is not removed";
  }
}

TEST_F(Updates, TheUpdateWindowOpensWithNoChoiceAndEachChoiceShowsItsSource) {
  openUpdater();
  EXPECT_EQ(updater().Combo1.ListIndex(), -1);
  EXPECT_EQ(updater().Combo1.Text(), "...בחר מיקום התקנה");
  EXPECT_EQ(updater().Text1.Text(), "none");
  EXPECT_FALSE(updater().Picture1.Visible());
  EXPECT_FALSE(updater().Picture2.Visible());

  struct Choice {
    int index;
    QString source;
    bool diskette;
  };
  for (const Choice& c :
       {Choice{0, "A:\\*.* /Setup + /Update", true}, Choice{1, "1:\\Doralune\\Setup", false},
        Choice{2, "http://support.doralune.example", false}}) {
    SCOPED_TRACE(c.index);
    updater().Combo1.choose(c.index);
    EXPECT_EQ(updater().Text1.Text(), c.source);
    EXPECT_EQ(updater().Picture1.Visible(), c.diskette);
    EXPECT_EQ(updater().Picture2.Visible(), !c.diskette);
  }
}

TEST_F(Updates, UpdatingBeforeAnyChoiceDoesNothing) {
  openUpdater();
  updater().Command1.click();
  EXPECT_TRUE(harness.prompter.messages().isEmpty());
  EXPECT_TRUE(harness.cdDoor.moves.isEmpty());
  EXPECT_TRUE(harness.desktop.started.isEmpty());
  updater().Command2.click();
  EXPECT_FALSE(updater().isLoaded());
}

TEST_F(Updates, TheInternetChoiceOpensTheDownloadPage) {
  openUpdater();
  updater().Combo1.choose(2);
  updater().Command1.click();
  ASSERT_EQ(harness.desktop.opened.size(), 1u);
  EXPECT_EQ(harness.desktop.opened[0], QUrl("http://www.doralune.example/doralune/download.html"));
  EXPECT_FALSE(harness.exit.ended);
}

TEST_F(Updates, TheCdDoorOpensForTheQuestionAndClosesWhateverTheAnswer) {
  harness.root.put("C:\\drive.sys", "\"D\"\r\n");
  const QString script = "D:\\doralune\\setup\\setup.bat";
  putScript(script);
  openUpdater();
  updater().Combo1.choose(1);

  harness.prompter.answer(rt::MsgResult::Cancel,
                          [&] { EXPECT_EQ(harness.cdDoor.moves, QStringList{"open"}); });
  updater().Command1.click();
  EXPECT_EQ(harness.cdDoor.moves, (QStringList{"open", "closed"}));
  EXPECT_EQ(lastBox().text, "הכנס את תקליטור הסי-די לעדכון");
  EXPECT_EQ(lastBox().title, "עידכון");
  EXPECT_TRUE(harness.desktop.started.isEmpty());
  EXPECT_FALSE(harness.exit.ended);

  harness.cdDoor.moves.clear();
  harness.cdDoor.driveMissing = true;
  harness.prompter.answer(rt::MsgResult::OK);
  updater().Command1.click();
  EXPECT_EQ(harness.desktop.started, QStringList{native(script)}) << "a door that fails is ignored";
  EXPECT_TRUE(harness.exit.ended);
  EXPECT_FALSE(harness.desktop.trayIcons.empty());
}

// A script that is not there, or will not start, is reported and the program
// stays: it ends only for a script that runs.
TEST_F(Updates, AScriptThatCannotStartIsReportedAndTheProgramStays) {
  startAndOpen();
  for (bool present : {false, true}) {
    SCOPED_TRACE(present ? "will not start" : "missing");
    if (present) {
      putScript(kDisketteScript);
      harness.desktop.unstartable << native(kDisketteScript);
    }
    harness.prompter.answer(rt::MsgResult::OK);
    harness.prompter.answer(rt::MsgResult::OK);
    choose("update");
    EXPECT_EQ(lastBox().text, present ? "Run-time error '5':\n\nInvalid procedure call or argument"
                                      : "The file: 'a:\\setup.bat' does not Exists");
    EXPECT_EQ(lastBox().title, present ? "Doralune" : "File Does Not Exist");
    EXPECT_EQ(lastBox().icon, rt::MsgIcon::Critical);
    EXPECT_FALSE(harness.exit.ended);
    EXPECT_TRUE(harness.desktop.started.isEmpty());
  }
}

TEST_F(Updates, TheInstallersDriveOneNamesNoCdScript) {
  putScript("C:\\1:\\doralune\\setup\\setup.bat");
  openUpdater();
  updater().Combo1.choose(1);
  harness.prompter.answer(rt::MsgResult::OK);
  harness.prompter.answer(rt::MsgResult::OK);
  updater().Command1.click();
  EXPECT_EQ(lastBox().text, "The file: '1:\\doralune\\setup\\setup.bat' does not Exists");
  EXPECT_EQ(lastBox().title, "File Does Not Exist");
  EXPECT_TRUE(harness.desktop.started.isEmpty());
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_EQ(harness.cdDoor.moves, (QStringList{"open", "closed"}));
}

}  // namespace

}  // namespace doralune
