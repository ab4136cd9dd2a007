#include "platform/desktop/module_loader.h"

#include <dlfcn.h>

#include <QFile>
#include <cstdio>
#include <utility>

namespace rt {
namespace {

// The build's module folder: the programs placed into the data folder load from it too.
QString& moduleFolder() {
  static QString folder = QStringLiteral(DORALUNE_MODULE_FOLDER);
  return folder;
}

void* reportedFailure() {
  std::fprintf(stderr, "%s\n", dlerror());
  return nullptr;
}

}  // namespace

void* moduleEntry(const char* module, const char* entry) {
  const QByteArray path = QFile::encodeName(moduleFolder() + u'/' + QLatin1String(module));
  // Never closed: what it handed out lives as long as the program.
  void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return reportedFailure();
  void* function = dlsym(handle, entry);
  return function ? function : reportedFailure();
}

ScopedModuleFolder::ScopedModuleFolder(QString folder)
    : previous_(std::exchange(moduleFolder(), std::move(folder))) {}

ScopedModuleFolder::~ScopedModuleFolder() {
  moduleFolder() = std::move(previous_);
}

}  // namespace rt
