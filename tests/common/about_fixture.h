#pragma once

#include <gtest/gtest.h>

#include "common/compact_about_box.h"
#include "platform/forms/controls.h"
#include "tests/support/harness.h"

namespace common {
// A program that is not the resident one, with the resident one's title and comments.
class AboutTestProgram : public rt::Program {
 public:
  AboutTestProgram() : rt::Program(Info{QStringLiteral("Doralune"), QStringLiteral("5.0 Me")}) {}
};

// Stays loaded, as a program's own windows do, so that closing an about box ends nothing.
class ResidentWindow : public rt::Form {
 public:
  using ProgramType = rt::Program;
  explicit ResidentWindow(rt::Program& program)
      : rt::Form(program, "ResidentWindow", {.client = {0, 0, 1500, 1500}}) {}
};

// A compact about box as a program shows it, with a title and version of its own.
class CompactAboutBox : public frmAboutD {
 public:
  using ProgramType = rt::Program;
  explicit CompactAboutBox(rt::Program& program)
      : frmAboutD(program, QStringLiteral("Doralune Test"), QStringLiteral("Version 0.1 (Me)")) {}
};

class AboutTest : public ::testing::Test {
 protected:
  AboutTest() {
    harness.root.makeDataFolder();
    program.form<ResidentWindow>().Load();
  }

  // Shows the window as the programs' menus do: from a handler.
  template <class F>
  F& open() {
    program.dispatch([this] { program.form<F>().Show(); });
    return program.form<F>();
  }

  void putNames(const QByteArray& first, const QByteArray& last) {
    harness.root.put("C:\\doralune\\first", first);
    harness.root.put("C:\\doralune\\last", last);
  }

  support::Harness harness;
  AboutTestProgram program;
};

}  // namespace common
