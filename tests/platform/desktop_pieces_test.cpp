#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/desktop/autostart.h"
#include "platform/desktop/cd_door.h"
#include "platform/desktop/qt_desktop.h"
#include "tests/support/harness.h"

namespace rt {
namespace {

TEST(Autostart, TheEntryStartsTheProgramOnTheSameRootWithEveryArgumentQuoted) {
  EXPECT_EQ(autostartFileName("Doralune Me"), "doralune-me.desktop");
  EXPECT_EQ(autostartEntry("Doralune Me", "/home/dana/.local/share/doralune",
                           "/home/dana/.local/share/doralune/c/doralune/doralune.exe"),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Doralune Me\n"
            "Exec=env \"DORALUNE_ROOT=/home/dana/.local/share/doralune\" "
            "\"/home/dana/.local/share/doralune/c/doralune/doralune.exe\"\n"
            "X-GNOME-Autostart-enabled=true\n");
}

// A root with the characters the entry's quoting reserves runs exactly that root.
TEST(Autostart, ReservedCharactersAreEscapedForTheExecLineAndTheEntryText) {
  struct Case {
    const char* root;
    const char* quoted;
  };
  const Case cases[] = {
      {"/data/my \"root\"", R"("DORALUNE_ROOT=/data/my \\"root\\"")"},
      {"/data/$HOME`x`", R"("DORALUNE_ROOT=/data/\\$HOME\\`x\\`")"},
      {"/data/back\\slash", R"("DORALUNE_ROOT=/data/back\\\\slash")"},
      {"/data/100%", R"("DORALUNE_ROOT=/data/100%%")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    const QString entry = autostartEntry("Doralune Me", c.root, "/p");
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=env ") + c.quoted + " \"/p\"\n"))
        << entry.toStdString();
  }
  EXPECT_FALSE(autostartEntry("Doralune\nMe", "/r", "/p").contains("Doralune\nMe"));
}

TEST(CdDoorCommands, TheTwoDoorCommandsMoveTheDoorAndAnythingElseFails) {
  support::Harness harness;
  EXPECT_EQ(mciSendString("set CDAudio door open"), 0);
  EXPECT_EQ(mciSendString("set cdaudio door closed"), 0);
  EXPECT_NE(mciSendString("play cdaudio"), 0);
  EXPECT_EQ(harness.cdDoor.moves, (QStringList{"open", "closed"}));
  harness.cdDoor.driveMissing = true;
  EXPECT_NE(mciSendString("set CDAudio door open"), 0);
}

// A file without the right to run is no program: nothing starts, not even a shell.
TEST(DesktopPrograms, AFileThatMayNotRunIsNotStarted) {
  QTemporaryDir folder;
  const QString script = folder.filePath("setup.bat");
  QFile file(script);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\ntouch started\n");
  file.close();
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner);
  QtDesktop desktop;
  EXPECT_FALSE(desktop.startProgram(script, {}));
  EXPECT_FALSE(desktop.startProgram(folder.filePath("missing.exe"), {}));
}

}  // namespace

}  // namespace rt
