#pragma once

#include <QDateTime>
#include <QString>

namespace rt {

// The time of day and the date, as the programs read them.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
 public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// hh:mm:ss on a 24-hour clock.
QString TimeText();
// mm-dd-yyyy, whatever the locale.
QString DateText();

}  // namespace rt
