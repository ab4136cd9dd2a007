#include "tests/support/installed_folder.h"

#include "common/state_files.h"
#include "setup/install_lists.h"

namespace support {

void installDataFolder(TempRoot& root, bool withBrickola) {
  const QByteArray one = "1\r\n";
  root.makeDataFolder();
  for (common::DataFileName file : setup::kFirstFiles) root.put(common::dataFile(file), one);
  root.put(common::files::kInstallDrive, one);
  for (common::DataFileName file : setup::kLastFiles) root.put(common::dataFile(file), one);
  if (withBrickola) root.put("C:\\doralune\\brickola.exe", "brickola");
}

}  // namespace support
