#include "common/state_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "platform/runtime/filesystem.h"
#include "platform/runtime/runtime_error.h"
#include "tests/support/case_names.h"
#include "tests/support/runtime_errors.h"
#include "tests/support/temp_root.h"

namespace common {
using rt::Variant;

namespace {

// One row of the Part's byte-exact table: a value, the bytes of its file, and what
// reading the file back gives.
struct Row {
  const char* name;
  Variant written;
  QByteArray bytes;
  Variant::Type readType;
  QString readText;  // the value read back, as text (Empty gives "")
};

std::vector<Row> table() {
  const auto T = Variant::Type::String;
  const auto I = Variant::Type::Integer;
  return {
      {"number_1", Variant(int16_t(1)), "1\r\n", I, "1"},
      {"number_2", Variant(int16_t(2)), "2\r\n", I, "2"},
      {"negative", Variant(int16_t(-5)), "-5\r\n", I, "-5"},
      {"long", Variant(int32_t(86399)), "86399\r\n", Variant::Type::Long, "86399"},
      {"text_off", Variant("off"), "\"off\"\r\n", T, "off"},
      {"text_on", Variant("on"), "\"on\"\r\n", T, "on"},
      {"digits_as_text", Variant("30"), "\"30\"\r\n", T, "30"},
      {"time_text", Variant("07:30:00"), "\"07:30:00\"\r\n", T, "07:30:00"},
      {"date_text", Variant("12-31-2001"), "\"12-31-2001\"\r\n", T, "12-31-2001"},
      {"empty_variant", Variant(), "\r\n", Variant::Type::Empty, ""},
      {"empty_text", Variant(""), "\"\"\r\n", T, ""},
      {"comma_in_text", Variant("a, b"), "\"a, b\"\r\n", T, "a, b"},
      {"line_break_in_text", Variant("line one\r\nline two"), "\"line one\r\nline two\"\r\n", T,
       "line one\r\nline two"},
      // Mended: an ASCII quote is stored as gershayim (0xD8) and the text comes back whole.
      {"double_quote_mended", Variant(QString::fromUtf8("צה\"ל")), "\"\xf6\xe4\xd8\xec\"\r\n", T,
       QString::fromUtf8("צה״ל")},
      {"quote_at_the_ends", Variant("\"x\""), "\"\xd8x\xd8\"\r\n", T, QString::fromUtf8("״x״")},
      {"hebrew_cp1255", Variant(QString::fromUtf8("דורלון")), "\"\xe3\xe5\xf8\xec\xe5\xef\"\r\n", T,
       QString::fromUtf8("דורלון")},
      {"gershayim_kept", Variant(QString::fromUtf8("ש״ח")), "\"\xf9\xd8\xe7\"\r\n", T,
       QString::fromUtf8("ש״ח")},
      // Mended: a character windows-1255 cannot hold is "?", the rest is kept.
      {"outside_cp1255", Variant(QString::fromUtf8("Zoë 中 😀!")), "\"Zo? ? ?!\"\r\n", T,
       "Zo? ? ?!"},
  };
}

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

class StateFileTable : public testing::TestWithParam<Row> {};

}  // namespace

TEST_P(StateFileTable, WritesTheBytesAndReadsBack) {
  const Row& row = GetParam();
  support::TempRoot root;
  root.makeDataFolder();
  WriteStateValue("C:\\doralune\\value", row.written);
  EXPECT_EQ(root.bytes("C:\\doralune\\value"), row.bytes);
  Variant back = ReadStateValue("c:\\Doralune\\VALUE");
  EXPECT_EQ(back.type(), row.readType);
  EXPECT_EQ(back.toText(), row.readText);
  EXPECT_EQ(root.files().FreeFile(), 1) << "a file number stayed open";
}

INSTANTIATE_TEST_SUITE_P(WriteAndRead, StateFileTable, testing::ValuesIn(table()),
                         support::CaseName());

TEST(StateFiles, ComparisonsOfValuesReadBack) {
  support::TempRoot root;
  root.makeDataFolder();
  WriteStateValue("C:\\doralune\\age", Variant("30"));
  Variant age = ReadStateValue("C:\\doralune\\age");
  EXPECT_TRUE(age == 30);  // a stored text that reads as a number matches by value
  EXPECT_TRUE(age == "30");

  WriteStateValue("C:\\doralune\\mesof.dll", Variant(int16_t(1)));  // the installer's 1
  Variant switchValue = ReadStateValue("C:\\doralune\\mesof.dll");
  EXPECT_FALSE(switchValue == "on");
  EXPECT_TRUE(switchValue == 1);

  WriteStateValue("C:\\doralune\\exit.sys", Variant());
  Variant action = ReadStateValue("C:\\doralune\\exit.sys");
  EXPECT_TRUE(action == 0);
  EXPECT_TRUE(action == "");

  WriteStateValue("C:\\doralune\\mesof.dll", Variant("on"));
  Variant on = ReadStateValue("C:\\doralune\\mesof.dll");
  EXPECT_TRUE(on == "on");
  EXPECT_THROW((void)(on == 1), rt::RuntimeError);  // text against a number code: type failure
}

// A command line's quotes group its words: stored unchanged, read back whole, so the same
// program and arguments come back after a restart; a real gershayim stays one too.
TEST(StateFiles, ACommandLineReadsBackWithItsQuotes) {
  struct Case {
    const char* name;
    QString line;
    QByteArray bytes;
  } cases[] = {
      {"quoted program and argument", R"("/tmp/x y/p.sh" "a b")",
       "\"\"/tmp/x y/p.sh\" \"a b\"\"\r\n"},
      {"escaped quote inside", R"("C:\my tools\p.exe" "say \"hi\"" --x)",
       "\"\"C:\\my tools\\p.exe\" \"say \\\"hi\\\"\" --x\"\r\n"},
      {"gershayim and a quote", QString::fromUtf8("\"C:\\דו״ח\\p.exe\" 1"),
       "\"\"C:\\\xe3\xe5\xd8\xe7\\p.exe\" 1\"\r\n"},
      {"no quotes", "C:\\doralune\\prog.exe", "\"C:\\doralune\\prog.exe\"\r\n"},
      {"ends on a quote", R"(p.exe "")", "\"p.exe \"\"\"\r\n"},
      {"empty", "", "\"\"\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    support::TempRoot root;
    root.makeDataFolder();
    WriteCommandLine("C:\\doralune\\Pr", c.line);
    EXPECT_EQ(root.bytes("C:\\doralune\\Pr"), c.bytes);
    Variant back = ReadCommandLine("c:\\doralune\\pr");
    EXPECT_EQ(back.type(), Variant::Type::String);
    EXPECT_EQ(back.toText(), c.line);
    EXPECT_EQ(root.files().FreeFile(), 1) << "a file number stayed open";
  }
}

// What is no quoted text reads as every state file does, and fails as it does.
TEST(StateFiles, ACommandLineFileWithoutAQuotedTextReadsAsAStateFile) {
  support::TempRoot root;
  root.put("C:\\doralune\\Pr", "1\r\n");  // the installer's
  Variant installed = ReadCommandLine("C:\\doralune\\Pr");
  EXPECT_EQ(installed.type(), Variant::Type::Integer);
  EXPECT_TRUE(installed == 1);
  root.put("C:\\doralune\\Pr", "p.exe \"x\"\r\n");
  EXPECT_EQ(ReadCommandLine("C:\\doralune\\Pr").toText(), "p.exe \"x\"");
  root.put("C:\\doralune\\Pr", "\r\n");
  EXPECT_TRUE(ReadCommandLine("C:\\doralune\\Pr").isEmpty());
  root.put("C:\\doralune\\Pr", "");
  EXPECT_EQ(support::errorOf([] { ReadCommandLine("C:\\doralune\\Pr"); }), 62);
  EXPECT_EQ(support::errorOf([] { ReadCommandLine("C:\\doralune\\missing"); }), 53);
  EXPECT_EQ(root.files().FreeFile(), 1);
}

TEST(StateFiles, WritingReplacesTheWholeFile) {
  support::TempRoot root;
  root.put("C:\\doralune\\first", "\"a much longer old name\"\r\n");
  WriteStateValue("C:\\doralune\\first", Variant("Dan"));
  EXPECT_EQ(root.bytes("C:\\doralune\\first"), "\"Dan\"\r\n");
}

TEST(StateFiles, OnOffAndonoffAreOneFile) {
  support::TempRoot root;
  root.makeDataFolder();
  WriteStateValue("C:\\doralune\\OnOff", Variant(int16_t(1)));
  WriteStateValue("c:\\Doralune\\onoff", Variant(int16_t(2)));
  EXPECT_TRUE(ReadStateValue("C:\\doralune\\OnOff") == 2);
  EXPECT_TRUE(ReadStateValue("c:\\doralune\\onoff") == 2);
  EXPECT_EQ(QDir(root.root() + "/c/doralune").entryList(QDir::Files), QStringList{"OnOff"});
}

TEST(StateFiles, DriveSysLivesInTheRootOfDriveC) {
  support::TempRoot root;  // no data folder: C:\drive.sys needs only drive C
  WriteStateValue("C:\\drive.sys", Variant("D"));
  EXPECT_TRUE(ReadStateValue("c:\\DRIVE.SYS") == "D");
  EXPECT_EQ(root.bytes("C:\\drive.sys"), "\"D\"\r\n");
}

TEST(StateFiles, ZeroLengthFileFailsToReadWithInputPastEnd) {
  support::TempRoot root;
  root.put("C:\\doralune\\d", "");
  EXPECT_EQ(support::errorOf([] { ReadStateValue("C:\\doralune\\d"); }), 62);
  EXPECT_EQ(root.files().FreeFile(), 1);
}

TEST(StateFiles, MissingFileFailsToRead) {
  support::TempRoot root;
  root.makeDataFolder();
  EXPECT_EQ(support::errorOf([] { ReadStateValue("C:\\doralune\\timew"); }), 53);
  EXPECT_EQ(support::errorOf([] { ReadStateValue("C:\\nofolder\\timew"); }), 76);
}

TEST(StateFiles, WriteIntoAMissingFolderFailsWith76) {
  support::TempRoot root;  // the data folder is never created by the system
  EXPECT_EQ(support::errorOf([] { WriteStateValue("C:\\doralune\\OnOff", Variant(int16_t(1))); }),
            76);
  EXPECT_FALSE(root.exists("C:\\doralune"));
  EXPECT_EQ(root.files().FreeFile(), 1);
}

TEST(StateFiles, WriteIntoAFolderPathFailsWith75) {
  support::TempRoot root;
  root.makeDataFolder();
  EXPECT_EQ(support::errorOf([] { WriteStateValue("C:\\doralune", Variant(int16_t(1))); }), 75);
}

TEST(StateFiles, ResumeNextKeepsThePreviousValue) {
  support::TempRoot root;
  root.makeDataFolder();
  Variant mirror("kept");
  rt::ResumeNext step;
  step([&] { mirror = ReadStateValue("C:\\doralune\\missing"); });
  EXPECT_TRUE(mirror == "kept");
  EXPECT_EQ(step.lastError(), 53);
}

TEST(FileExistsTest, Cases) {
  support::TempRoot root;
  root.makeDataFolder();
  root.put("C:\\doralune\\empty", "");
  root.put("C:\\doralune\\mes.dll", "1\r\n");
  root.put("C:\\doralune\\binary", QByteArray("\0\xff\x01", 3));
  root.put("C:\\doralune\\Brickola.exe", "MZ");
  EXPECT_FALSE(FileExists("C:\\doralune\\missing"));
  EXPECT_FALSE(FileExists("C:\\nofolder\\missing"));
  EXPECT_FALSE(FileExists("C:\\doralune"));
  EXPECT_FALSE(FileExists("C:\\doralune\\"));
  EXPECT_FALSE(FileExists("C:\\"));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists("C:\\doralune\\a|b"));
  EXPECT_FALSE(FileExists("1:\\doralune\\setup\\setup.bat"));
  EXPECT_TRUE(FileExists("C:\\doralune\\empty"));  // zero-length: present
  EXPECT_TRUE(FileExists("C:\\doralune\\mes.dll"));
  EXPECT_TRUE(FileExists("c:\\DORALUNE\\MES.DLL"));
  EXPECT_TRUE(FileExists("C:\\doralune\\binary"));
  EXPECT_TRUE(FileExists("C:\\doralune\\brickola.exe"));
  EXPECT_TRUE(FileExists(root.native("C:\\doralune\\mes.dll")));  // a native path
  EXPECT_EQ(root.files().FreeFile(), 1) << "FileExists left a file number open";
}

