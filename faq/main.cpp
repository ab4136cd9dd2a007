#include "faq/faq_program.h"
#include "faq/question_window.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/smtp_mail.h"

int main(int argc, char** argv) {
  using Machine = rt::ProgramServices<rt::SmtpMailSystem>;
  return rt::runProgram<faq::FaqProgram, faq::Form1, Machine>(argc, argv);
}
