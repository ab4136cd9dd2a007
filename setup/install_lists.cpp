#include "setup/install_lists.h"

namespace setup {

const QStringList kFirstFiles = {
    "age",     "days",  "a",         "clock",       "install1", "d",        "ext.ini",
    "exd.ini", "f",     "email",     "datew",       "last",     "exit.sys", "first",
    "min",     "onoff", "hours",     "timew",       "t",        "soundw",   "y",
    "tisw",    "sec",   "mesof.dll", "mesdate.dll", "mes.dll",  "mestime",  "mesdate"};

const QString kDriveFile = QStringLiteral("C:\\drive.sys");

const QStringList kLastFiles = {"mes.dll",     "mesof.dll", "mesdate",  "mestime",
                                "mesdate.dll", "start.ini", "programd", "pr",
                                "programt",    "rtl.inf",   "worker",   "tip.sys"};

}  // namespace setup
