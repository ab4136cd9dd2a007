#pragma once

#include <QApplication>
#include <memory>

#include "platform/forms/fonts.h"
#include "platform/forms/program.h"
#include "platform/forms/qt_translations.h"

namespace rt {

// The real machine: system clock, Qt timers and dialogs, the data root's files
// and registry. Installed for as long as the object lives.
class DesktopEnvironment {
 public:
  DesktopEnvironment();
  ~DesktopEnvironment();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// Runs a program from its start-up window until it ends.
template <class P, class StartupForm, class... Args>
int runProgram(int argc, char** argv, Args&&... args) {
  QApplication application(argc, argv);
  // Hidden windows keep a program alive; it decides itself when it ends.
  QApplication::setQuitOnLastWindowClosed(false);
  installFontSubstitutes();
  translateQtDialogs();
  DesktopEnvironment environment;
  P program(std::forward<Args>(args)...);
  program.template start<StartupForm>();
  return QApplication::exec();
}

}  // namespace rt
