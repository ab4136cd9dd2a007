#include "main/shell/registry_paths.h"

#include <gtest/gtest.h>

#include "main/doralune_program.h"
#include "tests/support/harness.h"

namespace doralune {
namespace {

const QString kVersionKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

class RegistryPaths : public ::testing::Test {
 protected:
  void seed(const QString& subKey, const QString& name, const QString& text) {
    harness.registry.setString(rt::reg::LocalMachine, subKey, name, text);
  }
  support::Harness harness;
  Doralune program;
};

TEST_F(RegistryPaths, ReadsTextValuesAndSaysErrorWhenTheyAreMissing) {
  seed("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProductName", "Microsoft Windows 98");
  seed("Spaces", "Padded", "   both ends  ");
  seed("", "AtRoot", "root value");
  struct Case {
    QString path, value, expected;
  } cases[] = {
      {kVersionKey, "ProductName", "Microsoft Windows 98"},
      {kVersionKey, "productname", "Microsoft Windows 98"},
      {kVersionKey, "NoSuchValue", "Error"},
      {"HKEY_LOCAL_MACHINE\\No\\Such\\Key", "ProductName", "Error"},
      {"HKEY_LOCAL_MACHINE\\Spaces", "Padded", "both ends  "},
      {"HKEY_LOCAL_MACHINE", "AtRoot", "root value"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(General::RegGetString(c.path, c.value), c.expected) << c.path.toStdString();
  EXPECT_TRUE(harness.prompter.shown().empty());
}

TEST_F(RegistryPaths, ValuesOf255CharactersOrMoreAreRefused) {
  seed("Long", "Fits", QString(254, u'x'));
  seed("Long", "TooLong", QString(255, u'x'));
  EXPECT_EQ(General::RegGetString("HKEY_LOCAL_MACHINE\\Long", "Fits"), QString(254, u'x'));
  EXPECT_EQ(General::RegGetString("HKEY_LOCAL_MACHINE\\Long", "TooLong"), "Error");
}

TEST_F(RegistryPaths, MalformedPathsAreRefusedWithTheirMessage) {
  for (const QString& path :
       {QString("hkey_local_machine\\Doralune"), QString("HKEY_LOCAL_MACHINE\\Doralune\\")}) {
    harness.prompter.answer(rt::MsgResult::OK);
    EXPECT_TRUE(General::RegGetString(path, "Win98Erorr").isEmpty());
    harness.prompter.answer(rt::MsgResult::OK);
    General::RegCreatePath(path);
    EXPECT_EQ(harness.prompter.messages().last(), "Incorrect Format:\n\n" + path);
    EXPECT_EQ(harness.prompter.shown().back().title, "Doralune");
    EXPECT_EQ(harness.prompter.shown().back().icon, rt::MsgIcon::None);
  }
  EXPECT_FALSE(harness.registry.keyExists(rt::reg::LocalMachine, "Doralune"));
}

TEST_F(RegistryPaths, AnUnknownRootReadsEmptyAndWritesNothing) {
  EXPECT_TRUE(General::RegGetString("HKEY_NOWHERE\\Doralune", "x").isEmpty());
  General::RegCreatePath("HKEY_NOWHERE\\Doralune");
  General::RegSetString("HKEY_NOWHERE\\Doralune", "x", "1");
  EXPECT_TRUE(harness.prompter.shown().empty());
}

TEST_F(RegistryPaths, SetStoresOnlyIntoAnExistingKeyAndReadsBackTheSameText) {
  const QString key = "HKEY_LOCAL_MACHINE\\Doralune";
  General::RegSetString(key, "Win98Erorr", "2");
  EXPECT_EQ(General::RegGetString(key, "Win98Erorr"), "Error");

  General::RegCreatePath(key);
  General::RegSetString("HKEY_LOCAL_MACHINE\\doralune", "win98Erorr", "2");
  EXPECT_EQ(General::RegGetString(key, "Win98Erorr"), "2");

  General::RegCreatePath("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
  General::RegSetString("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
                        "Doralune Me", "c:\\doralune\\doralune.exe");
  EXPECT_EQ(
      General::RegGetString("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
                            "Doralune Me"),
      "c:\\doralune\\doralune.exe");
}

}  // namespace

}  // namespace doralune