// Nobody writes into the pipe: opening it to read would wait for ever.
TEST(FileExistsTest, APipeOrADeviceIsNoFileToRead) {
  support::TempRoot root;
  root.makeDataFolder();
  ASSERT_EQ(mkfifo(QFile::encodeName(root.native("C:\\doralune\\mes.dll")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/null", root.native("C:\\doralune\\clock")));
  for (const char* path : {"C:\\doralune\\mes.dll", "C:\\doralune\\clock"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(support::errorOf([&] { ReadStateValue(path); }), 75);
    EXPECT_EQ(support::errorOf([&] { WriteStateValue(path, Variant(int16_t(1))); }), 75);
  }
  EXPECT_EQ(root.files().FreeFile(), 1);
}

TEST(FileExistsTest, UnreadableFileIsFalse) {
  support::TempRoot root;
  root.put("C:\\doralune\\secret", "1\r\n");
  QFile::setPermissions(root.native("C:\\doralune\\secret"), QFileDevice::Permissions{});
  QFile probe(root.native("C:\\doralune\\secret"));
  if (probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "running with rights that ignore modes";
  EXPECT_FALSE(FileExists("C:\\doralune\\secret"));
}

TEST(FileExistsTest, NeverFailsWhenEveryNumberIsTaken) {
  support::TempRoot root;
  root.put("C:\\doralune\\mes.dll", "1\r\n");
  rt::FileSystem& fs = root.files();
  for (int n = 1; n <= 255; ++n)
    fs.Open("C:\\doralune\\mes.dll", rt::FileSystem::OpenMode::Input, n);
  EXPECT_FALSE(FileExists("C:\\doralune\\mes.dll"));  // no free number: the test fails quietly
  fs.CloseAll();
  EXPECT_TRUE(FileExists("C:\\doralune\\mes.dll"));
}

}  // namespace common
