#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>

namespace rt {

using HKey = std::uint32_t;

namespace reg {

// Predefined root keys, valid in every call without being opened.
inline constexpr HKey ClassesRoot = 0x80000000;
inline constexpr HKey CurrentUser = 0x80000001;
inline constexpr HKey LocalMachine = 0x80000002;
inline constexpr HKey Users = 0x80000003;
inline constexpr HKey PerformanceData = 0x80000004;
inline constexpr HKey CurrentConfig = 0x80000005;
inline constexpr HKey DynData = 0x80000006;

// Result codes; callers test them against Success only.
inline constexpr long Success = 0;
inline constexpr long FileNotFound = 2;
inline constexpr long AccessDenied = 5;
inline constexpr long InvalidHandle = 6;
inline constexpr long InvalidParameter = 87;
inline constexpr long BadPathname = 161;  // an empty name inside a key path
inline constexpr long MoreData = 234;
inline constexpr long StoreCorrupt = 1015;  // the store file is not ours to overwrite
inline constexpr long StoreIoFailed = 1016;
inline constexpr long KeyDeleted = 1018;  // the key of an open handle has gone from the store

// Value types.
inline constexpr std::uint32_t Sz = 1;
inline constexpr std::uint32_t ExpandSz = 2;
inline constexpr std::uint32_t Binary = 3;
inline constexpr std::uint32_t Dword = 4;

// Access rights of a handle.
inline constexpr std::uint32_t KeyQueryValue = 0x0001;
inline constexpr std::uint32_t KeySetValue = 0x0002;
inline constexpr std::uint32_t KeyCreateSubKey = 0x0004;
inline constexpr std::uint32_t KeyRead = 0x20019;
inline constexpr std::uint32_t KeyWrite = 0x20006;
inline constexpr std::uint32_t KeyAllAccess = 0xF003F;

}  // namespace reg

// The machine's registry, kept in one JSON file that every program of the suite
// shares. Each call reads the file afresh, so it sees what another program wrote
// before it; each change replaces the file atomically. Key and value names are
// case-blind and keep the spelling they were created with.
class Registry {
 public:
  struct Value {
    std::uint32_t type = 0;
    QByteArray data;
  };

  // A missing file is an empty registry; the file appears with the first change.
  explicit Registry(QString storeFile);
  static QString defaultStoreFile(const QString& root);
  const QString& storeFile() const { return storeFile_; }

  // subKey is a backslash-separated path below parent; an empty subKey gives a new
  // handle on parent itself. *result is 0 when the call fails.
  long openKey(HKey parent, const QString& subKey, std::uint32_t access, HKey* result);
  // Creates the key and every missing key above it, or opens it when it exists. The
  // handle has all rights.
  long createKey(HKey parent, const QString& subKey, HKey* result);
  // The value's type into *type and its bytes into *data, any of them null when not
  // wanted. *size holds the caller's buffer size and receives the value's size; data
  // larger than the buffer gives MoreData and leaves *data as it was. A null size
  // means no limit. The empty name is the key's default value.
  long queryValue(HKey key, const QString& name, std::uint32_t* type, QByteArray* data,
                  std::uint32_t* size);
  // Stores the bytes exactly as given: no terminating zero is added or removed.
  long setValue(HKey key, const QString& name, std::uint32_t type, const QByteArray& data);
  // Roots are never closed: closing one, or an unknown handle, gives InvalidHandle.
  long closeKey(HKey key);

  // Seeding and checking by path, creating the keys on the way. A text is stored in
  // the code page with a terminating zero, as installers store their strings.
  long setString(HKey parent, const QString& path, const QString& name, const QString& text);
  long setDword(HKey parent, const QString& path, const QString& name, std::uint32_t number);
  long setBinary(HKey parent, const QString& path, const QString& name, const QByteArray& data);
  std::optional<Value> value(HKey parent, const QString& path, const QString& name);
  bool keyExists(HKey parent, const QString& path);

 private:
  struct Handle {
    QStringList path;  // the root's name first
    std::uint32_t access = 0;
  };

  long resolve(HKey key, Handle* handle) const;
  HKey allocate(Handle handle);
  long setAndClose(HKey parent, const QString& path, const QString& name, std::uint32_t type,
                   const QByteArray& data);

  QString storeFile_;
  std::map<HKey, Handle> handles_;
};

}  // namespace rt
