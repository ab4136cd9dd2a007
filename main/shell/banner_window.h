#pragma once

#include "main/doralune_program.h"
#include "platform/desktop/web_browser.h"
#include "platform/forms/controls.h"

namespace doralune {
// The banner window: shows the local page c:\1.html.
class Dialog1 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog1(Doralune& app);

  rt::WebBrowser Wb1;

 private:
  void Form_Load() override;
};

}  // namespace doralune
