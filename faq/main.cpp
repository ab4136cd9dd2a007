#include "faq/faq_program.h"
#include "faq/question_window.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/smtp_mail.h"
#include "platform/runtime/services.h"

int main(int argc, char** argv) {
  rt::SmtpMailSystem mail;
  rt::Services services = rt::services();
  services.mail = &mail;
  rt::ScopedServices withMail(services);
  return rt::runProgram<faq::FaqProgram, faq::Form1>(argc, argv);
}
