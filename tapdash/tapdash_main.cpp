#include "platform/desktop/environment.h"
#include "tapdash/language_chooser.h"
#include "tapdash/tapdash_program.h"

int main(int argc, char** argv) {
  return rt::runProgram<tapdash::Tapdash, tapdash::Form4>(argc, argv);
}
