#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <ostream>

#include "main/doralune_program.h"
#include "main/schedule/timer_window.h"
#include "main/shell/splash_window.h"
#include "main/shell/tray_window.h"
#include "tests/support/harness.h"
#include "tests/support/installed_folder.h"
#include "tests/support/open_windows.h"

namespace doralune {
namespace splash {

inline const QString kVersionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
inline const QString kNoticeKey = "Doralune";
inline const QString kWindows98 = "Microsoft Windows 98";

inline QByteArray number(int value) {
  return QByteArray::number(value) + "\r\n";
}
inline QByteArray text(const QByteArray& value) {
  return '"' + value + "\"\r\n";
}

}  // namespace splash

// The resident program on an installed data folder. Unless a test says otherwise
// the user's details are given and the clock window and the alarm are off, so
// that start-up opens nothing but the splash.
class SplashRun {
 public:
  SplashRun() {
    support::installDataFolder(harness.root);
    put("f", splash::number(2));
    put("clock", splash::number(2));
    put("y", splash::number(2));
  }

  void put(const QString& name, const QByteArray& bytes) {
    harness.root.put(dataPath(name), bytes);
  }
  QByteArray bytes(const QString& name) const { return harness.root.bytes(dataPath(name)); }
  void removeInstallDrive() { ASSERT_TRUE(QFile::remove(harness.root.native("C:\\drive.sys"))); }
  void setProduct(const QString& name) {
    harness.registry.setString(rt::reg::LocalMachine, splash::kVersionKey, "ProductName", name);
  }
  void setNoticeFlag(const QString& flag) {
    harness.registry.setString(rt::reg::LocalMachine, splash::kNoticeKey, "Win98Erorr", flag);
  }

  void start() { program.start<Dialog3>(); }
  Dialog2& splash() { return program.form<Dialog2>(); }
  Form1& timers() { return program.form<Form1>(); }
  bool trayChecked() { return program.form<Dialog3>().ReportsTime.Checked(); }
  // True when the window is open now; looking does not load it.
  template <class F>
  bool isShown() {
    return support::isOpen(program.form<F>());
  }
  // The user closes the window with its title bar's button.
  template <class F>
  void closeByUser() {
    program.form<F>().window()->close();
  }
  bool splashTimersOff() {
    return !splash().Timer1.Enabled() && !splash().Timer2.Enabled() && !splash().Timer3.Enabled();
  }

  static QString dataPath(const QString& name) { return "C:\\doralune\\" + name; }

  support::Harness harness;
  Doralune program;
};

class SplashTest : public ::testing::Test, public SplashRun {};

}  // namespace doralune
