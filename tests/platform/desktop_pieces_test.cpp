#include <gtest/gtest.h>

#include "platform/desktop/autostart.h"
#include "platform/desktop/cd_door.h"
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
  Harness harness;
  EXPECT_EQ(mciSendString("set CDAudio door open"), 0);
  EXPECT_EQ(mciSendString("set cdaudio door closed"), 0);
  EXPECT_NE(mciSendString("play cdaudio"), 0);
  EXPECT_EQ(harness.cdDoor.moves, (QStringList{"open", "closed"}));
  harness.cdDoor.driveMissing = true;
  EXPECT_NE(mciSendString("set CDAudio door open"), 0);
}

}  // namespace

}  // namespace rt
