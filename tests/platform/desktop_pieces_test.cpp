#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <utility>
#include <vector>

#include "platform/desktop/autostart.h"
#include "platform/desktop/cd_door.h"
#include "platform/desktop/qt_desktop.h"
#include "platform/desktop/taskbar.h"
#include "tests/platform/forms_fixture.h"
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
            "Exec=env -C \"/home/dana/.local/share/doralune/c/doralune\" "
            "\"DORALUNE_ROOT=/home/dana/.local/share/doralune\" \"./doralune.exe\"\n"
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
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=env -C \"/\" ") + c.quoted + " \"./p\"\n"))
        << entry.toStdString();
  }
  EXPECT_FALSE(autostartEntry("Doralune\nMe", "/r", "/p").contains("Doralune\nMe"));
}

// The entry read back as a launcher reads it, written here apart from the writer: the
// lines of its one group, each value's string escapes undone.
std::optional<std::vector<std::pair<QString, QString>>> entryKeys(const QString& entry) {
  QStringList lines = entry.split(u'\n');
  if (lines.takeFirst() != "[Desktop Entry]" || lines.takeLast() != "") return std::nullopt;
  std::vector<std::pair<QString, QString>> keys;
  for (const QString& line : lines) {
    qsizetype equals = line.indexOf(u'=');
    if (equals <= 0) return std::nullopt;
    QString value;
    QString raw = line.mid(equals + 1);
    for (qsizetype i = 0; i < raw.size(); ++i) {
      if (raw[i] != u'\\') {
        value += raw[i];
        continue;
      }
      if (++i == raw.size()) return std::nullopt;
      const qsizetype escape = QStringLiteral("sntr\\").indexOf(raw[i]);
      if (escape < 0) return std::nullopt;
      value += QStringLiteral(" \n\t\r\\")[escape];
    }
    keys.emplace_back(line.left(equals), value);
  }
  return keys;
}

// An Exec value taken apart into its arguments: blanks separate, double quotes group, and
// inside them a backslash escapes only " ` $ and itself; then %% stands for %. A reserved
// character outside quotes or any other field code makes the line invalid.
std::optional<QStringList> execArguments(const QString& exec) {
  const QString reserved = QStringLiteral("\t\n\"'\\><~|&;$*?#()`");
  QStringList arguments;
  QString word;
  bool inWord = false, quoted = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    QChar c = exec[i];
    if (quoted) {
      if (c == u'"') {
        quoted = false;
      } else if (c == u'\\') {
        if (++i == exec.size() || !QStringLiteral("\"`$\\").contains(exec[i])) return std::nullopt;
        word += exec[i];
      } else {
        word += c;
      }
    } else if (c == u' ') {
      if (inWord) arguments << word;
      word.clear();
      inWord = false;
    } else if (c == u'"') {
      quoted = inWord = true;
    } else if (reserved.contains(c)) {
      return std::nullopt;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) return std::nullopt;
  if (inWord) arguments << word;
  for (QString& argument : arguments) {
    QString expanded;
    for (qsizetype i = 0; i < argument.size(); ++i) {
      if (argument[i] == u'%' && (++i == argument.size() || argument[i] != u'%'))
        return std::nullopt;
      expanded += argument[i];
    }
    argument = expanded;
  }
  return arguments;
}

// Whatever the root's path holds, the entry keeps its four keys and runs the program in its
// folder under exactly that root, made absolute.
TEST(Autostart, AHostileRootReadsBackAsOneExecWithExactlyTheRootAndTheProgram) {
  struct Case {
    const char* what;
    QString root;
  };
  const Case cases[] = {
      {"line breaks that would start keys", "/data/x\nExec=touch /tmp/marker\nX="},
      {"double quotes", "/data/my \"root\""},
      {"backslashes", "/data/back\\slash\\"},
      {"dollar and backtick", "/data/$HOME`id`$(id)"},
      {"percent signs", "/data/100%u %% %"},
      {"blanks", "/data/ lead\ttab\rcr trail "},
      {"other reserved characters", "/data/it's;&|<>~*?#()"},
      {"equals signs", "/data/a=b"},
      {"Hebrew", "/data/דורלון"},
      {"relative", "rel dir/root"},
      {"relative with a leading blank", " /data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString root = c.root.startsWith(u'/') ? c.root : QDir::currentPath() + u'/' + c.root;
    const QString entry =
        autostartEntry("Doralune Me", c.root, c.root + "/c/doralune/doralune.exe");
    std::optional<std::vector<std::pair<QString, QString>>> keys = entryKeys(entry);
    ASSERT_TRUE(keys) << entry.toStdString();
    ASSERT_EQ(keys->size(), 4u) << entry.toStdString();
    EXPECT_EQ((*keys)[0], (std::pair<QString, QString>("Type", "Application")));
    EXPECT_EQ((*keys)[1], (std::pair<QString, QString>("Name", "Doralune Me")));
    EXPECT_EQ((*keys)[3], (std::pair<QString, QString>("X-GNOME-Autostart-enabled", "true")));
    ASSERT_EQ((*keys)[2].first, "Exec");
    std::optional<QStringList> arguments = execArguments((*keys)[2].second);
    ASSERT_TRUE(arguments) << (*keys)[2].second.toStdString();
    EXPECT_EQ(*arguments, QStringList({"env", "-C", root + "/c/doralune", "DORALUNE_ROOT=" + root,
                                       "./doralune.exe"}));
  }
  // The name is escaped by the same rules, a leading blank too.
  std::optional<std::vector<std::pair<QString, QString>>> named =
      entryKeys(autostartEntry(" Doralune\nMe", "/r", "/r/p"));
  ASSERT_TRUE(named);
  EXPECT_EQ((*named)[1], (std::pair<QString, QString>("Name", " Doralune\nMe")));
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

class InTaskbar : public TestForm {
 public:
  explicit InTaskbar(TestProgram& program) : TestForm(program, "InTaskbar") {}
};

class OutOfTaskbar : public TestForm {
 public:
  explicit OutOfTaskbar(TestProgram& program)
      : TestForm(program, "OutOfTaskbar", {.client = {0, 0, 4800, 3600}, .showInTaskbar = false}) {}
};

class Taskbar : public FormsTest {};

// The program's switch takes every window out of the taskbar or back; a window designed not to
// show there stays out either way. Other windows (boxes) follow the switch.
TEST_F(Taskbar, AWindowDesignedOutOfTheTaskbarStaysOutWhateverTheSwitch) {
  QWidget box;
  TaskbarPresence taskbar;
  QWidget& in = *form<InTaskbar>().window();
  QWidget& out = *form<OutOfTaskbar>().window();
  for (bool shown : {true, false, true}) {
    SCOPED_TRACE(shown);
    taskbar.setShown(shown);
    EXPECT_EQ(taskbar.keepsOut(in), !shown);
    EXPECT_TRUE(taskbar.keepsOut(out));
    EXPECT_EQ(taskbar.keepsOut(box), !shown);
  }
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
