#include "platform/runtime/filesystem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "platform/runtime/runtime_error.h"
#include "tests/support/runtime_errors.h"
#include "tests/support/temp_root.h"

using rt::Err;
using rt::Variant;
using Mode = rt::FileSystem::OpenMode;

namespace {

QByteArray writtenBy(support::TempRoot& root, const Variant& value) {
  rt::FileSystem& fs = root.files();
  int n = fs.FreeFile();
  fs.Open("C:\\doralune\\value", Mode::Output, n);
  fs.Write(n, value);
  fs.Close(n);
  return root.bytes("C:\\doralune\\value");
}

Variant readFrom(support::TempRoot& root, const QByteArray& content) {
  root.put("C:\\doralune\\value", content);
  rt::FileSystem& fs = root.files();
  int n = fs.FreeFile();
  fs.Open("C:\\doralune\\value", Mode::Input, n);
  Variant value = fs.Input(n);
  fs.Close(n);
  return value;
}

// Sets the folder's modification time this many seconds back, as if it had last changed then.
void ageFolder(const QString& folder, qint64 secondsAgo) {
  const timespec times[2] = {{0, UTIME_OMIT},
                             {time_t(QDateTime::currentSecsSinceEpoch() - secondsAgo), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0), 0);
}

void createFile(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

}  // namespace

// ---- path mapping ------------------------------------------------------------

TEST(FileSystemPaths, WindowsPathMapsUnderTheRoot) {
  support::TempRoot root;
  rt::FileSystem& fs = root.files();
  EXPECT_EQ(fs.nativePath("D:\\dir\\file.txt"), root.root() + "/d/dir/file.txt");
  EXPECT_EQ(fs.nativePath("d:/dir/file.txt"), root.root() + "/d/dir/file.txt");
  EXPECT_EQ(fs.nativePath("C:\\"), root.root() + "/c");
  EXPECT_EQ(fs.nativePath("c:"), root.root() + "/c");
  EXPECT_EQ(fs.nativePath(""), "");
}

TEST(FileSystemPaths, NativeAbsolutePathPassesThrough) {
  support::TempRoot root;
  EXPECT_EQ(root.native("/home/user/Music/Song.WAV"), "/home/user/Music/Song.WAV");
}

TEST(FileSystemPaths, DriveCExistsFromTheStart) {
  support::TempRoot root;
  EXPECT_TRUE(QFileInfo(root.root() + "/c").isDir());
  EXPECT_FALSE(QFileInfo::exists(root.root() + "/d"));
}

TEST(FileSystemPaths, EveryComponentIsMatchedCaseBlind) {
  support::TempRoot root;
  root.put("C:\\Doralune\\OnOff", "1\r\n");
  QString expected = root.root() + "/c/Doralune/OnOff";
  EXPECT_EQ(root.native("C:\\doralune\\OnOff"), expected);
  EXPECT_EQ(root.native("c:\\Doralune\\onoff"), expected);
  EXPECT_EQ(root.native("C:\\DORALUNE\\ONOFF"), expected);
  EXPECT_EQ(root.native("c:/doralune/onOFF"), expected);
}

TEST(FileSystemPaths, TheDriveFolderIsMatchedCaseBlindToo) {
  support::TempRoot root;
  QDir().mkpath(root.root() + "/E/Setup");
  EXPECT_EQ(root.native("e:\\setup"), root.root() + "/E/Setup");
}

TEST(FileSystemPaths, ExactCaseWinsThenFirstInSortedOrder) {
  support::TempRoot root;
  root.put("C:\\d\\abc", "x");
  QFile(root.root() + "/c/d/ABC").open(QIODevice::WriteOnly);
  QFile(root.root() + "/c/d/Abc").open(QIODevice::WriteOnly);
  EXPECT_EQ(root.native("C:\\d\\Abc"), root.root() + "/c/d/Abc");
  EXPECT_EQ(root.native("C:\\d\\abc"), root.root() + "/c/d/abc");
  EXPECT_EQ(root.native("C:\\d\\aBC"), root.root() + "/c/d/ABC");  // "ABC" < "Abc" < "abc"
}

// A case-blind match follows every change of the folder made behind the program's back, also
// once the folder has long been still (its listing kept) and when the folder is replaced by
// another with the same times.
TEST(FileSystemPaths, ACaseBlindMatchFollowsTheFolderBehindItsBack) {
  support::TempRoot root;
  root.put("C:\\d\\hours", "1\r\n");
  const QString folder = root.root() + "/c/d";
  struct Step {
    const char* change;
    std::function<void()> act;
    const char* expected;  // what C:\d\Hours names afterwards, below <root>/c/d
  } steps[] = {
      {"none", [] {}, "hours"},
      {"none again", [] {}, "hours"},
      {"an earlier spelling created", [&] { createFile(folder + "/HOURS"); }, "HOURS"},
      {"it deleted", [&] { QFile::remove(folder + "/HOURS"); }, "hours"},
      {"the match renamed", [&] { QFile::rename(folder + "/hours", folder + "/hOurs"); }, "hOurs"},
      {"the match deleted", [&] { QFile::remove(folder + "/hOurs"); }, "Hours"},
      {"the folder replaced",
       [&] {
         QDir().rename(folder, folder + "-old");
         QDir().mkpath(folder);
         createFile(folder + "/HOURS");
       },
       "HOURS"},
  };
  qint64 secondsAgo = 3600;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    step.act();
    ageFolder(folder, secondsAgo);
    if (QFileInfo::exists(folder + "-old")) ageFolder(folder + "-old", secondsAgo);
    EXPECT_EQ(root.native("C:\\d\\Hours"), folder + "/" + step.expected);
    // A still folder's times differ from step to step, but the replaced folder's do not.
    if (!QString(step.change).startsWith("the folder")) secondsAgo += 60;
  }
}

