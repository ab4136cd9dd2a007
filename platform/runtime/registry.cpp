#include "platform/runtime/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QtEndian>
#include <array>
#include <vector>

#include "platform/runtime/cp1255.h"
#include "platform/runtime/filesystem.h"

namespace rt {

namespace {

// Indexed by the root's handle less ClassesRoot; these names head the store file.
const std::array<QString, 7> kRootNames = {
    QStringLiteral("HKEY_CLASSES_ROOT"),     QStringLiteral("HKEY_CURRENT_USER"),
    QStringLiteral("HKEY_LOCAL_MACHINE"),    QStringLiteral("HKEY_USERS"),
    QStringLiteral("HKEY_PERFORMANCE_DATA"), QStringLiteral("HKEY_CURRENT_CONFIG"),
    QStringLiteral("HKEY_DYN_DATA"),
};

// Every Windows machine has the key of the programs started at logon.
const QStringList kLogonRunPath = {QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("SOFTWARE"),
                                   QStringLiteral("Microsoft"),          QStringLiteral("Windows"),
                                   QStringLiteral("CurrentVersion"),     QStringLiteral("Run")};

std::optional<QString> rootName(HKey key) {
  if (key < reg::ClassesRoot || key - reg::ClassesRoot >= kRootNames.size()) return std::nullopt;
  return kRootNames[key - reg::ClassesRoot];
}

struct StoredValue {
  QString name;
  std::uint32_t type = 0;
  QByteArray data;
};

struct StoredKey {
  QString name;
  std::vector<StoredValue> values;
  std::vector<StoredKey> subKeys;
};

bool sameName(const QString& a, const QString& b) {
  return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

StoredKey* findChild(StoredKey& key, const QString& name) {
  for (StoredKey& child : key.subKeys)
    if (sameName(child.name, name)) return &child;
  return nullptr;
}

StoredKey* findKey(StoredKey& top, const QStringList& path) {
  StoredKey* key = &top;
  for (const QString& name : path)
    if (!(key = findChild(*key, name))) return nullptr;
  return key;
}

StoredValue* findValue(StoredKey& key, const QString& name) {
  for (StoredValue& value : key.values)
    if (sameName(value.name, name)) return &value;
  return nullptr;
}

long appendSubKey(QStringList* path, const QString& subKey) {
  if (subKey.isEmpty()) return reg::Success;
  const QStringList names = subKey.split(QLatin1Char('\\'));
  if (names.contains(QString())) return reg::BadPathname;
  *path += names;
  return reg::Success;
}

// On disk a key is {"keys": {name: key...}, "values": {name: value...}}, empty parts
// left out. Text values that the code page carries exactly are kept as text, so the
// file can be read and edited by hand; anything else as hex bytes.
bool storedAsText(const StoredValue& value) {
  return (value.type == reg::Sz || value.type == reg::ExpandSz) &&
         encodeCp1255(decodeCp1255(value.data)) == value.data;
}

QJsonObject valueToJson(const StoredValue& value) {
  QJsonObject object{{QStringLiteral("type"), qint64(value.type)}};
  if (storedAsText(value))
    object.insert(QStringLiteral("text"), decodeCp1255(value.data));
  else
    object.insert(QStringLiteral("hex"), QString::fromLatin1(value.data.toHex(' ')));
  return object;
}

QJsonObject keyToJson(const StoredKey& key);

QJsonObject subKeysToJson(const StoredKey& key) {
  QJsonObject object;
  for (const StoredKey& child : key.subKeys) object.insert(child.name, keyToJson(child));
  return object;
}

QJsonObject keyToJson(const StoredKey& key) {
  QJsonObject object;
  if (!key.subKeys.empty()) object.insert(QStringLiteral("keys"), subKeysToJson(key));
  if (key.values.empty()) return object;
  QJsonObject values;
  for (const StoredValue& value : key.values) values.insert(value.name, valueToJson(value));
  object.insert(QStringLiteral("values"), values);
  return object;
}

bool parseValue(const QJsonValue& json, StoredValue* value) {
  if (!json.isObject()) return false;
  const QJsonObject object = json.toObject();
  const qint64 type = object.value(QStringLiteral("type")).toInteger(-1);
  if (type < 0 || type > qint64(UINT32_MAX)) return false;
  value->type = std::uint32_t(type);
  const QJsonValue text = object.value(QStringLiteral("text"));
  const QJsonValue hex = object.value(QStringLiteral("hex"));
  if (text.isString())
    value->data = encodeCp1255(text.toString());
  else if (hex.isString())
    value->data = QByteArray::fromHex(hex.toString().toLatin1());
  else
    return false;
  return true;
}

bool parseKey(const QJsonObject& object, StoredKey* key);

bool parseSubKeys(const QJsonObject& object, StoredKey* key) {
  for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
    StoredKey child{it.key(), {}, {}};
    if (!it.value().isObject() || !parseKey(it.value().toObject(), &child)) return false;
    key->subKeys.push_back(std::move(child));
  }
  return true;
}

bool parseKey(const QJsonObject& object, StoredKey* key) {
  const QJsonValue keys = object.value(QStringLiteral("keys"));
  const QJsonValue values = object.value(QStringLiteral("values"));
  if (!(keys.isUndefined() || keys.isObject()) || !(values.isUndefined() || values.isObject()))
    return false;
  if (!parseSubKeys(keys.toObject(), key)) return false;
  const QJsonObject valueObjects = values.toObject();
  for (auto it = valueObjects.constBegin(); it != valueObjects.constEnd(); ++it) {
    StoredValue value{it.key(), 0, {}};
    if (!parseValue(it.value(), &value)) return false;
    key->values.push_back(std::move(value));
  }
  return true;
}

// The file's top level maps root names to keys; every root exists, stored or not.
long loadStore(const QString& path, StoredKey* top) {
  QFile file(path);
  if (openRegularFile(file, QIODevice::ReadOnly)) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        !parseSubKeys(document.object(), top))
      return reg::StoreCorrupt;
  } else if (file.exists()) {
    return reg::StoreIoFailed;
  }
  for (const QString& name : kRootNames)
    if (!findChild(*top, name)) top->subKeys.push_back({name, {}, {}});
  StoredKey* key = top;
  for (const QString& name : kLogonRunPath) {
    StoredKey* child = findChild(*key, name);
    if (!child) {
      key->subKeys.push_back({name, {}, {}});
      child = &key->subKeys.back();
    }
    key = child;
  }
  return reg::Success;
}

