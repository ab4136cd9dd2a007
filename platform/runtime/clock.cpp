#include "platform/runtime/clock.h"

#include "platform/runtime/services.h"

namespace rt {

namespace {

// Every polling timer reads the time each tick: composed by hand, not through the locale's
// date-format machinery.
void putTwoDigits(QChar* at, int value) {
  at[0] = QChar(u'0' + value / 10);
  at[1] = QChar(u'0' + value % 10);
}

}  // namespace

QString TimeText() {
  const QTime time = clock().now().time();
  QString text(8, u':');
  putTwoDigits(text.data(), time.hour());
  putTwoDigits(text.data() + 3, time.minute());
  putTwoDigits(text.data() + 6, time.second());
  return text;
}

QString DateText() {
  const QDate date = clock().now().date();
  QString text(10, u'-');
  putTwoDigits(text.data(), date.month());
  putTwoDigits(text.data() + 3, date.day());
  putTwoDigits(text.data() + 6, date.year() / 100 % 100);
  putTwoDigits(text.data() + 8, date.year() % 100);
  return text;
}

}  // namespace rt
