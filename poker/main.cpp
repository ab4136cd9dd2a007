#include "platform/desktop/environment.h"
#include "poker/poker_program.h"
#include "poker/table_window.h"

int main(int argc, char** argv) {
  return rt::runProgram<poker::Poker, poker::frmPoc>(argc, argv);
}
