#include "platform/runtime/virtual_time.h"

namespace rt {

VirtualTime::VirtualTime(QDateTime start) : base_(std::move(start)) {}

QDateTime VirtualTime::now() const {
  return base_.addMSecs(elapsed_);
}

int VirtualTime::start(int intervalMs, Tick tick) {
  const int id = nextId_++;
  ticks_[id] = std::move(tick);
  schedule_.add(id, elapsed_, intervalMs);
  return id;
}

void VirtualTime::stop(int id) {
  ticks_.erase(id);
  schedule_.remove(id);
}

void VirtualTime::advance(qint64 ms) {
  const qint64 target = elapsed_ + ms;
  for (std::optional<qint64> next; (next = schedule_.nextTick()) && *next <= target;) {
    // A tick that advanced time itself has already moved the clock past this one.
    elapsed_ = std::max(elapsed_, *next);
    runDueTicks(ticks_, schedule_.tick(elapsed_));
  }
  if (target > elapsed_) elapsed_ = target;
}

void VirtualTime::setNow(const QDateTime& now) {
  base_ = now.addMSecs(-elapsed_);
}

}  // namespace rt
