#include "platform/runtime/virtual_time.h"

namespace rt {

VirtualTime::VirtualTime(QDateTime start) : base_(std::move(start)) {}

QDateTime VirtualTime::now() const {
  return base_.addMSecs(elapsed_);
}

int VirtualTime::start(int intervalMs, Tick tick) {
  int id = nextId_++;
  timers_[id] = Entry{intervalMs, elapsed_ + intervalMs, std::move(tick)};
  return id;
}

void VirtualTime::stop(int id) {
  timers_.erase(id);
}

void VirtualTime::advance(qint64 ms) {
  const qint64 target = elapsed_ + ms;
  for (;;) {
    auto next = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
      if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due))
        next = it;
    if (next == timers_.end()) break;
    if (next->second.due > elapsed_) elapsed_ = next->second.due;
    next->second.due += next->second.interval;
    Tick tick = next->second.tick;  // the tick may stop its own timer
    tick();
  }
  if (target > elapsed_) elapsed_ = target;
}

void VirtualTime::setNow(const QDateTime& now) {
  base_ = now.addMSecs(-elapsed_);
}

}  // namespace rt
