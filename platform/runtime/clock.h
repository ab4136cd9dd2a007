#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace rt {

// The time of day and the date, as the programs read them.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime now() const = 0;
  // now() as hh:mm:ss on a 24-hour clock and as mm-dd-yyyy.
  virtual QString timeText() const;
  virtual QString dateText() const;
};

// The time and date texts of one second of the epoch, composed again only when asked for
// another second: every polling timer reads them on every tick, many times a second.
class SecondTexts {
 public:
  struct Texts {
    QString time;
    QString date;
  };
  // The texts of the local time at `epochSecond`.
  const Texts& at(qint64 epochSecond);

 private:
  std::optional<qint64> second_;
  Texts texts_;
};

class SystemClock : public Clock {
 public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
  // The local time's fields change only with the second of the epoch (a time zone's offset
  // changes on a whole second), and that second is read without the time zone's rules.
  QString timeText() const override;
  QString dateText() const override;

 private:
  mutable SecondTexts texts_;
};

// hh:mm:ss on a 24-hour clock.
QString TimeText();
// mm-dd-yyyy, whatever the locale.
QString DateText();

}  // namespace rt
