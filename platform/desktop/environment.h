#pragma once

#include <QApplication>
#include <memory>

#include "platform/desktop/font_configuration.h"
#include "platform/desktop/program_services.h"
#include "platform/forms/fonts.h"
#include "platform/forms/program.h"
#include "platform/forms/qt_translations.h"

namespace rt {

// The real machine as every program has it: system clock, Qt timers and dialogs, the data
// root's files and registry, the desktop around the program. Installed for as long as the
// object lives.
class DesktopEnvironment {
 public:
  DesktopEnvironment();
  ~DesktopEnvironment();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// Runs a program from its start-up window until it ends, with the machine services every
// program has and those of its own (a ProgramServices).
template <class P, class StartupForm, class Own = ProgramServices<>, class... Args>
int runProgram(int argc, char** argv, Args&&... args) {
  FontConfigurationReader fontConfiguration;
  QApplication application(argc, argv);
  const FontConfigurationReader::Filling filling = fontConfiguration.fillFontDatabase();
  // Hidden windows keep a program alive; it decides itself when it ends.
  QApplication::setQuitOnLastWindowClosed(false);
  installFontSubstitutes(fontConfiguration.installedFamilies());
  translateQtDialogs();
  DesktopEnvironment environment;
  Own own;
  P program(std::forward<Args>(args)...);
  program.template start<StartupForm>();
  return QApplication::exec();
}

}  // namespace rt
