#include "installed_folder.h"

#include <QStringList>

namespace {

// The order in which the installer writes them; the second list rewrites five of
// the first.
const QStringList kFirstFiles = {
    "age",     "days",  "a",         "clock",       "install1", "d",        "ext.ini",
    "exd.ini", "f",     "email",     "datew",       "last",     "exit.sys", "first",
    "min",     "onoff", "hours",     "timew",       "t",        "soundw",   "y",
    "tisw",    "sec",   "mesof.dll", "mesdate.dll", "mes.dll",  "mestime",  "mesdate"};
const QStringList kLastFiles = {"mes.dll",     "mesof.dll", "mesdate",  "mestime",
                                "mesdate.dll", "start.ini", "programd", "pr",
                                "programt",    "rtl.inf",   "worker",   "tip.sys"};
const QByteArray kOne = "1\r\n";

}  // namespace

void installDataFolder(TempRoot& root, bool withBrickola) {
  root.makeDataFolder();
  for (const QString& name : kFirstFiles) root.put("C:\\doralune\\" + name, kOne);
  root.put("C:\\drive.sys", kOne);
  for (const QString& name : kLastFiles) root.put("C:\\doralune\\" + name, kOne);
  if (withBrickola) root.put("C:\\doralune\\brickola.exe", "brickola");
}
