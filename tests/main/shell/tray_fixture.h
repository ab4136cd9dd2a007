#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>

#include "main/doralune_program.h"
#include "main/shell/tray_window.h"
#include "platform/desktop/desktop.h"
#include "tests/support/harness.h"
#include "tests/support/installed_folder.h"
#include "tests/support/open_windows.h"

namespace doralune {
// Where the outside programs of the tray menu live on a machine that has them.
namespace outside {
inline const QString kOfficeKey = "SOFTWARE\\Microsoft\\Office\\9.0\\Common\\InstallRoot";
inline const QString kBabylonKey = "SOFTWARE\\Babylon\\Babylon Translator\\b1";
inline const QString kIdeKey =
    "SOFTWARE\\Microsoft\\VisualStudio\\6.0\\Setup\\Microsoft Visual Basic";
inline const QString kNetexKey = "SOFTWARE\\netex\\netex";

inline const QString kOfficeFolder = "C:\\Program Files\\Microsoft Office\\Office\\";
inline const QString kBabylonFolder = "C:\\Program Files\\Babylon";
inline const QString kIdeFolder = "C:\\Program Files\\Microsoft Visual Studio\\VB98";
inline const QString kNetexFolder = "C:\\netex\\";
inline const QString kMediaPlayer = "C:\\Program Files\\Windows Media Player\\WMPLAYER.EXE";
}  // namespace outside

// The resident program started on an installed data folder, its user's details
// given and its clock window and alarm off, so that start-up opens nothing but
// the splash and the tray.
class TrayTest : public ::testing::Test {
 public:
  TrayTest() {
    support::installDataFolder(harness.root);
    putNumber("f", 2);
    putNumber("clock", 2);
    putNumber("y", 2);
  }

  void putNumber(const QString& name, int value) {
    harness.root.put("C:\\doralune\\" + name, QByteArray::number(value) + "\r\n");
  }
  QByteArray dataBytes(const QString& name) const {
    return harness.root.bytes("C:\\doralune\\" + name);
  }

  // Registry folders and program files of the outside programs.
  void registerFolder(const QString& key, const QString& name, const QString& folder) {
    harness.registry.setString(rt::reg::LocalMachine, key, name, folder);
  }
  void putPrograms(std::initializer_list<QString> paths) {
    for (const QString& path : paths) harness.root.put(path, "program");
  }
  void installOffice(std::initializer_list<QString> files) {
    registerFolder(outside::kOfficeKey, "path", outside::kOfficeFolder);
    for (const QString& file : files) harness.root.put(outside::kOfficeFolder + file, "program");
  }
  void installEveryOutsideProgram() {
    installOffice({"BLNMGRPS.DLL", "winword.exe", "excel.exe", "POWERPNT.EXE", "access.exe",
                   "outlook.exe", "binder.exe"});
    registerFolder(outside::kBabylonKey, "directory", outside::kBabylonFolder);
    registerFolder(outside::kIdeKey, "productdir", outside::kIdeFolder);
    registerFolder(outside::kNetexKey, "path", outside::kNetexFolder);
    putPrograms({outside::kBabylonFolder + "\\Babylon.exe", outside::kIdeFolder + "\\vb6.exe",
                 outside::kNetexFolder + "netex.exe", outside::kMediaPlayer});
  }

  void start() { program.start<Dialog3>(); }
  Dialog3& tray() { return program.form<Dialog3>(); }
  rt::MenuItem& item(const QString& name) { return *tray().mpopupsys.find(name); }

  // The user clicks the icon with the right button and picks an item ("" dismisses),
  // then answers the message boxes the item opens.
  void pick(const QString& itemName, std::initializer_list<rt::MsgResult> answers = {}) {
    harness.prompter.answerPopup(itemName);
    for (rt::MsgResult answer : answers) harness.prompter.answer(answer);
    harness.desktop.clickTray(1, rt::Desktop::kRightButtonUp);
  }
  // True when the window is open now; looking does not load it.
  template <class F>
  bool isShown() {
    return support::isOpen(program.form<F>());
  }

  support::Harness harness;
  Doralune program;
};

}  // namespace doralune
