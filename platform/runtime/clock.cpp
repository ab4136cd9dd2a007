#include "platform/runtime/clock.h"

#include "platform/runtime/services.h"

namespace rt {

QString TimeText() {
  return clock().now().time().toString(QStringLiteral("HH:mm:ss"));
}

QString DateText() {
  return clock().now().date().toString(QStringLiteral("MM-dd-yyyy"));
}

}  // namespace rt
