#include "common/sys_info.h"

#include <optional>

#include "about_fixture.h"
#include "tests/support/case_names.h"

namespace common {
namespace {

const QString kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const QString kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const QString kFolder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
const QString kUnavailable = "System Information Is Unavailable At This Time";

class SysInfo : public AboutTest {
 protected:
  // Stores the bytes as given, without the terminating zero that setString adds.
  void setRawText(const QString& path, const QString& name, const QByteArray& bytes) {
    rt::HKey key = 0;
    ASSERT_EQ(harness.registry.createKey(rt::reg::LocalMachine, path, &key), rt::reg::Success);
    harness.registry.setValue(key, name, rt::reg::Sz, bytes);
    harness.registry.closeKey(key);
  }
  std::optional<QString> read(const QString& path, const QString& name) {
    QString value = "before";
    if (!GetKeyValue(rt::reg::LocalMachine, path, name, value)) {
      EXPECT_EQ(value, "");
      return std::nullopt;
    }
    return value;
  }
};

TEST_F(SysInfo, GetKeyValueReadsTextsWithOrWithoutTheirZeroAndNumbers) {
  harness.registry.setString(rt::reg::LocalMachine, "Values", "Text", "C:\\x\\y.exe");
  setRawText("Values", "Unterminated", "C:\\x\\y.exe");
  setRawText("Values", "Empty", "");
  harness.registry.setDword(rt::reg::LocalMachine, "Values", "Number", 0x1A2B);
  harness.registry.setDword(rt::reg::LocalMachine, "Values", "AllOnes", 0xFFFFFFFF);
  harness.registry.setBinary(rt::reg::LocalMachine, "Values", "Binary", "ab");
  harness.registry.setString(rt::reg::LocalMachine, "Values", "TooLong", QString(1024, u'x'));

  EXPECT_EQ(read("Values", "Text"), "C:\\x\\y.exe");
  EXPECT_EQ(read("Values", "Unterminated"), "C:\\x\\y.exe");
  EXPECT_EQ(read("Values", "Empty"), "");
  EXPECT_EQ(read("Values", "Number"), "6699");
  EXPECT_EQ(read("Values", "AllOnes"), "-1");
  EXPECT_EQ(read("Values", "Binary"), "before");  // read, but of no type it knows
  EXPECT_EQ(read("Values", "TooLong"), std::nullopt);
  EXPECT_EQ(read("Values", "Missing"), std::nullopt);
  EXPECT_EQ(read("No\\Such\\Key", "Text"), std::nullopt);
}

struct ToolCase {
  const char* name;
  std::optional<QByteArray> toolPath;  // the "PATH" value's bytes, terminating zero included
  std::optional<QString> toolFolder;   // the "MSINFO" value
  QStringList files;                   // files that exist
  QString started;                     // Windows path of the program started; "" for the message
};

void PrintTo(const ToolCase& c, std::ostream* out) {
  *out << c.name;
}

class SysInfoButton : public SysInfo, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(SysInfoButton, StartsTheToolTheRegistryNamesOrSaysItIsUnavailable) {
  const ToolCase& c = GetParam();
  if (c.toolPath) setRawText(kToolKey, "PATH", *c.toolPath);
  if (c.toolFolder)
    harness.registry.setString(rt::reg::LocalMachine, kFolderKey, "MSINFO", *c.toolFolder);
  for (const QString& file : c.files) harness.root.put(file, "tool");
  putNames("1\r\n", "1\r\n");
  if (c.started.isEmpty()) harness.prompter.answer(rt::MsgResult::OK);

  CompactAboutBox& about = open<CompactAboutBox>();
  about.cmdSysInfo.click();

  if (c.started.isEmpty()) {
    EXPECT_TRUE(harness.desktop.started.isEmpty());
    ASSERT_EQ(harness.prompter.shown().size(), 1u);
    const support::ScriptedPrompter::Shown& box = harness.prompter.shown().front();
    EXPECT_EQ(box.text, kUnavailable);
    EXPECT_EQ(box.title, "Doralune");
    EXPECT_EQ(box.buttons, rt::MsgButtons::OK);
    EXPECT_EQ(box.icon, rt::MsgIcon::None);
  } else {
    EXPECT_EQ(harness.desktop.started, QStringList{harness.root.native(c.started)});
    EXPECT_TRUE(harness.prompter.shown().empty());
  }
  EXPECT_TRUE(about.isLoaded());
  EXPECT_FALSE(harness.exit.ended);
}

const QString kTool = "C:\\Tools\\info.exe";
const QString kFolderTool = kFolder + "\\MSINFO32.EXE";

INSTANTIATE_TEST_SUITE_P(
    , SysInfoButton,
    ::testing::Values(
        ToolCase{"path_with_its_zero",
                 QByteArray("C:\\Tools\\info.exe\0", 18),
                 std::nullopt,
                 {kTool},
                 kTool},
        ToolCase{
            "path_without_a_zero", QByteArray("C:\\Tools\\info.exe"), std::nullopt, {kTool}, kTool},
        ToolCase{"path_before_folder",
                 QByteArray("C:\\Tools\\info.exe\0", 18),
                 kFolder,
                 {kTool, kFolderTool},
                 kTool},
        ToolCase{"path_naming_no_program",
                 QByteArray("C:\\Tools\\info.exe\0", 18),
                 kFolder,
                 {kFolderTool},
                 ""},
        ToolCase{"folder_holding_the_tool", std::nullopt, kFolder, {kFolderTool}, kFolderTool},
        ToolCase{"folder_without_the_tool", std::nullopt, kFolder, {kFolder + "\\other.exe"}, ""},
        ToolCase{"neither_value", std::nullopt, std::nullopt, {kTool, kFolderTool}, ""}),
    support::CaseName());

TEST_F(SysInfo, AToolThatCannotStartGivesTheMessage) {
  harness.registry.setString(rt::reg::LocalMachine, kToolKey, "PATH", "C:\\Tools\\info.exe");
  harness.root.put("C:\\Tools\\info.exe", "tool");
  harness.desktop.unstartable << harness.root.native("C:\\Tools\\info.exe");
  putNames("1\r\n", "1\r\n");
  harness.prompter.answer(rt::MsgResult::OK);
  CompactAboutBox& about = open<CompactAboutBox>();
  about.cmdSysInfo.click();
  EXPECT_EQ(harness.prompter.messages(), QStringList{kUnavailable});
  EXPECT_TRUE(about.isLoaded());
  EXPECT_FALSE(harness.exit.ended);
}

}  // namespace

}  // namespace common
