#pragma once

#include "main/doralune_program.h"
#include "platform/controls.h"

// The tray window: owner of the notification-area icon and its menu.
class Dialog3 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog3(Doralune& app);

 private:
  Doralune& app_;
};
