#include "common/site.h"

namespace site {

QString webHost() {
  return QStringLiteral("www.doralune.example");
}
QString supportHost() {
  return QStringLiteral("support.doralune.example");
}
QString onlineHost() {
  return QStringLiteral("online.doralune.example");
}
QString supportMailbox() {
  return QStringLiteral("support@doralune.example");
}

QString productSite() {
  return QStringLiteral("http://") + webHost() + QStringLiteral("/doralune");
}
QString supportSite() {
  return QStringLiteral("http://") + supportHost();
}
QString onlinePage() {
  return QStringLiteral("http://") + onlineHost() + QStringLiteral("/~doralune/1.html");
}

}  // namespace site
