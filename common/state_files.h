#pragma once

#include <QString>

#include "common/file_catalogue.h"
#include "platform/runtime/variant.h"

namespace common {
// State files: one value a file, in the runtime's write form, windows-1255, CR LF. All three go
// through the channel statements of rt::files().

// True when `fname` can be opened for reading (whatever it holds, a zero-length file
// too); false for a missing file, a folder, an empty or invalid path. Never fails.
bool FileExists(const QString& fname);

// The data folder's file of that name: C:\doralune\<spelling>.
QString dataFile(DataFileName file);

// Replaces the file with one value in the write form. An ASCII double quote inside a
// text is stored as the Hebrew gershayim U+05F4 (byte 0xD8), so the text is not cut
// there when read back and the file keeps its form for every reader; a character
// windows-1255 cannot hold is stored as "?". A failure (missing folder: 76; no access: 75) is
// raised after the file number has been closed again.
void WriteStateValue(const QString& path, const rt::Variant& value);

// The first field of the file in the read form. A missing file (53), a missing
// folder (76) or a file without any character (62) is raised to the caller, whose
// error handling decides; the file number is closed again in every case.
rt::Variant ReadStateValue(const QString& path);

// A command line, whose double quotes group its words: stored as a text with its quotes
// unchanged, and read back whole, up to the last double quote of the file, so that it
// names the same program and arguments after a restart. A file that holds no quoted text
// reads as ReadStateValue reads it; failures as there.
void WriteCommandLine(const QString& path, const QString& commandLine);
rt::Variant ReadCommandLine(const QString& path);

}  // namespace common
