#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <ostream>
#include <vector>

#include "main/doralune_program.h"
#include "main/schedule/timer_window.h"
#include "tests/support/harness.h"
#include "tests/support/installed_folder.h"
#include "tests/support/open_windows.h"

namespace doralune {
// The virtual clock starts on this day.
inline const QString kToday = QStringLiteral("12-27-2026");

inline QString dataPath(const QString& name) {
  return QStringLiteral("C:\\doralune\\") + name;
}

// A state file's bytes for a number and for a text.
inline QByteArray numberFile(int value) {
  return QByteArray::number(value) + "\r\n";
}
inline QByteArray textFile(const QByteArray& text) {
  return '"' + text + "\"\r\n";
}

// The resident program on an installed data folder, with the hidden timer window
// under test. The splash is told that the user's details were given and that the
// clock window and the alarm are off, so that it closes quietly and opens nothing.
class Resident {
 public:
  Resident() {
    support::installDataFolder(harness.root);
    put("f", numberFile(2));
    put("clock", numberFile(2));
    put("y", numberFile(2));
  }

  void put(const QString& name, const QByteArray& bytes) {
    harness.root.put(dataPath(name), bytes);
  }
  QByteArray bytes(const QString& name) const { return harness.root.bytes(dataPath(name)); }

  Form1& form1() { return program.form<Form1>(); }
  // Seconds, minutes, hours, days, months, years.
  std::vector<int> counters() {
    Form1& f = form1();
    return {f.UsageSeconds, f.UsageMinutes, f.UsageHours, f.UsageDays, f.UsageMonths, f.UsageYears};
  }
  void load() {
    program.dispatch([this] { form1().Load(); });
  }
  // Loads the window and lets start-up settle: the splash has closed by then.
  void loadAndSettle() {
    load();
    harness.advance(2000);
  }
  // Lets the user's or a window's action run as an event of its own.
  template <class Action>
  void act(Action&& action) {
    program.dispatch(action);
  }
  // True when the window is open now; looking does not load it.
  template <class F>
  bool isShown() {
    return support::isOpen(program.form<F>());
  }

  support::Harness harness;
  Doralune program;
};

class Form1Test : public ::testing::Test, public Resident {};

}  // namespace doralune
