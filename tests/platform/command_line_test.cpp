#include "platform/runtime/command_line.h"

#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

namespace {

TEST(CommandLine, SplitsByTheWindowsRules) {
  struct Case {
    const char* text;
    QString program;
    QStringList arguments;
  } cases[] = {
      {R"(C:\tools\backup.exe)", R"(C:\tools\backup.exe)", {}},
      {R"(C:\tools\backup.sh --full)", R"(C:\tools\backup.sh)", {"--full"}},
      {R"(  prog   a    b  )", "prog", {"a", "b"}},
      {R"("C:\my tools\backup.exe" --full "D:\my files")",
       R"(C:\my tools\backup.exe)",
       {"--full", R"(D:\my files)"}},
      {R"("C:\my tools\x.exe"a)", R"(C:\my tools\x.exe)", {"a"}},
      {R"("C:\unclosed path)", R"(C:\unclosed path)", {}},
      {R"(p a"b c"d)", "p", {"ab cd"}},
      {R"(p "say ""hi""")", "p", {R"(say "hi")"}},
      {R"(p C:\dir\ \\server\share)", "p", {R"(C:\dir\)", R"(\\server\share)"}},
      {R"(p a\\"b c" d)", "p", {R"(a\b c)", "d"}},
      {R"(p a\"b)", "p", {R"(a"b)"}},
      {R"(p a\\\"b)", "p", {R"(a\"b)"}},
      {R"(p "")", "p", {""}},
      {R"(p $HOME;rm *|`x`)", "p", {"$HOME;rm", "*|`x`"}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    rt::CommandLine line = rt::SplitCommandLine(QString::fromUtf8(c.text));
    EXPECT_EQ(line.program, c.program);
    EXPECT_EQ(line.arguments, c.arguments);
  }
}

TEST(CommandLine, AnUnquotedProgramWithBlanksIsTheShortestRunOfWordsThatExists) {
  QStringList existing = {R"(C:\Program Files\Player\play.exe)", R"(C:\Program Files\a)"};
  auto exists = [&](const QString& path) { return existing.contains(path); };
  struct Case {
    const char* text;
    QString program;
    QStringList arguments;
  } cases[] = {
      {R"(C:\Program Files\Player\play.exe song.mp3)",
       R"(C:\Program Files\Player\play.exe)",
       {"song.mp3"}},
      {R"(C:\Program Files\a b)", R"(C:\Program Files\a)", {"b"}},
      {R"(C:\Nowhere\x.exe y)", R"(C:\Nowhere\x.exe)", {"y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    rt::CommandLine line = rt::SplitCommandLine(QString::fromUtf8(c.text), exists);
    EXPECT_EQ(line.program, c.program);
    EXPECT_EQ(line.arguments, c.arguments);
  }
}

}  // namespace
