#pragma once

#include <QString>

#include "platform/runtime/registry.h"
#include "platform/runtime/variant.h"

namespace doralune {
// Registry values by key path: a root name, a backslash and the sub-key path,
// such as HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion.
namespace General {

// Splits the key path into its root (0 for none) and its sub-key path. A path
// that does not begin with "HKEY_" or ends with a backslash is refused with a
// message, and nothing is set.
void RegParsePath(QString& keyPath, rt::HKey& root);

// The text of a value; "Error" when the key or the value cannot be read; Empty
// when the path names no root.
rt::Variant RegGetString(const QString& keyPath, const QString& valueName);

// Creates the key and every missing key above it.
void RegCreatePath(const QString& keyPath);

// Stores a text value in an existing key; a missing key stores nothing.
void RegSetString(const QString& keyPath, const QString& valueName, const QString& text);

}  // namespace General

}  // namespace doralune
