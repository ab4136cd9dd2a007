#include "main/doralune_program.h"
#include "main/shell/dialog3.h"
#include "platform/environment.h"

int main(int argc, char** argv) {
  return rt::runProgram<Doralune, Dialog3>(argc, argv);
}
