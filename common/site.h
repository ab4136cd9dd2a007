#pragma once

#include <QString>

// The product's places on the net. The hosts and the mailbox are settings of the
// suite, one value each for every program.
namespace site {

QString webHost();
QString supportHost();
QString onlineHost();
QString supportMailbox();

// The product's site on its web host; the product pages lie under it.
QString productSite();
// The support site: "http://" and the support host, no path.
QString supportSite();
// The page shown while a dial-up connection is up.
QString onlinePage();

}  // namespace site
