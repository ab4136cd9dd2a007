#pragma once

#include <QString>

#include "platform/runtime/registry.h"

namespace common {
// The about boxes' system-information button, shared by every program that has one.

// Reads the value `SubKeyRef` of the key `Keyname` under `KeyRoot` into `KeyVal`: a text
// value as its text, a 4-byte number as a number text. True when the value was read; on a
// failed open or query `KeyVal` is "" and the result false.
bool GetKeyValue(rt::HKey KeyRoot, const QString& Keyname, const QString& SubKeyRef,
                 QString& KeyVal);

// Starts the system-information tool where the registry says it is, or says that it is
// unavailable.
void StartSysInfo();

}  // namespace common
