#pragma once

#include <QHash>
#include <functional>
#include <memory>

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

class QtTimerService : public TimerService {
 public:
  QtTimerService();
  ~QtTimerService() override;
  int start(int intervalMs, Tick tick) override;
  void stop(int id) override;

 private:
  QHash<int, QTimer*> timers_;
  int nextId_ = 1;
};

}  // namespace rt
