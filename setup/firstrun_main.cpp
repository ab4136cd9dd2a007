#include "platform/desktop/environment.h"
#include "setup/install_form.h"

int main(int argc, char** argv) {
  return rt::runProgram<setup::SetupProgram, setup::Form1>(argc, argv, setup::Build::Short);
}
