#pragma once

#include <QString>
#include <optional>

namespace rt {

// A service on a heavy library keeps its implementation in a module of its own
// (module_entries.h), so that a program loads that library only at the service's first use.
// The entry named `entry` of the module file `module`, which is loaded at the first call;
// null, with the reason on standard error, when it cannot be loaded.
void* moduleEntry(const char* module, const char* entry);

// What the entry `entry` of `module` hands out (module_entries.h): null when the module cannot
// be loaded.
template <class Entry>
auto fromModule(const char* module, const char* entry) {
  auto* function = reinterpret_cast<Entry*>(moduleEntry(module, entry));
  return function ? function() : nullptr;
}

// Loads modules from `folder` alone for the lifetime of the object.
class ScopedModuleFolder {
 public:
  explicit ScopedModuleFolder(QString folder);
  ~ScopedModuleFolder();
  ScopedModuleFolder(const ScopedModuleFolder&) = delete;
  ScopedModuleFolder& operator=(const ScopedModuleFolder&) = delete;

 private:
  std::optional<QString> previous_;
};

}  // namespace rt