// The logon key is there whether stored or not; stored only once it holds something.
void dropEmptyLogonRunPath(StoredKey& key, qsizetype depth = 0) {
  if (depth == kLogonRunPath.size()) return;
  StoredKey* child = findChild(key, kLogonRunPath[depth]);
  if (!child) return;
  dropEmptyLogonRunPath(*child, depth + 1);
  if (child->values.empty() && child->subKeys.empty())
    std::erase_if(key.subKeys, [child](const StoredKey& k) { return &k == child; });
}

long saveStore(const QString& path, StoredKey top) {
  dropEmptyLogonRunPath(top);
  QJsonObject roots;
  for (const StoredKey& root : top.subKeys) {
    const QJsonObject object = keyToJson(root);
    if (!object.isEmpty()) roots.insert(root.name, object);
  }
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return reg::StoreIoFailed;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return reg::StoreIoFailed;
  file.write(QJsonDocument(roots).toJson(QJsonDocument::Indented));
  return file.commit() ? reg::Success : reg::StoreIoFailed;
}

}  // namespace

Registry::Registry(QString storeFile) : storeFile_(std::move(storeFile)) {}

QString Registry::defaultStoreFile(const QString& root) {
  return QDir(root).filePath(QStringLiteral("registry.json"));
}

long Registry::resolve(HKey key, Handle* handle) const {
  if (const std::optional<QString> root = rootName(key)) {
    *handle = {{*root}, reg::KeyAllAccess};
    return reg::Success;
  }
  const auto it = handles_.find(key);
  if (it == handles_.end()) return reg::InvalidHandle;
  *handle = it->second;
  return reg::Success;
}

HKey Registry::allocate(Handle handle) {
  HKey key = 1;
  while (handles_.contains(key)) ++key;
  handles_.emplace(key, std::move(handle));
  return key;
}

long Registry::openKey(HKey parent, const QString& subKey, std::uint32_t access, HKey* result) {
  if (!result) return reg::InvalidParameter;
  *result = 0;
  Handle base;
  if (long code = resolve(parent, &base)) return code;
  QStringList path = base.path;
  if (long code = appendSubKey(&path, subKey)) return code;
  StoredKey top;
  if (long code = loadStore(storeFile_, &top)) return code;
  if (!findKey(top, base.path)) return reg::KeyDeleted;
  if (!findKey(top, path)) return reg::FileNotFound;
  *result = allocate({path, access});
  return reg::Success;
}

