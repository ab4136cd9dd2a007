#pragma once

#include <QStringList>

namespace setup {

// Written first, by both builds, in this order.
extern const QStringList kFirstFiles;
// The install-drive file, outside the data folder.
extern const QString kDriveFile;
// Written last, by the full build only: five of the first files again, then seven more.
extern const QStringList kLastFiles;

}  // namespace setup
