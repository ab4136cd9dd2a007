#include <QFile>
#include <QSet>
#include <functional>

#include "main/shell/about_window.h"
#include "main/shell/main_menu.h"
#include "tests/support/case_names.h"
#include "tray_fixture.h"

namespace doralune {
namespace {

using namespace outside;

const QStringList kTestedItems = {"Babylon", "Office", "Word", "Excel", "PP",    "Access",
                                  "outlook", "Binder", "Vb56", "WMP1",  "Netex1"};

class TrayMenu : public TrayTest {};

struct Installed {
  const char* name;
  std::function<void(TrayTest&)> install;
  QSet<QString> enabled;    // of the tested items; the rest are disabled
  QSet<QString> reachable;  // of the enabled ones, those the user can pick
};

void PrintTo(const Installed& c, std::ostream* out) {
  *out << c.name;
}

const Installed kInstalled[] = {
    {"Nothing", [](TrayTest&) {}, {}, {}},
    {"EveryProgram",
     [](TrayTest& t) { t.installEveryOutsideProgram(); },
     {kTestedItems.begin(), kTestedItems.end()},
     {kTestedItems.begin(), kTestedItems.end()}},
    {"OfficeWithoutItsLibrary",
     [](TrayTest& t) {
       t.installOffice({"winword.exe", "excel.exe"});
     },
     {"Word", "Excel"},
     {}},
    {"OfficeWithItsLibraryAndExcelOnly",
     [](TrayTest& t) {
       t.installOffice({"BLNMGRPS.DLL", "excel.exe"});
     },
     {"Office", "Excel"},
     {"Office", "Excel"}},
    {"FoldersRegisteredProgramsMissing",
     [](TrayTest& t) {
       t.installOffice({"BLNMGRPS.DLL"});
       t.registerFolder(kBabylonKey, "directory", kBabylonFolder);
       t.registerFolder(kIdeKey, "productdir", kIdeFolder);
       t.registerFolder(kNetexKey, "path", kNetexFolder);
     },
     {"Office"},
     {"Office"}},
    {"ProgramsPresentFoldersNotRegistered",
     [](TrayTest& t) {
       t.putPrograms({kOfficeFolder + "BLNMGRPS.DLL", kOfficeFolder + "winword.exe",
                      kBabylonFolder + "\\Babylon.exe", kIdeFolder + "\\vb6.exe",
                      kNetexFolder + "netex.exe"});
     },
     {},
     {}},
    {"DictionaryInSmallLetters",
     [](TrayTest& t) {
       t.registerFolder(kBabylonKey, "directory", kBabylonFolder);
       t.putPrograms({kBabylonFolder + "\\babylon.exe"});
     },
     {"Babylon"},
     {"Babylon"}},
    {"MediaPlayerAtItsFixedPath",
     [](TrayTest& t) { t.putPrograms({kMediaPlayer}); },
     {"WMP1"},
     {"WMP1"}},
    {"MediaPlayerElsewhere",
     [](TrayTest& t) { t.putPrograms({"C:\\Program Files\\Media\\WMPLAYER.EXE"}); },
     {},
     {}},
};

class TrayLoad : public TrayTest, public ::testing::WithParamInterface<Installed> {};

TEST_P(TrayLoad, EnablesEachOutsideProgramOnlyWhenItsFileIsFound) {
  GetParam().install(*this);
  start();
  for (const QString& name : kTestedItems) {
    rt::MenuItem& tested = item(name);
    EXPECT_EQ(tested.Enabled(), GetParam().enabled.contains(name)) << name.toStdString();
    if (tested.Enabled()) {
      EXPECT_EQ(tested.reachable(), GetParam().reachable.contains(name)) << name.toStdString();
    }
  }
  // PhotoDraw and FrontPage are never tested: enabled, and reachable with the office.
  for (const char* untested : {"Pd", "Fp"}) {
    EXPECT_TRUE(item(untested).Enabled()) << untested;
    EXPECT_EQ(item(untested).reachable(), GetParam().reachable.contains("Office")) << untested;
  }
}

INSTANTIATE_TEST_SUITE_P(Machines, TrayLoad, ::testing::ValuesIn(kInstalled), support::CaseName());

TEST_F(TrayMenu, EachLaunchItemStartsItsProgram) {
  installEveryOutsideProgram();
  start();
  const struct {
    const char* item;
    QString started;
  } launches[] = {
      {"Babylon", kBabylonFolder + "\\babylon.exe"},
      {"Word", kOfficeFolder + "winword.exe"},
      {"Excel", kOfficeFolder + "excel.exe"},
      {"PP", kOfficeFolder + "powerpnt.exe"},
      {"Access", kOfficeFolder + "access.exe"},
      {"outlook", kOfficeFolder + "outlook.exe"},
      {"Binder", kOfficeFolder + "binder.exe"},
      {"Vb56", kIdeFolder + "\\vb6.exe"},
      {"WMP1", kMediaPlayer},
  };
  for (const auto& launch : launches) {
    SCOPED_TRACE(launch.item);
    harness.desktop.started.clear();
    pick(launch.item);
    // The file tested at load and the file started are one file, whatever their case.
    EXPECT_EQ(harness.desktop.started, QStringList{harness.root.native(launch.started)});
  }
  EXPECT_TRUE(harness.prompter.messages().isEmpty());
  EXPECT_FALSE(program.hasEnded());
}

TEST_F(TrayMenu, PhotoDrawFrontPageAndNetexDoNothing) {
  installEveryOutsideProgram();
  start();
  for (const char* name : {"Pd", "Fp", "Netex1"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(item(name).reachable());
    pick(name);
  }
  EXPECT_TRUE(harness.desktop.started.isEmpty());
  EXPECT_TRUE(harness.desktop.opened.empty());
  EXPECT_TRUE(harness.prompter.messages().isEmpty());
}

TEST_F(TrayMenu, AProgramGoneSinceTheLoadIsReportedAndTheProgramStays) {
  installEveryOutsideProgram();
  start();
  QFile::remove(harness.root.native(kOfficeFolder + "winword.exe"));
  pick("Word", {rt::MsgResult::OK});

  ASSERT_EQ(harness.prompter.shown().size(), 2u);
  const auto& box = harness.prompter.shown()[1];
  EXPECT_EQ(box.text.toStdString(),
            "The file: '" + (kOfficeFolder + "winword.exe").toStdString() + "' does not Exists");
  EXPECT_EQ(box.title.toStdString(), "File Does Not Exist");
  EXPECT_EQ(box.icon, rt::MsgIcon::Critical);
  EXPECT_TRUE(harness.desktop.started.isEmpty());
  EXPECT_FALSE(program.hasEnded());
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_EQ(harness.desktop.trayIcons.size(), 1u);
}

TEST_F(TrayMenu, AProgramThatWillNotStartIsReportedAndTheProgramStays) {
  installEveryOutsideProgram();
  start();
  harness.desktop.unstartable << harness.root.native(kMediaPlayer);
  pick("WMP1", {rt::MsgResult::OK});

  ASSERT_EQ(harness.prompter.messages(),
            QStringList{"Run-time error '5':\n\nInvalid procedure call or argument"});
  EXPECT_EQ(harness.prompter.shown()[1].icon, rt::MsgIcon::Critical);
  EXPECT_FALSE(program.hasEnded());
  EXPECT_FALSE(harness.exit.ended);

  // The next pick tries again.
  harness.desktop.unstartable.clear();
  pick("WMP1");
  EXPECT_EQ(harness.desktop.started, QStringList{harness.root.native(kMediaPlayer)});
}

TEST_F(TrayMenu, PageItemsOpenTheHomePageAndTheSupportSite) {
  start();
  pick("Homepage123");
  pick("Supports1");
  ASSERT_EQ(harness.desktop.opened.size(), 2u);
  EXPECT_EQ(harness.desktop.opened[0], QUrl("http://www.doralune.example/doralune"));
  EXPECT_EQ(harness.desktop.opened[1], QUrl("http://support.doralune.example"));
}

TEST_F(TrayMenu, MainMenuAndAboutItemsShowTheirWindows) {
  start();
  pick("Menu123");
  EXPECT_TRUE(isShown<Form2>());
  EXPECT_EQ(program.form<Form2>().Caption(), "Doralune- Version 5.0 Me") << "its load ran";
  pick("About123");
  EXPECT_TRUE(isShown<frmAbout>());
  EXPECT_FALSE(program.hasEnded());
}

}  // namespace

}  // namespace doralune
