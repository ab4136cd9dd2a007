#pragma once

#include <QElapsedTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTimer;

namespace rt {

// Periodic ticks for timer controls.
class TimerService {
 public:
  using Tick = std::function<void()>;
  virtual ~TimerService() = default;
  // Starts a periodic tick; the first comes one interval from now.
  virtual int start(int intervalMs, Tick tick) = 0;
  virtual void stop(int id) = 0;
};

// The one system tick that drives every timer, real or virtual. Each timer is due at
// start + k x interval; a tick fires every timer due by then, in order of due time, and
// ticks come at most once a system tick apart, so short timers share one wakeup and
// long ones wake the program only when due.
class TickSchedule {
 public:
  static constexpr qint64 kSystemTickMs = 55;

  void add(int id, qint64 now, qint64 intervalMs);
  void remove(int id);
  // When the next tick comes, if any timer runs.
  std::optional<qint64> nextTick() const;
  // The timers the tick at `at` fires, in firing order. A timer that missed several due
  // times fires once and goes on at its next due time after the tick.
  std::vector<int> tick(qint64 at);

 private:
  struct Entry {
    qint64 start;
    qint64 interval;
    qint64 due;
  };
  std::map<int, Entry> entries_;
  std::optional<qint64> lastTick_;
  std::vector<std::pair<qint64, int>> due_;  // due time and id, of the tick being taken
};

// Runs the ticks of the timers `due` names, in that order. A tick may stop its own timer
// or another; one stopped by an earlier tick of the same round is skipped.
void runDueTicks(const std::map<int, TimerService::Tick>& ticks, const std::vector<int>& due);

class QtTimerService : public TimerService {
 public:
  QtTimerService();
  ~QtTimerService() override;
  int start(int intervalMs, Tick tick) override;
  void stop(int id) override;

 private:
  void arm();
  void wake();

  QElapsedTimer clock_;
  std::unique_ptr<QTimer> wakeup_;
  qint64 armedFor_ = 0;
  TickSchedule schedule_;
  std::map<int, Tick> ticks_;
  int nextId_ = 1;
};

}  // namespace rt
