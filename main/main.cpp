#include "main/doralune_program.h"
#include "main/shell/tray_window.h"
#include "platform/desktop/cd_door.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/logind_shutdown.h"
#include "platform/desktop/qt_sound.h"

int main(int argc, char** argv) {
  using Machine = rt::ProgramServices<rt::QtSoundOutput, rt::LogindShutdown, rt::LinuxCdDoor>;
  return rt::runProgram<doralune::Doralune, doralune::Dialog3, Machine>(argc, argv);
}
