#include "installed_folder.h"

#include "setup/install_lists.h"

void installDataFolder(TempRoot& root, bool withBrickola) {
  const QByteArray one = "1\r\n";
  root.makeDataFolder();
  for (const QString& name : setup::kFirstFiles) root.put(setup::dataFile(name), one);
  root.put(setup::kDriveFile, one);
  for (const QString& name : setup::kLastFiles) root.put(setup::dataFile(name), one);
  if (withBrickola) root.put(setup::dataFile("brickola.exe"), "brickola");
}
