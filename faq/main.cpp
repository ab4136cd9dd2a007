#include "faq/faq_program.h"
#include "faq/form1.h"
#include "platform/desktop/environment.h"

int main(int argc, char** argv) {
  return rt::runProgram<faq::FaqProgram, faq::Form1>(argc, argv);
}
