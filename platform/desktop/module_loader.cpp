#include "platform/desktop/module_loader.h"

#include <dlfcn.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <optional>
#include <utility>

namespace rt {
namespace {

// The folder modules are loaded from when a test chose one.
std::optional<QString>& chosenFolder() {
  static std::optional<QString> folder;
  return folder;
}

// Beside the running program when the module is there, as scripts/run places it beside the
// programs' copies in the data folder; else the build's own module folder.
QString folderOf(const QString& module) {
  if (chosenFolder()) return *chosenFolder();
  const QString own = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path();
  if (QFileInfo::exists(own + u'/' + module)) return own;
  return QStringLiteral(DORALUNE_MODULE_FOLDER);
}

void* reportedFailure() {
  std::fprintf(stderr, "%s\n", dlerror());
  return nullptr;
}

}  // namespace

void* moduleEntry(const char* module, const char* entry) {
  const QString name = QLatin1String(module);
  const QByteArray path = QFile::encodeName(folderOf(name) + u'/' + name);
  // Never closed: what it handed out lives as long as the program.
  void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return reportedFailure();
  void* function = dlsym(handle, entry);
  return function ? function : reportedFailure();
}

ScopedModuleFolder::ScopedModuleFolder(QString folder)
    : previous_(std::exchange(chosenFolder(), std::move(folder))) {}

ScopedModuleFolder::~ScopedModuleFolder() {
  chosenFolder() = std::move(previous_);
}

}  // namespace rt
