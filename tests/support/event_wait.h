#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

namespace support {

// Lets events in until `done` holds, failing after `limitMs`. `done` is asked after every pass
// of the event loop, so at most one arrival lies between two looks, however fast a peer sends.
inline void waitUntil(const std::function<bool()>& done, int limitMs, const char* failure) {
  const QDeadlineTimer deadline(limitMs);
  QTimer wake;  // ends a wait in which nothing arrives
  wake.start(50);
  while (!done()) {
    ASSERT_FALSE(deadline.hasExpired()) << failure;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

}  // namespace support
