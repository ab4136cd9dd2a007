#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

#include "main/doralune_program.h"
#include "main/shell/main_menu.h"
#include "main/shell/tray_window.h"
#include "tests/support/harness.h"
#include "tests/support/installed_folder.h"
#include "tests/support/open_windows.h"

namespace doralune {
namespace menu {

inline QByteArray number(int value) {
  return QByteArray::number(value) + "\r\n";
}
inline QByteArray text(const QByteArray& value) {
  return '"' + value + "\"\r\n";
}
inline QString dataPath(const QString& name) {
  return "C:\\doralune\\" + name;
}

}  // namespace menu

// The resident program on an installed data folder whose user's details are
// given, with the clock window and the alarm off and the tips switched off, so
// that start-up opens nothing but the splash and the tray.
class MainMenuRun {
 public:
  MainMenuRun() {
    support::installDataFolder(harness.root);
    put("f", menu::number(2));
    put("clock", menu::number(2));
    put("y", menu::number(2));
    put("tip.sys", menu::number(2));
  }

  void put(const QString& name, const QByteArray& bytes) {
    harness.root.put(menu::dataPath(name), bytes);
  }
  QByteArray bytes(const QString& name) const { return harness.root.bytes(menu::dataPath(name)); }
  void remove(const QString& name) { QFile::remove(harness.root.native(menu::dataPath(name))); }
  // A folder in the file's place: it can be neither read nor written.
  void blockFile(const QString& name) {
    remove(name);
    harness.root.makeFolder(menu::dataPath(name));
  }
  void unblockFile(const QString& name) { QDir().rmdir(harness.root.native(menu::dataPath(name))); }
  // Every file of the data folder with its bytes.
  QMap<QString, QByteArray> dataFiles() const {
    QMap<QString, QByteArray> files;
    QDir folder(harness.root.native("C:\\doralune"));
    for (const QString& name : folder.entryList(QDir::Files))
      files[name] = harness.root.bytes(menu::dataPath(name));
    return files;
  }

  void start() { program.start<Dialog3>(); }
  // The user picks the tray menu's main-menu item.
  void openFromTray() {
    harness.prompter.answerPopup("Menu123");
    harness.desktop.clickTray(1, rt::Desktop::kRightButtonUp);
  }
  void startAndOpen() {
    start();
    openFromTray();
  }
  Form2& menu() { return program.form<Form2>(); }
  rt::MenuItem& item(const QString& name) {
    for (rt::Control* control : menu().controls())
      if (auto* item = dynamic_cast<rt::MenuItem*>(control); item && item->name() == name)
        return *item;
    ADD_FAILURE() << "no menu item " << name.toStdString();
    return menu().File;
  }
  // The user picks an item of the menu bar or the popup, then answers its boxes.
  void choose(const QString& name, std::initializer_list<rt::MsgResult> answers = {}) {
    for (rt::MsgResult answer : answers) harness.prompter.answer(answer);
    item(name).choose();
  }
  template <class F>
  bool isShown() {
    return support::isOpen(program.form<F>());
  }

  support::Harness harness;
  Doralune program;
};

class MainMenuTest : public ::testing::Test, public MainMenuRun {};

}  // namespace doralune
