#include "platform/runtime/clock.h"

#include "platform/runtime/services.h"

namespace rt {

namespace {

// Composed by hand, not through the locale's date-format machinery.
void putTwoDigits(QChar* at, int value) {
  at[0] = QChar(u'0' + value / 10);
  at[1] = QChar(u'0' + value % 10);
}

QString timeTextOf(const QTime& time) {
  QString text(8, u':');
  putTwoDigits(text.data(), time.hour());
  putTwoDigits(text.data() + 3, time.minute());
  putTwoDigits(text.data() + 6, time.second());
  return text;
}

QString dateTextOf(const QDate& date) {
  QString text(10, u'-');
  putTwoDigits(text.data(), date.month());
  putTwoDigits(text.data() + 3, date.day());
  putTwoDigits(text.data() + 6, date.year() / 100 % 100);
  putTwoDigits(text.data() + 8, date.year() % 100);
  return text;
}

}  // namespace

QString Clock::timeText() const {
  return timeTextOf(now().time());
}

QString Clock::dateText() const {
  return dateTextOf(now().date());
}

const SecondTexts::Texts& SecondTexts::at(qint64 epochSecond) {
  if (second_ != epochSecond) {
    const QDateTime local = QDateTime::fromSecsSinceEpoch(epochSecond);
    texts_ = {timeTextOf(local.time()), dateTextOf(local.date())};
    second_ = epochSecond;
  }
  return texts_;
}

QString SystemClock::timeText() const {
  return texts_.at(QDateTime::currentSecsSinceEpoch()).time;
}

QString SystemClock::dateText() const {
  return texts_.at(QDateTime::currentSecsSinceEpoch()).date;
}

QString TimeText() {
  return clock().timeText();
}

QString DateText() {
  return clock().dateText();
}

}  // namespace rt