// A folder that changed just now is looked at again at the next look-up.
TEST(FileSystemPaths, ACaseBlindMatchSeesAChangeRightAfterIt) {
  support::TempRoot root;
  root.put("C:\\d\\hours", "1\r\n");
  EXPECT_EQ(root.native("C:\\d\\Hours"), root.root() + "/c/d/hours");
  createFile(root.root() + "/c/d/HOURS");
  EXPECT_EQ(root.native("C:\\d\\Hours"), root.root() + "/c/d/HOURS");
}

TEST(FileSystemPaths, MissingComponentsKeepTheirSpelling) {
  support::TempRoot root;
  root.makeDataFolder();
  EXPECT_EQ(root.native("C:\\DoraLune\\New\\File.TXT"), root.root() + "/c/doralune/New/File.TXT");
}

TEST(FileSystemPaths, TwoSpellingsNeverBecomeTwoFiles) {
  support::TempRoot root;
  root.makeDataFolder();
  rt::FileSystem& fs = root.files();
  fs.Open("C:\\doralune\\OnOff", Mode::Output, 1);
  fs.Write(1, Variant(int16_t(1)));
  fs.Close(1);
  fs.Open("c:\\Doralune\\onoff", Mode::Output, 1);
  fs.Write(1, Variant(int16_t(2)));
  fs.Close(1);
  EXPECT_EQ(QDir(root.root() + "/c/doralune").entryList(QDir::Files), QStringList{"OnOff"});
  EXPECT_EQ(root.bytes("C:\\doralune\\OnOff"), "2\r\n");
}

TEST(FileSystemPaths, RelativePathsUseTheCurrentFolder) {
  support::TempRoot root;
  rt::FileSystem& fs = root.files();
  EXPECT_EQ(fs.CurDir(), "C:\\");
  EXPECT_EQ(fs.nativePath("setup.exe"), root.root() + "/c/setup.exe");
  fs.setCurrentFolder("c:\\Downloads\\");
  EXPECT_EQ(fs.CurDir(), "C:\\Downloads");
  EXPECT_EQ(fs.nativePath("setup.exe"), root.root() + "/c/Downloads/setup.exe");
  EXPECT_EQ(fs.nativePath("\\1.html"), root.root() + "/c/1.html");
  fs.setCurrentFolder("..");
  EXPECT_EQ(fs.CurDir(), "C:\\");
}

TEST(FileSystemPaths, DotDotNeverLeavesTheDrive) {
  support::TempRoot root;
  EXPECT_EQ(root.native("C:\\..\\..\\etc\\passwd"), root.root() + "/c/etc/passwd");
  EXPECT_EQ(root.native("C:\\a\\.\\b\\..\\c"), root.root() + "/c/a/c");
}

