#pragma once

#include <QString>
#include <initializer_list>

#include "platform/runtime/runtime_error.h"
#include "platform/runtime/variant.h"

namespace doralune {
// The runtime's own box for a failed statement, critical, under the program's title.
void ReportRuntimeError(const rt::RuntimeError& error);

// The critical box for a program or data file that is not there, under its own title.
void ReportMissingFile(const QString& name);

// Which of the switch's values the stored value is, or 0; a text that is no
// number is none of them.
int WhichOf(const rt::Variant& stored, std::initializer_list<int> values);

// Which of the switch's values the state file holds, or 0. A file that cannot
// be read, or holds something that is no number, holds none of them.
int ReadSwitch(const QString& path, std::initializer_list<int> values);

// Writes the state file; a failure is reported and false returned, and the
// resident program goes on.
bool WriteSwitch(const QString& path, const rt::Variant& value);

}  // namespace doralune
