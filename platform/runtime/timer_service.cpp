#include "platform/runtime/timer_service.h"

#include <QTimer>
#include <algorithm>

namespace rt {

void TickSchedule::add(int id, qint64 now, qint64 intervalMs) {
  const qint64 interval = std::max<qint64>(intervalMs, 1);
  entries_[id] = Entry{now, interval, now + interval};
}

void TickSchedule::remove(int id) {
  entries_.erase(id);
}

std::optional<qint64> TickSchedule::nextTick() const {
  if (entries_.empty()) return std::nullopt;
  qint64 due = entries_.begin()->second.due;
  for (const auto& [id, entry] : entries_) due = std::min(due, entry.due);
  return lastTick_ ? std::max(due, *lastTick_ + kSystemTickMs) : due;
}

std::vector<int> TickSchedule::tick(qint64 at) {
  lastTick_ = at;
  due_.clear();  // kept from tick to tick: ticks come many times a second
  for (auto& [id, entry] : entries_) {
    if (entry.due > at) continue;
    due_.emplace_back(entry.due, id);
    entry.due = entry.start + ((at - entry.start) / entry.interval + 1) * entry.interval;
  }
  std::sort(due_.begin(), due_.end());
  std::vector<int> ids;
  ids.reserve(due_.size());
  for (const auto& [time, id] : due_) ids.push_back(id);
  return ids;
}

void runDueTicks(const std::map<int, TimerService::Tick>& ticks, const std::vector<int>& due) {
  for (int id : due) {
    const auto it = ticks.find(id);
    if (it == ticks.end()) continue;
    const TimerService::Tick tick = it->second;  // the tick may stop its own timer
    tick();
  }
}

QtTimerService::QtTimerService() : wakeup_(std::make_unique<QTimer>()) {
  clock_.start();
  wakeup_->setSingleShot(true);
  wakeup_->setTimerType(Qt::PreciseTimer);
  QObject::connect(wakeup_.get(), &QTimer::timeout, [this] { wake(); });
}

QtTimerService::~QtTimerService() = default;

int QtTimerService::start(int intervalMs, Tick tick) {
  const int id = nextId_++;
  ticks_[id] = std::move(tick);
  schedule_.add(id, clock_.elapsed(), intervalMs);
  arm();
  return id;
}

void QtTimerService::stop(int id) {
  ticks_.erase(id);
  schedule_.remove(id);
  arm();
}

void QtTimerService::arm() {
  const std::optional<qint64> next = schedule_.nextTick();
  if (!next) {
    wakeup_->stop();
    return;
  }
  armedFor_ = *next;
  wakeup_->start(int(std::max<qint64>(armedFor_ - clock_.elapsed(), 0)));
}

void QtTimerService::wake() {
  // The wakeup never comes early; a clock read a fraction before it still counts as on time.
  const std::vector<int> due = schedule_.tick(std::max(clock_.elapsed(), armedFor_));
  // Armed before the ticks run: a tick that opens a message box keeps the others going.
  arm();
  runDueTicks(ticks_, due);
}

}  // namespace rt
