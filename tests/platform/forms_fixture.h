#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include "platform/forms/controls.h"
#include "tests/support/harness.h"

namespace rt {

inline const QString kTestTitle = QStringLiteral("Test Program");

// The program under test; its windows write what happens into one log, so that
// the order of events across windows shows.
class TestProgram : public Program {
 public:
  TestProgram() : Program(Info{kTestTitle, QString()}) {}
  QStringList log;
};

// A window of the test program, 320 by 240 pixels unless designed otherwise.
class TestForm : public Form {
 public:
  using ProgramType = TestProgram;
  TestForm(TestProgram& program, const QString& name,
           Design design = Design{.client = {0, 0, 4800, 3600}})
      : Form(program, name, std::move(design)), app(program) {}

 protected:
  void note(const QString& event) { app.log << event; }
  TestProgram& app;
};

// A program with stand-ins for the machine: virtual time, scripted dialogs, a
// recorded exit. Its windows are created on first use, as the programs' are.
class FormsTest : public ::testing::Test {
 protected:
  template <class F>
  F& form() {
    return program.form<F>();
  }
  QStringList& log() { return program.log; }
  // Unloaded windows are deleted later; this lets Qt do it now.
  static void deleteUnloaded() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  bool ended() const { return harness.exit.ended; }

  support::Harness harness;
  TestProgram program;
};

}  // namespace rt
