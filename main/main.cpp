#include "main/doralune_program.h"
#include "main/shell/tray_window.h"
#include "platform/desktop/environment.h"

int main(int argc, char** argv) {
  return rt::runProgram<doralune::Doralune, doralune::Dialog3>(argc, argv);
}
