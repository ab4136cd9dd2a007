#pragma once

#include <QString>

#include "main/doralune_program.h"

namespace doralune {
// The diskette update: asks for the diskette with the caller's prompt; on OK
// starts its script and ends the program.
void StartUpdate(Doralune& app, const QString& prompt);

// Starts an update script hidden, with no arguments, and ends the program so
// that the script can replace its files. A script that is missing or will not
// start is reported, and the program stays.
void RunUpdateScript(Doralune& app, const QString& script);

// The same for the CD's script on the installation drive. A drive that is not
// one letter names no script that could exist.
void RunCdUpdateScript(Doralune& app, const rt::Variant& installDrive);

}  // namespace doralune
