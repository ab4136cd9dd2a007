#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"
#include "platform/forms/media_player.h"

namespace doralune {
// The alarm's ringing window: plays the sound and types out the time.
class Dialog11 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog11(Doralune& app);

  rt::Label Label1;
  rt::Label Label2;
  rt::MediaPlayer MediaPlayer1;
  rt::CommandButton Command1;
  rt::CommandButton Command3;
  rt::CommandButton Command4;
  rt::Timer Timer1;

  // Kept while the window is closed: the typing goes on where it stopped.
  QString TimeText;
  rt::Int16 TypeCount;

 private:
  void Form_Load() override;
  void Timer1_Timer();
  void Command1_Click();
  void Command3_Click();
  void Command4_Click();

  Doralune& app_;
};

}  // namespace doralune
