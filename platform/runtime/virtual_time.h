#pragma once

#include <QDateTime>
#include <map>

#include "platform/runtime/clock.h"
#include "platform/runtime/timer_service.h"

namespace rt {

// A clock and timers that move only when told to: tests and benchmarks drive
// the programs through hours of use without waiting.
class VirtualTime : public Clock, public TimerService {
 public:
  explicit VirtualTime(QDateTime start = QDateTime(QDate(2026, 12, 27), QTime(9, 0, 0)));

  QDateTime now() const override;
  int start(int intervalMs, Tick tick) override;
  void stop(int id) override;

  // Moves time forward tick by tick, as the real timer service does.
  // Ticks may start and stop timers, and may advance time themselves.
  void advance(qint64 ms);
  // Sets the time of day and date without firing anything.
  void setNow(const QDateTime& now);
  int runningTimers() const { return int(ticks_.size()); }

 private:
  QDateTime base_;
  qint64 elapsed_ = 0;
  TickSchedule schedule_;
  std::map<int, Tick> ticks_;
  int nextId_ = 1;
};

}  // namespace rt