TEST(FileSystemPaths, HebrewNamesWork) {
  support::TempRoot root;
  root.makeDataFolder();
  rt::FileSystem& fs = root.files();
  fs.Open(QString::fromUtf8("C:\\doralune\\שלום.txt"), Mode::Output, 1);
  fs.Close(1);
  EXPECT_EQ(fs.Dir(QString::fromUtf8("c:\\DORALUNE\\שלום.TXT")), QString::fromUtf8("שלום.txt"));
}

// ---- Open and Close ----------------------------------------------------------

TEST(FileSystemOpen, ErrorsCarryTheRuntimeNumbers) {
  support::TempRoot root;
  root.makeDataFolder();
  rt::FileSystem& fs = root.files();
  EXPECT_EQ(support::errorOf([&] { fs.Open("C:\\doralune\\missing", Mode::Input, 1); }), 53);
  EXPECT_EQ(support::errorOf([&] { fs.Open("C:\\nofolder\\x", Mode::Input, 1); }), 76);
  EXPECT_EQ(support::errorOf([&] { fs.Open("C:\\nofolder\\x", Mode::Output, 1); }), 76);
  EXPECT_EQ(support::errorOf([&] { fs.Open("C:\\nofolder\\x", Mode::Binary, 1); }), 76);
  EXPECT_EQ(support::errorOf([&] { fs.Open("Q:\\x", Mode::Output, 1); }), 76);  // no such drive
  EXPECT_EQ(support::errorOf([&] { fs.Open("C:\\doralune", Mode::Input, 1); }), 75);
  EXPECT_EQ(support::errorOf([&] { fs.Open("C:\\Doralune\\", Mode::Output, 1); }), 75);
  EXPECT_EQ(support::errorOf([&] { fs.Open("", Mode::Input, 1); }), 75);
  EXPECT_EQ(support::errorOf([&] { fs.Open("C:\\doralune\\a?b", Mode::Output, 1); }), 52);
  EXPECT_EQ(support::errorOf([&] { fs.Open("1:\\doralune\\setup\\setup.bat", Mode::Input, 1); }),
            52);
  EXPECT_EQ(support::errorOf([&] { fs.Open("C:\\doralune\\x", Mode::Output, 0); }), 52);
  EXPECT_EQ(support::errorOf([&] { fs.Open("C:\\doralune\\x", Mode::Output, 512); }), 52);
  EXPECT_EQ(fs.FreeFile(), 1);  // nothing stayed open
}

