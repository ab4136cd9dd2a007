#include "platform/forms/timer.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/program.h"
#include "platform/runtime/services.h"
#include "platform/runtime/timer_service.h"

namespace rt {

Timer::Timer(Form& form, QString name, Design design)
    : Control(form, std::move(name)), design_(design), current_(design) {}

Timer::~Timer() {
  stop();
}

bool Timer::Enabled() const {
  touch();
  return current_.enabled;
}

void Timer::setEnabled(bool enabled) {
  touch();
  if (current_.enabled == enabled) return;
  current_.enabled = enabled;
  restart();
}

int Timer::Interval() const {
  touch();
  return current_.interval;
}

void Timer::setInterval(int ms) {
  touch();
  current_.interval = ms;
  restart();
}

void Timer::resetToDesign() {
  current_ = design_;
}

void Timer::build(FormWindow&) {
  restart();
}

void Timer::teardown() {
  stop();
}

void Timer::restart() {
  stop();
  if (!windowLoaded() || !current_.enabled || current_.interval <= 0) return;
  running_ = timers().start(std::max(current_.interval, int(TickSchedule::kSystemTickMs)), [this] {
    if (onTimer) form().program().dispatchTick(onTimer);
  });
}

void Timer::stop() {
  if (running_ && services().timers) timers().stop(running_);
  running_ = 0;
}

}  // namespace rt
