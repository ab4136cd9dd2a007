#include "platform/clock.h"

#include <QLocale>

#include "platform/services.h"

namespace rt {

QString TimeText() {
  return clock().now().time().toString(QStringLiteral("HH:mm:ss"));
}

QString DateText() {
  return clock().now().date().toString(QStringLiteral("MM-dd-yyyy"));
}

QString ShortDateText() {
  return QLocale().toString(clock().now().date(), QLocale::ShortFormat);
}

double SecondsSinceMidnight() {
  return clock().now().time().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace rt
