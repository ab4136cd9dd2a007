#include "main/shell/registry_paths.h"

#include "platform/forms/prompter.h"
#include "platform/runtime/cp1255.h"
#include "platform/runtime/services.h"

namespace doralune {
namespace General {

namespace {

rt::HKey RegRootFromName(const QString& name) {
  static const std::pair<const char*, rt::HKey> kRoots[] = {
      {"HKEY_CLASSES_ROOT", rt::reg::ClassesRoot},
      {"HKEY_CURRENT_USER", rt::reg::CurrentUser},
      {"HKEY_LOCAL_MACHINE", rt::reg::LocalMachine},
      {"HKEY_USERS", rt::reg::Users},
      {"HKEY_PERFORMANCE_DATA", rt::reg::PerformanceData},
      {"HKEY_CURRENT_CONFIG", rt::reg::CurrentConfig},
      {"HKEY_DYN_DATA", rt::reg::DynData},
  };
  for (const auto& [rootName, handle] : kRoots)
    if (name == QLatin1String(rootName)) return handle;
  return 0;
}

// The value's bytes up to the first zero, leading spaces removed.
QString storedText(const QByteArray& data) {
  qsizetype end = data.indexOf('\0');
  QString text = rt::decodeCp1255(end < 0 ? data : data.left(end));
  qsizetype start = 0;
  while (start < text.size() && text[start] == u' ') ++start;
  return text.mid(start);
}

}  // namespace

void RegParsePath(QString& keyPath, rt::HKey& root) {
  qsizetype backslash = keyPath.indexOf(u'\\');
  if (!keyPath.startsWith(QLatin1String("HKEY_")) || keyPath.endsWith(u'\\')) {
    rt::MsgBox(QStringLiteral("Incorrect Format:\n\n") + keyPath);
    return;
  }
  if (backslash < 0) {
    root = RegRootFromName(keyPath);
    keyPath.clear();
    return;
  }
  root = RegRootFromName(keyPath.left(backslash));
  keyPath = keyPath.mid(backslash + 1);
}

rt::Variant RegGetString(const QString& keyPath, const QString& valueName) {
  QString subKey = keyPath;
  rt::HKey root = 0;
  RegParsePath(subKey, root);
  if (root == 0) return {};
  rt::Registry& registry = rt::registry();
  rt::HKey key = 0;
  if (registry.openKey(root, subKey, rt::reg::KeyRead, &key) != rt::reg::Success)
    return QStringLiteral("Error");
  std::uint32_t type = 0;
  std::uint32_t size = 255;
  QByteArray data;
  long result = registry.queryValue(key, valueName, &type, &data, &size);
  registry.closeKey(key);
  if (result != rt::reg::Success) return QStringLiteral("Error");
  return storedText(data);
}

void RegCreatePath(const QString& keyPath) {
  QString subKey = keyPath;
  rt::HKey root = 0;
  RegParsePath(subKey, root);
  if (root == 0) return;
  rt::HKey key = 0;
  if (rt::registry().createKey(root, subKey, &key) == rt::reg::Success)
    rt::registry().closeKey(key);
}

void RegSetString(const QString& keyPath, const QString& valueName, const QString& text) {
  QString subKey = keyPath;
  rt::HKey root = 0;
  RegParsePath(subKey, root);
  if (root == 0) return;
  rt::Registry& registry = rt::registry();
  rt::HKey key = 0;
  if (registry.openKey(root, subKey, rt::reg::KeyWrite, &key) != rt::reg::Success) return;
  registry.setValue(key, valueName, rt::reg::Sz, rt::encodeCp1255(text));
  registry.closeKey(key);
}

}  // namespace General

}  // namespace doralune
