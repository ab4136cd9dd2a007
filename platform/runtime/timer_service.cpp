#include "platform/runtime/timer_service.h"

#include <QTimer>

namespace rt {

QtTimerService::QtTimerService() = default;

QtTimerService::~QtTimerService() {
  for (QTimer* timer : timers_) delete timer;
}

int QtTimerService::start(int intervalMs, Tick tick) {
  int id = nextId_++;
  auto* timer = new QTimer;
  timer->setTimerType(Qt::CoarseTimer);
  timer->setInterval(intervalMs);
  QObject::connect(timer, &QTimer::timeout, std::move(tick));
  timers_.insert(id, timer);
  timer->start();
  return id;
}

void QtTimerService::stop(int id) {
  // The tick that stops its own timer is still running: delete later.
  if (QTimer* timer = timers_.take(id)) {
    timer->stop();
    timer->deleteLater();
  }
}

}  // namespace rt
