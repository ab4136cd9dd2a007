#include "platform/desktop/environment.h"
#include "poker/frm_poc.h"
#include "poker/poker_program.h"

int main(int argc, char** argv) {
  return rt::runProgram<poker::Poker, poker::frmPoc>(argc, argv);
}
