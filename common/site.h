#pragma once

#include <QString>

// The product's places on the net and the mail relay: settings of the suite, one value each
// for every program, read from the optional site.json in the root folder.
namespace common::site {

struct Settings {
  QString webHost = QStringLiteral("www.doralune.example");
  QString supportHost = QStringLiteral("support.doralune.example");
  QString onlineHost = QStringLiteral("online.doralune.example");
  QString supportMailbox = QStringLiteral("support@doralune.example");
  QString mailRelay = QStringLiteral("localhost:25");
  QString mailSender = QStringLiteral("faq@doralune.example");
  QString downloaderUrl = QStringLiteral("http://download.doralune.example/files/doralune.zip");
};

// The settings in the file at path: a missing file or key keeps the default, and a value
// that is not what its key needs, or a file that cannot be read, is refused with one line
// on standard error.
Settings load(const QString& path);
// The settings of the current root folder, read once for it.
const Settings& current();

QString webHost();
QString supportHost();
QString onlineHost();
QString supportMailbox();
QString mailRelay();
QString mailSender();
QString downloaderUrl();

// The product's site on its web host; the product pages lie under it.
QString productSite();
// The support site: "http://" and the support host, no path.
QString supportSite();
// The page shown while a dial-up connection is up.
QString onlinePage();

}  // namespace common::site
