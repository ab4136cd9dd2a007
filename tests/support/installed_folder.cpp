#include "tests/support/installed_folder.h"

#include "common/state_files.h"
#include "setup/install_lists.h"

namespace support {

void installDataFolder(TempRoot& root, bool withBrickola) {
  const QByteArray one = "1\r\n";
  root.makeDataFolder();
  for (const QString& name : setup::kFirstFiles) root.put(common::dataFile(name), one);
  root.put(setup::kDriveFile, one);
  for (const QString& name : setup::kLastFiles) root.put(common::dataFile(name), one);
  if (withBrickola) root.put(common::dataFile("brickola.exe"), "brickola");
}

}  // namespace support
