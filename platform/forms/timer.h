#pragma once

#include "platform/forms/control.h"

namespace rt {

// A timer control. Interval 0 never fires; it ticks only while its window is
// loaded; intervals below the original platform's tick run at that tick.
class Timer : public Control {
 public:
  struct Design {
    int interval = 0;
    bool enabled = true;
  };

  Timer(Form& form, QString name, Design design);
  ~Timer() override;

  bool Enabled() const;
  // Switching on a timer that runs already leaves its count alone.
  void setEnabled(bool enabled);
  int Interval() const;
  // Setting the interval starts the count again.
  void setInterval(int ms);

  Event onTimer;

 private:
  void resetToDesign() override;
  void build(FormWindow& window) override;
  void teardown() override;
  void restart();
  void stop();

  Design design_;
  Design current_;
  int running_ = 0;  // the timer service's id, 0 when not ticking
};

}  // namespace rt