long Registry::createKey(HKey parent, const QString& subKey, HKey* result) {
  if (!result) return reg::InvalidParameter;
  *result = 0;
  Handle base;
  if (long code = resolve(parent, &base)) return code;
  if (!(base.access & reg::KeyCreateSubKey)) return reg::AccessDenied;
  QStringList path = base.path;
  if (long code = appendSubKey(&path, subKey)) return code;
  StoredKey top;
  if (long code = loadStore(storeFile_, &top)) return code;
  StoredKey* key = findKey(top, base.path);
  if (!key) return reg::KeyDeleted;
  bool created = false;
  for (const QString& name : path.mid(base.path.size())) {
    StoredKey* child = findChild(*key, name);
    if (!child) {
      key->subKeys.push_back({name, {}, {}});
      child = &key->subKeys.back();
      created = true;
    }
    key = child;
  }
  if (created)
    if (long code = saveStore(storeFile_, top)) return code;
  *result = allocate({path, reg::KeyAllAccess});
  return reg::Success;
}

long Registry::queryValue(HKey key, const QString& name, std::uint32_t* type, QByteArray* data,
                          std::uint32_t* size) {
  Handle handle;
  if (long code = resolve(key, &handle)) return code;
  if (!(handle.access & reg::KeyQueryValue)) return reg::AccessDenied;
  StoredKey top;
  if (long code = loadStore(storeFile_, &top)) return code;
  StoredKey* stored = findKey(top, handle.path);
  if (!stored) return reg::KeyDeleted;
  const StoredValue* value = findValue(*stored, name);
  if (!value) return reg::FileNotFound;
  const auto length = std::uint32_t(value->data.size());
  if (type) *type = value->type;
  const bool fits = !size || length <= *size;
  if (size) *size = length;
  if (!data) return reg::Success;
  if (!fits) return reg::MoreData;
  *data = value->data;
  return reg::Success;
}

long Registry::setValue(HKey key, const QString& name, std::uint32_t type, const QByteArray& data) {
  Handle handle;
  if (long code = resolve(key, &handle)) return code;
  if (!(handle.access & reg::KeySetValue)) return reg::AccessDenied;
  StoredKey top;
  if (long code = loadStore(storeFile_, &top)) return code;
  StoredKey* stored = findKey(top, handle.path);
  if (!stored) return reg::KeyDeleted;
  if (StoredValue* value = findValue(*stored, name)) {
    value->type = type;
    value->data = data;
  } else {
    stored->values.push_back({name, type, data});
  }
  return saveStore(storeFile_, top);
}

long Registry::closeKey(HKey key) {
  return handles_.erase(key) ? reg::Success : reg::InvalidHandle;
}

long Registry::setAndClose(HKey parent, const QString& path, const QString& name,
                           std::uint32_t type, const QByteArray& data) {
  HKey key = 0;
  if (long code = createKey(parent, path, &key)) return code;
  const long code = setValue(key, name, type, data);
  closeKey(key);
  return code;
}

long Registry::setString(HKey parent, const QString& path, const QString& name,
                         const QString& text) {
  return setAndClose(parent, path, name, reg::Sz, encodeCp1255(text).append('\0'));
}

long Registry::setDword(HKey parent, const QString& path, const QString& name,
                        std::uint32_t number) {
  QByteArray data(sizeof number, '\0');
  qToLittleEndian(number, data.data());
  return setAndClose(parent, path, name, reg::Dword, data);
}

long Registry::setBinary(HKey parent, const QString& path, const QString& name,
                         const QByteArray& data) {
  return setAndClose(parent, path, name, reg::Binary, data);
}

std::optional<Registry::Value> Registry::value(HKey parent, const QString& path,
                                               const QString& name) {
  HKey key = 0;
  if (openKey(parent, path, reg::KeyRead, &key)) return std::nullopt;
  Value value;
  const long code = queryValue(key, name, &value.type, &value.data, nullptr);
  closeKey(key);
  if (code) return std::nullopt;
  return value;
}

bool Registry::keyExists(HKey parent, const QString& path) {
  HKey key = 0;
  if (openKey(parent, path, reg::KeyRead, &key)) return false;
  closeKey(key);
  return true;
}

}  // namespace rt