TEST(FileSystemOpen, AFileThatCannotBeOpenedForTheModeIsAnAccessError) {
  support::TempRoot root;
  root.put("C:\\doralune\\locked", "1\r\n");
  QFile::setPermissions(root.native("C:\\doralune\\locked"), QFileDevice::Permissions{});
  QFile probe(root.native("C:\\doralune\\locked"));
  if (probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "running with rights that ignore modes";
  rt::FileSystem& fs = root.files();
  EXPECT_EQ(support::errorOf([&] { fs.Open("C:\\doralune\\locked", Mode::Input, 1); }), 75);
  EXPECT_EQ(support::errorOf([&] { fs.Open("C:\\doralune\\locked", Mode::Output, 1); }), 75);
  EXPECT_EQ(support::errorOf([&] { fs.Open("C:\\doralune\\locked", Mode::Binary, 1); }), 75);
}

// A pipe or a device in place of a file is a file that cannot be opened, in every mode; the
// pipe is held open at its other end here, so that an open that would wait returns anyway.
TEST(FileSystemOpen, APipeOrADeviceInPlaceOfAFileIsAnAccessError) {
  support::TempRoot root;
  root.makeDataFolder();
  const QString pipe = root.native("C:\\doralune\\mes.dll");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const int otherEnd = ::open(QFile::encodeName(pipe).constData(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(otherEnd, 0);
  ASSERT_TRUE(QFile::link("/dev/null", root.native("C:\\doralune\\clock")));
  rt::FileSystem& fs = root.files();
  for (const char* path : {"C:\\doralune\\mes.dll", "C:\\doralune\\clock"}) {
    SCOPED_TRACE(path);
    for (Mode mode : {Mode::Input, Mode::Output, Mode::Binary})
      EXPECT_EQ(support::errorOf([&] { fs.Open(path, mode, 1); }), 75) << int(mode);
    EXPECT_EQ(fs.FreeFile(), 1);
  }
  char byte;
  EXPECT_EQ(::read(otherEnd, &byte, 1), -1) << "nothing was written into the pipe";
  ::close(otherEnd);
}

// With nobody at its other end, opening a pipe would wait for a writer forever.
TEST(FileSystemOpen, APipeWithNobodyAtItsOtherEndIsRefusedAtOnce) {
  support::TempRoot root;
  root.makeDataFolder();
  ASSERT_EQ(mkfifo(QFile::encodeName(root.native("C:\\doralune\\d")).constData(), 0600), 0);
  rt::FileSystem& fs = root.files();
  for (Mode mode : {Mode::Input, Mode::Output, Mode::Binary})
    EXPECT_EQ(support::errorOf([&] { fs.Open("C:\\doralune\\d", mode, 1); }), 75) << int(mode);
}

TEST(FileSystemOpen, NumbersInUse) {
  support::TempRoot root;
  root.makeDataFolder();
  rt::FileSystem& fs = root.files();
  EXPECT_EQ(fs.FreeFile(), 1);
  fs.Open("C:\\doralune\\a", Mode::Output, 1);
  EXPECT_EQ(fs.FreeFile(), 2);
  EXPECT_EQ(support::errorOf([&] { fs.Open("C:\\doralune\\b", Mode::Output, 1); }), 55);
  // The same file once more for output (any spelling) is "already open" too.
  EXPECT_EQ(support::errorOf([&] { fs.Open("c:\\DORALUNE\\A", Mode::Output, 2); }), 55);
  EXPECT_EQ(support::errorOf([&] { fs.Open("c:\\doralune\\a", Mode::Input, 2); }), 55);
  fs.Open("C:\\doralune\\b", Mode::Output, 3);
  EXPECT_EQ(fs.FreeFile(), 2);
  fs.Close(1);
  EXPECT_EQ(fs.FreeFile(), 1);
  fs.Close(3);
  fs.Close(3);   // not open: nothing happens
  fs.Close(42);  // never opened: nothing happens
  // A file may be open for input on two numbers.
  fs.Open("C:\\doralune\\a", Mode::Input, 1);
  fs.Open("C:\\doralune\\A", Mode::Input, 2);
  fs.CloseAll();
  EXPECT_EQ(fs.FreeFile(), 1);
}

// An open file is the same file under whatever name reaches it, a new one too.
TEST(FileSystemOpen, AnOpenFileKeepsItsIdentityWhenRenamed) {
  support::TempRoot root;
  root.makeDataFolder();
  rt::FileSystem& fs = root.files();
  fs.Open("C:\\doralune\\a", Mode::Output, 1);
  ASSERT_TRUE(QFile::rename(root.native("C:\\doralune\\a"), root.root() + "/c/doralune/b"));
  EXPECT_EQ(support::errorOf([&] { fs.Open("C:\\doralune\\B", Mode::Output, 2); }), 55);
  EXPECT_EQ(support::errorOf([&] { fs.Kill("C:\\doralune\\b"); }), 75);
  fs.Open("C:\\doralune\\a", Mode::Output, 2);  // a new file of the old name
  fs.CloseAll();
  fs.Kill("C:\\doralune\\b");
  EXPECT_FALSE(root.exists("C:\\doralune\\b"));
}

TEST(FileSystemOpen, OutputTruncatesBinaryDoesNot) {
  support::TempRoot root;
  root.put("C:\\doralune\\f", "abcdef");
  rt::FileSystem& fs = root.files();
  fs.Open("C:\\doralune\\f", Mode::Binary, 1);
  fs.Close(1);
  EXPECT_EQ(root.bytes("C:\\doralune\\f"), "abcdef");
  fs.Open("C:\\doralune\\F", Mode::Output, 1);
  fs.Close(1);
  EXPECT_EQ(root.bytes("C:\\doralune\\f"), "");
  EXPECT_FALSE(root.bytes("C:\\doralune\\f").isNull());
  // Binary creates a missing file.
  fs.Open("C:\\doralune\\new.bin", Mode::Binary, 1);
  fs.Close(1);
  EXPECT_TRUE(root.exists("C:\\doralune\\new.bin"));
}

TEST(FileSystemOpen, OutputLeavesExactlyWhatWasWrittenOverAnyOldContent) {
  struct Case {
    const char* what;
    QByteArray old;  // null: no file yet
    int writes;
    QByteArray after;
  } cases[] = {
      {"longer old content", "123456789\r\n", 1, "5\r\n"},
      {"as long", "7\r\n", 1, "5\r\n"},
      {"shorter", "7", 2, "5\r\n5\r\n"},
      {"empty file", "", 1, "5\r\n"},
      {"no file", QByteArray(), 1, "5\r\n"},
      {"nothing written", "123\r\n", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::TempRoot root;
    root.makeDataFolder();
    if (!c.old.isNull()) root.put("C:\\doralune\\f", c.old);
    rt::FileSystem& fs = root.files();
    fs.Open("C:\\doralune\\f", Mode::Output, 1);
    for (int i = 0; i < c.writes; ++i) fs.Write(1, Variant(int16_t(5)));
    fs.Close(1);
    EXPECT_EQ(root.bytes("C:\\doralune\\f"), c.after);
  }
}

TEST(FileSystemOpen, StatementsOnWrongNumbersOrModes) {
  support::TempRoot root;
  root.put("C:\\doralune\\f", "1\r\n");
  rt::FileSystem& fs = root.files();
  EXPECT_EQ(support::errorOf([&] { fs.Write(7, Variant(int16_t(1))); }), 52);
  EXPECT_EQ(support::errorOf([&] { fs.Input(7); }), 52);
  EXPECT_EQ(support::errorOf([&] { fs.Put(7, 1, "x"); }), 52);
  fs.Open("C:\\doralune\\f", Mode::Input, 1);
  EXPECT_EQ(support::errorOf([&] { fs.Write(1, Variant(int16_t(1))); }), 54);
  EXPECT_EQ(support::errorOf([&] { fs.Put(1, 1, "x"); }), 54);
  fs.Close(1);
  fs.Open("C:\\doralune\\f", Mode::Output, 1);
  EXPECT_EQ(support::errorOf([&] { fs.Input(1); }), 54);
  EXPECT_EQ(support::errorOf([&] { fs.Put(1, 1, "x"); }), 54);
  fs.Close(1);
  fs.Open("C:\\doralune\\f", Mode::Binary, 1);
  EXPECT_EQ(support::errorOf([&] { fs.Write(1, Variant(int16_t(1))); }), 54);
  EXPECT_EQ(support::errorOf([&] { fs.Put(1, 0, "x"); }), 63);
  fs.Close(1);
}

// ---- Put and Get ---------------------------------------------------------------

TEST(FileSystemBinary, PutWritesAtAPositionWithoutTruncating) {
  support::TempRoot root;
  root.put("C:\\Downloads\\setup.exe", "0123456789");
  rt::FileSystem& fs = root.files();
  fs.Open("c:\\downloads\\SETUP.EXE", Mode::Binary, 1);
  fs.Put(1, 3, "ab");
  fs.Put(1, "cd");  // goes on after the last byte written
  EXPECT_EQ(root.bytes("C:\\Downloads\\setup.exe"), "01abcd6789");
  fs.Put(1, 1, "Z");
  fs.Close(1);
  EXPECT_EQ(root.bytes("C:\\Downloads\\setup.exe"), "Z1abcd6789");
}

TEST(FileSystemBinary, ChunksOpenedAndClosedPerPutAppendInOrder) {
  support::TempRoot root;
  root.makeFolder("C:\\Downloads");
  rt::FileSystem& fs = root.files();
  qint64 next = 1;
  for (QByteArray chunk : {QByteArray("HTTP"), QByteArray("body"), QByteArray("\0\xff", 2)}) {
    int n = fs.FreeFile();
    fs.Open("C:\\Downloads\\file.bin", Mode::Binary, n);
    fs.Put(n, next, chunk);
    next += chunk.size();
    fs.Close(n);
  }
  EXPECT_EQ(root.bytes("C:\\Downloads\\file.bin"), QByteArray("HTTPbody\0\xff", 10));
  EXPECT_EQ(fs.FileLen("c:\\downloads\\FILE.BIN"), 10);
}

TEST(FileSystemBinary, PutBeyondTheEndPadsWithZeros) {
  support::TempRoot root;
  root.makeDataFolder();
  rt::FileSystem& fs = root.files();
  fs.Open("C:\\doralune\\sparse", Mode::Binary, 1);
  fs.Put(1, 4, "x");
  fs.Close(1);
  EXPECT_EQ(root.bytes("C:\\doralune\\sparse"), QByteArray("\0\0\0x", 4));
}

TEST(FileSystemBinary, GetReadsAtAPosition) {
  support::TempRoot root;
  root.put("C:\\f", "abcdef");
  rt::FileSystem& fs = root.files();
  fs.Open("C:\\F", Mode::Binary, 1);
  EXPECT_EQ(fs.Get(1, 2, 3), "bcd");
  EXPECT_EQ(fs.Get(1, 5, 10), "ef");
  EXPECT_EQ(fs.Get(1, 50, 1), "");
  fs.Close(1);
}

// ---- FileLen, Kill, Dir --------------------------------------------------------

TEST(FileSystemFiles, FileLenKillDir) {
  support::TempRoot root;
  root.put("C:\\Windows\\MSINFO32.EXE", "MZ");
  root.put("C:\\doralune\\empty", "");
  rt::FileSystem& fs = root.files();
  EXPECT_EQ(fs.FileLen("c:\\windows\\msinfo32.exe"), 2);
  EXPECT_EQ(fs.FileLen("C:\\doralune\\EMPTY"), 0);
  EXPECT_EQ(support::errorOf([&] { fs.FileLen("C:\\doralune\\missing"); }), 53);
  EXPECT_EQ(support::errorOf([&] { fs.FileLen("C:\\nofolder\\missing"); }), 53);
  EXPECT_EQ(support::errorOf([&] { fs.FileLen("C:\\doralune"); }), 53);
  EXPECT_EQ(support::errorOf([&] { fs.FileLen(""); }), 53);

  EXPECT_EQ(fs.Dir("c:\\WINDOWS\\msinfo32.exe"), "MSINFO32.EXE");
  EXPECT_EQ(fs.Dir("C:\\Windows\\nothing.exe"), "");
  EXPECT_EQ(fs.Dir("C:\\Windows"), "");
  EXPECT_EQ(fs.Dir(""), "");

  EXPECT_EQ(support::errorOf([&] { fs.Kill("C:\\doralune\\missing"); }), 53);
  EXPECT_EQ(support::errorOf([&] { fs.Kill("C:\\doralune"); }), 53);
  fs.Open("C:\\doralune\\empty", Mode::Input, 1);
  EXPECT_EQ(support::errorOf([&] { fs.Kill("C:\\doralune\\Empty"); }), 75);
  fs.Close(1);
  fs.Kill("C:\\doralune\\Empty");
  EXPECT_FALSE(root.exists("C:\\doralune\\empty"));
}

// ---- Write # -------------------------------------------------------------------

TEST(FileSystemWrite, WriteForms) {
  support::TempRoot root;
  root.makeDataFolder();
  EXPECT_EQ(writtenBy(root, Variant(int16_t(1))), "1\r\n");
  EXPECT_EQ(writtenBy(root, Variant(int16_t(-32768))), "-32768\r\n");
  EXPECT_EQ(writtenBy(root, Variant(int32_t(100000))), "100000\r\n");
  EXPECT_EQ(writtenBy(root, Variant(1.5)), "1.5\r\n");
  EXPECT_EQ(writtenBy(root, Variant(1.5f)), "1.5\r\n");
  EXPECT_EQ(writtenBy(root, Variant(1e20)), "100000000000000000000\r\n");
  EXPECT_EQ(writtenBy(root, Variant(0.000001)), "0.000001\r\n");
  EXPECT_EQ(writtenBy(root, Variant(true)), "#TRUE#\r\n");
  EXPECT_EQ(writtenBy(root, Variant(false)), "#FALSE#\r\n");
  EXPECT_EQ(writtenBy(root, Variant()), "\r\n");
  EXPECT_EQ(writtenBy(root, Variant("on")), "\"on\"\r\n");
  EXPECT_EQ(writtenBy(root, Variant("")), "\"\"\r\n");
  // Write # itself writes a text unchanged, quotes and line breaks included.
  EXPECT_EQ(writtenBy(root, Variant("a\"b\r\nc")), "\"a\"b\r\nc\"\r\n");
}

TEST(FileSystemWrite, TextIsWindows1255) {
  support::TempRoot root;
  root.makeDataFolder();
  EXPECT_EQ(writtenBy(root, Variant(QString::fromUtf8("שלום"))), "\"\xf9\xec\xe5\xed\"\r\n");
  // A character the code page cannot hold becomes "?", and the rest is kept.
  EXPECT_EQ(writtenBy(root, Variant(QString::fromUtf8("a€中b😀c"))), "\"a\x80?b?c\"\r\n");
}

TEST(FileSystemWrite, SeveralWritesOnOneNumberFollowEachOther) {
  support::TempRoot root;
  root.makeDataFolder();
  rt::FileSystem& fs = root.files();
  fs.Open("C:\\doralune\\two", Mode::Output, 1);
  fs.Write(1, Variant(int16_t(1)));
  fs.Write(1, Variant("x"));
  fs.Close(1);
  EXPECT_EQ(root.bytes("C:\\doralune\\two"), "1\r\n\"x\"\r\n");
  fs.Open("C:\\doralune\\two", Mode::Input, 1);
  EXPECT_TRUE(fs.Input(1) == 1);
  EXPECT_FALSE(fs.Eof(1));
  EXPECT_TRUE(fs.Input(1) == "x");
  EXPECT_TRUE(fs.Eof(1));
  EXPECT_EQ(support::errorOf([&] { fs.Input(1); }), 62);
  fs.Close(1);
}

// ---- Input # -------------------------------------------------------------------

TEST(FileSystemInput, UnquotedFields) {
  support::TempRoot root;
  root.makeDataFolder();
  Variant one = readFrom(root, "1\r\n");
  EXPECT_EQ(one.type(), Variant::Type::Integer);
  EXPECT_TRUE(one == 1);
  EXPECT_EQ(readFrom(root, "-2\r\n").type(), Variant::Type::Integer);
  EXPECT_TRUE(readFrom(root, "-2\r\n") == -2);
  EXPECT_EQ(readFrom(root, "40000\r\n").type(), Variant::Type::Long);
  EXPECT_TRUE(readFrom(root, "40000\r\n") == 40000);
  EXPECT_EQ(readFrom(root, "3000000000\r\n").type(), Variant::Type::Double);
  EXPECT_EQ(readFrom(root, "1.25\r\n").type(), Variant::Type::Double);
  EXPECT_TRUE(readFrom(root, "1.25\r\n") == 1.25);
  EXPECT_TRUE(readFrom(root, " \t 7  \r\n") == 7);
  EXPECT_TRUE(readFrom(root, "7") == 7);        // no line end
  EXPECT_TRUE(readFrom(root, "5,6\r\n") == 5);  // up to the comma
  Variant word = readFrom(root, "  on  \r\n");
  EXPECT_TRUE(word.isText());
  EXPECT_TRUE(word == "on");
  EXPECT_TRUE(readFrom(root, "1 2\r\n") == "1 2");
  EXPECT_EQ(readFrom(root, "#TRUE#\r\n").type(), Variant::Type::Boolean);
  EXPECT_TRUE(readFrom(root, "#FALSE#\r\n") == 0);
}

TEST(FileSystemInput, EmptyFields) {
  support::TempRoot root;
  root.makeDataFolder();
  EXPECT_TRUE(readFrom(root, "\r\n").isEmpty());
  EXPECT_TRUE(readFrom(root, "\n").isEmpty());
  EXPECT_TRUE(readFrom(root, "   \r\n").isEmpty());
  EXPECT_TRUE(readFrom(root, ",5\r\n").isEmpty());
  EXPECT_TRUE(readFrom(root, "\r\n1\r\n").isEmpty());  // only the first line counts
}

TEST(FileSystemInput, QuotedFields) {
  support::TempRoot root;
  root.makeDataFolder();
  Variant digits = readFrom(root, "\"30\"\r\n");
  EXPECT_TRUE(digits.isText());
  EXPECT_EQ(digits.toText(), "30");
  EXPECT_TRUE(digits == 30);
  EXPECT_EQ(readFrom(root, "  \"a, b\"\r\n").toText(), "a, b");
  EXPECT_EQ(readFrom(root, "\"line1\r\nline2\"\r\n").toText(), "line1\r\nline2");
  EXPECT_EQ(readFrom(root, "\"cut\"here\"\r\n").toText(), "cut");  // runtime: up to the next quote
  EXPECT_EQ(readFrom(root, "\"no end").toText(), "no end");
  Variant empty = readFrom(root, "\"\"\r\n");
  EXPECT_TRUE(empty.isText());
  EXPECT_EQ(empty.toText(), "");
  EXPECT_EQ(readFrom(root, "\"\xf9\xec\xe5\xed\"\r\n").toText(), QString::fromUtf8("שלום"));
}

TEST(FileSystemInput, AfterAQuotedFieldTheNextFieldFollows) {
  support::TempRoot root;
  root.put("C:\\f", "\"a\" , 2\r\n\"b\"\r\n");
  rt::FileSystem& fs = root.files();
  fs.Open("C:\\f", Mode::Input, 1);
  EXPECT_TRUE(fs.Input(1) == "a");
  EXPECT_TRUE(fs.Input(1) == 2);
  EXPECT_TRUE(fs.Input(1) == "b");
  EXPECT_EQ(support::errorOf([&] { fs.Input(1); }), 62);
  fs.Close(1);
}

TEST(FileSystemInput, ZeroLengthFileIsInputPastEnd) {
  support::TempRoot root;
  root.put("C:\\doralune\\empty", "");
  rt::FileSystem& fs = root.files();
  fs.Open("C:\\doralune\\empty", Mode::Input, 1);
  EXPECT_TRUE(fs.Eof(1));
  EXPECT_EQ(support::errorOf([&] { fs.Input(1); }), static_cast<int>(Err::InputPastEndOfFile));
  fs.Close(1);
}

TEST(FileSystemInput, InputWorksOnBinaryChannels) {
  support::TempRoot root;
  root.put("C:\\f", "12,\"x\"\r\n");
  rt::FileSystem& fs = root.files();
  fs.Open("C:\\f", Mode::Binary, 1);
  EXPECT_TRUE(fs.Input(1) == 12);
  EXPECT_TRUE(fs.Input(1) == "x");
  fs.Close(1);
}

TEST(FileSystemRoot, DefaultRootFollowsTheSetting) {
  QByteArray saved = qgetenv("DORALUNE_ROOT");
  qputenv("DORALUNE_ROOT", "/srv/doralune-test");
  EXPECT_EQ(rt::FileSystem::defaultRoot(), "/srv/doralune-test");
  qunsetenv("DORALUNE_ROOT");
  EXPECT_TRUE(rt::FileSystem::defaultRoot().endsWith("/doralune"));
  EXPECT_NE(rt::FileSystem::defaultRoot(), "/doralune");
  if (!saved.isNull()) qputenv("DORALUNE_ROOT", saved);
}

// A program started by path runs in its own folder; it must find the root its starter found.
TEST(FileSystemRoot, ARelativeRootIsMadeAbsoluteOnceAndHandedOnSo) {
  const QByteArray saved = qgetenv("DORALUNE_ROOT");
  const QString savedFolder = QDir::currentPath();
  QTemporaryDir started;
  ASSERT_TRUE(QDir(started.path()).mkpath("rel dir/root"));
  ASSERT_TRUE(QDir(started.path()).mkpath("program"));
  ASSERT_TRUE(QDir::setCurrent(started.path()));
  qputenv("DORALUNE_ROOT", "rel dir/root");
  const QString expected = QDir::currentPath() + "/rel dir/root";
  EXPECT_EQ(rt::FileSystem::defaultRoot(), expected);
  EXPECT_EQ(qEnvironmentVariable("DORALUNE_ROOT"), expected);
  EXPECT_EQ(rt::FileSystem::defaultRoot(), expected) << "a second look changes nothing";
  QProcess child;
  child.setWorkingDirectory(started.filePath("program"));
  child.start("/bin/sh", {"-c", "cd \"$DORALUNE_ROOT\" && pwd -P"});
  ASSERT_TRUE(child.waitForFinished());
  EXPECT_EQ(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed(), expected);
  QDir::setCurrent(savedFolder);
  if (saved.isNull())
    qunsetenv("DORALUNE_ROOT");
  else
    qputenv("DORALUNE_ROOT", saved);
}

TEST(TempRootHelper, InstallsItsFileSystemAndRestoresThePrevious) {
  rt::Services before = rt::services();
  {
    support::TempRoot root;
    EXPECT_EQ(&rt::files(), &root.files());
    EXPECT_EQ(rt::services().clock, before.clock);
    EXPECT_EQ(rt::services().registry, before.registry);
    {
      support::TempRoot inner;
      EXPECT_EQ(&rt::files(), &inner.files());
    }
    EXPECT_EQ(&rt::files(), &root.files());
  }
  EXPECT_EQ(rt::services().files, before.files);
}
