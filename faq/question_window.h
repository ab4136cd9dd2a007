#pragma once

#include <cstdint>

#include "faq/faq_program.h"
#include "platform/desktop/mail.h"
#include "platform/desktop/web_browser.h"
#include "platform/forms/controls.h"

namespace faq {
// The question window, the program's start-up window: the question is mailed to
// the support mailbox with the user's name and address.
class Form1 : public rt::Form {
 public:
  using ProgramType = FaqProgram;
  explicit Form1(FaqProgram& program);

  rt::Label Label4;
  rt::TextBox Text4;
  rt::CommandButton Command4;
  rt::CommandButton Command5;
  rt::WebBrowser Wb1;
  rt::Image Image1;
  rt::Timer Timer1;
  rt::MapiSession MAPISession1;
  rt::MapiMessages MAPIMessages1;
  rt::MenuItem file;
  rt::MenuItem exit1;
  rt::MenuItem Help;
  rt::MenuItem HomePage;
  rt::MenuItem line23;
  rt::MenuItem About;

  rt::Variant UserEmail;
  rt::Variant UserFirstName;
  rt::Variant UserLastName;

  void Command4_Click();
  void Command5_Click();
  void exit1_Click();
  void HomePage_Click();
  void About_Click();
  void Timer1_Timer();

 private:
  void Form_Load() override;

  FaqProgram& app_;
  std::int32_t connectionProbe_ = 0;
};

}  // namespace faq
