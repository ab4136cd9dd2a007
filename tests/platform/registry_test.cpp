#include "platform/runtime/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>

#include "platform/runtime/cp1255.h"

namespace rt {
namespace {

const QString kRemoteAccess = QStringLiteral("System\\CurrentControlSet\\Services\\RemoteAccess");

class RegistryTest : public ::testing::Test {
 protected:
  QString storeFile() const { return Registry::defaultStoreFile(dir_.path()); }

  QByteArray fileBytes() const {
    QFile file(storeFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  void writeFile(const QByteArray& bytes) const {
    QFile file(storeFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // The JSON object of a key in the file: the root's name, then the key names.
  QJsonObject storedKey(const QStringList& path) const {
    QJsonObject key = QJsonDocument::fromJson(fileBytes()).object().value(path.first()).toObject();
    for (const QString& name : path.mid(1))
      key = key.value(QStringLiteral("keys")).toObject().value(name).toObject();
    return key;
  }

  QTemporaryDir dir_;
  Registry registry_{storeFile()};
};

TEST_F(RegistryTest, NamesAreCaseBlindAndKeepTheSpellingTheyWereCreatedWith) {
  ASSERT_EQ(registry_.setString(reg::LocalMachine, "Doralune", "Win98Erorr", "1"), reg::Success);

  HKey key = 0;
  ASSERT_EQ(registry_.openKey(reg::LocalMachine, "doralune", reg::KeyWrite, &key), reg::Success);
  ASSERT_EQ(registry_.setValue(key, "win98Erorr", reg::Sz, "2"), reg::Success);
  registry_.closeKey(key);

  EXPECT_EQ(registry_.value(reg::LocalMachine, "DORALUNE", "WIN98ERORR")->data, "2");
  EXPECT_EQ(storedKey({"HKEY_LOCAL_MACHINE"})["keys"].toObject().keys(), QStringList{"Doralune"});
  const QJsonObject values = storedKey({"HKEY_LOCAL_MACHINE", "Doralune"})["values"].toObject();
  EXPECT_EQ(values.keys(), QStringList{"Win98Erorr"});
  EXPECT_EQ(values["Win98Erorr"].toObject()["text"].toString(), "2");
}

TEST_F(RegistryTest, RootsAreSeparateKeys) {
  ASSERT_EQ(registry_.setString(reg::CurrentUser, "Doralune", "v", "x"), reg::Success);
  EXPECT_TRUE(registry_.keyExists(reg::CurrentUser, "Doralune"));
  EXPECT_FALSE(registry_.keyExists(reg::LocalMachine, "Doralune"));
  for (HKey notARoot : {HKey(0), reg::DynData + 1, HKey(42)}) {
    HKey key = 7;
    EXPECT_EQ(registry_.openKey(notARoot, "", reg::KeyRead, &key), reg::InvalidHandle);
    EXPECT_EQ(key, 0u);
  }
}

TEST_F(RegistryTest, CreateKeyMakesEveryMissingKeyAndOpensAnExistingOne) {
  const QString run = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
  HKey key = 0;
  ASSERT_EQ(registry_.createKey(reg::LocalMachine, run, &key), reg::Success);
  EXPECT_NE(key, 0u);
  registry_.closeKey(key);
  const QStringList above = {"SOFTWARE", "SOFTWARE\\Microsoft", "SOFTWARE\\Microsoft\\Windows",
                             "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", run};
  for (const QString& path : above)
    EXPECT_TRUE(registry_.keyExists(reg::LocalMachine, path)) << path.toStdString();

  ASSERT_EQ(registry_.createKey(reg::LocalMachine, run.toLower(), &key), reg::Success);
  ASSERT_EQ(registry_.setValue(key, "Doralune Me", reg::Sz, "c:\\doralune\\doralune.exe"),
            reg::Success);
  registry_.closeKey(key);
  EXPECT_EQ(registry_.value(reg::LocalMachine, run, "Doralune Me")->data,
            "c:\\doralune\\doralune.exe");
  EXPECT_EQ(storedKey({"HKEY_LOCAL_MACHINE"})["keys"].toObject().keys(), QStringList{"SOFTWARE"});

  HKey software = 0;
  ASSERT_EQ(registry_.openKey(reg::LocalMachine, "software", reg::KeyAllAccess, &software),
            reg::Success);
  ASSERT_EQ(registry_.createKey(software, "Babylon\\Babylon Translator\\b1", &key), reg::Success);
  EXPECT_TRUE(registry_.keyExists(reg::LocalMachine, "SOFTWARE\\Babylon\\Babylon Translator\\b1"));
}

TEST_F(RegistryTest, MissingKeysAndMalformedPathsAreRefused) {
  ASSERT_EQ(registry_.setString(reg::LocalMachine, "Doralune", "v", "x"), reg::Success);
  const QByteArray before = fileBytes();
  const struct {
    QString path;
    long open;
    long create;
  } cases[] = {
      {kRemoteAccess, reg::FileNotFound, reg::Success},
      {"Doralune\\Missing", reg::FileNotFound, reg::Success},
      {"Doralunes", reg::FileNotFound, reg::Success},
      {"Doralune\\", reg::BadPathname, reg::BadPathname},
      {"\\Doralune", reg::BadPathname, reg::BadPathname},
      {"Doralune\\\\Missing", reg::BadPathname, reg::BadPathname},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    HKey key = 7;
    EXPECT_EQ(registry_.openKey(reg::LocalMachine, c.path, reg::KeyRead, &key), c.open);
    EXPECT_EQ(key, 0u);
  }
  EXPECT_EQ(fileBytes(), before);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    HKey key = 7;
    EXPECT_EQ(registry_.createKey(reg::LocalMachine, c.path, &key), c.create);
    if (c.create == reg::Success)
      EXPECT_TRUE(registry_.keyExists(reg::LocalMachine, c.path));
    else
      EXPECT_EQ(key, 0u);
    registry_.closeKey(key);
  }
  EXPECT_EQ(storedKey({"HKEY_LOCAL_MACHINE", "Doralune"})["keys"].toObject().keys(),
            QStringList{"Missing"});
  EXPECT_EQ(registry_.openKey(reg::LocalMachine, "Doralune", reg::KeyRead, nullptr),
            reg::InvalidParameter);
}

TEST_F(RegistryTest, MissingStoreFileIsAnEmptyRegistryThatReadsDoNotCreate) {
  HKey root = 0;
  ASSERT_EQ(registry_.openKey(reg::LocalMachine, "", reg::KeyRead, &root), reg::Success);
  EXPECT_EQ(registry_.queryValue(root, "ProductName", nullptr, nullptr, nullptr),
            reg::FileNotFound);
  EXPECT_FALSE(registry_.keyExists(reg::LocalMachine, kRemoteAccess));
  EXPECT_FALSE(QFile::exists(storeFile()));

  Registry nested(QDir(dir_.path()).filePath("not/yet/registry.json"));
  EXPECT_EQ(nested.setString(reg::LocalMachine, "Doralune", "v", "x"), reg::Success);
  EXPECT_TRUE(QFile::exists(nested.storeFile()));
}

TEST_F(RegistryTest, HandleRightsDecideWhatACallMayDo) {
  const struct {
    std::uint32_t access;
    long query;
    long set;
    long create;
  } cases[] = {
      {reg::KeyRead, reg::Success, reg::AccessDenied, reg::AccessDenied},
      {reg::KeyWrite, reg::AccessDenied, reg::Success, reg::Success},
      {0x2003F, reg::Success, reg::Success, reg::Success},
      {reg::KeyQueryValue, reg::Success, reg::AccessDenied, reg::AccessDenied},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.access);
    ASSERT_EQ(registry_.setString(reg::LocalMachine, "Doralune", "v", "old"), reg::Success);
    HKey key = 0;
    ASSERT_EQ(registry_.openKey(reg::LocalMachine, "Doralune", c.access, &key), reg::Success);
    EXPECT_EQ(registry_.queryValue(key, "v", nullptr, nullptr, nullptr), c.query);
    EXPECT_EQ(registry_.setValue(key, "v", reg::Sz, "new"), c.set);
    HKey child = 0;
    EXPECT_EQ(registry_.createKey(key, "Child", &child), c.create);
    registry_.closeKey(child);
    registry_.closeKey(key);
    EXPECT_EQ(registry_.value(reg::LocalMachine, "Doralune", "v")->data,
              c.set == reg::Success ? QByteArray("new") : encodeCp1255("old").append('\0'));
  }
}

TEST_F(RegistryTest, DataLargerThanTheBufferGivesMoreDataAndLeavesTheBuffer) {
  // Stored with a terminating zero: 254 characters fill a 255-byte buffer, 255 do not.
  for (int characters : {254, 255}) {
    SCOPED_TRACE(characters);
    ASSERT_EQ(registry_.setString(reg::LocalMachine, "Doralune", "v", QString(characters, 'a')),
              reg::Success);
    HKey key = 0;
    ASSERT_EQ(registry_.openKey(reg::LocalMachine, "Doralune", reg::KeyRead, &key), reg::Success);
    QByteArray buffer(255, ' ');
    std::uint32_t type = 0;
    std::uint32_t size = 255;
    const long code = registry_.queryValue(key, "v", &type, &buffer, &size);
    EXPECT_EQ(type, reg::Sz);
    EXPECT_EQ(size, std::uint32_t(characters + 1));
    if (characters == 254) {
      EXPECT_EQ(code, reg::Success);
      EXPECT_EQ(buffer, QByteArray(254, 'a').append('\0'));
    } else {
      EXPECT_EQ(code, reg::MoreData);
      EXPECT_EQ(buffer, QByteArray(255, ' '));
    }
    std::uint32_t sizeOnly = 0;
    EXPECT_EQ(registry_.queryValue(key, "v", nullptr, nullptr, &sizeOnly), reg::Success);
    EXPECT_EQ(sizeOnly, std::uint32_t(characters + 1));
    registry_.closeKey(key);
  }
}

TEST_F(RegistryTest, FourByteQueryReadsADwordAndRefusesLongerData) {
  const auto query4 = [&](QByteArray* data, std::uint32_t* size) {
    HKey key = 0;
    EXPECT_EQ(registry_.openKey(reg::LocalMachine, kRemoteAccess, reg::KeyAllAccess, &key),
              reg::Success);
    *size = 4;
    const long code = registry_.queryValue(key, "Remote Connection", nullptr, data, size);
    registry_.closeKey(key);
    return code;
  };
  ASSERT_EQ(registry_.setDword(reg::LocalMachine, kRemoteAccess, "Remote Connection", 0x12345678),
            reg::Success);
  QByteArray data;
  std::uint32_t size = 0;
  EXPECT_EQ(query4(&data, &size), reg::Success);
  EXPECT_EQ(data, QByteArray("\x78\x56\x34\x12"));
  const QJsonObject remoteAccess =
      storedKey({"HKEY_LOCAL_MACHINE", "System", "CurrentControlSet", "Services", "RemoteAccess"});
  EXPECT_EQ(remoteAccess["values"].toObject()["Remote Connection"].toObject()["hex"].toString(),
            "78 56 34 12");

  ASSERT_EQ(registry_.setBinary(reg::LocalMachine, kRemoteAccess, "remote connection",
                                QByteArray("\x01\0\0\0\0\0\0\0", 8)),
            reg::Success);
  data = "unchanged";
  EXPECT_EQ(query4(&data, &size), reg::MoreData);
  EXPECT_EQ(size, 8u);
  EXPECT_EQ(data, "unchanged");
}

TEST_F(RegistryTest, ValuesReadBackByteForByteInAnotherProgram) {
  const QByteArray hebrew = encodeCp1255(QStringLiteral("דורלון"));
  const struct {
    QString name;
    std::uint32_t type;
    QByteArray data;
    QString field;  // how the file shows it
    QString shown;
  } cases[] = {
      {"Len", reg::Sz, "2", "text", "2"},
      {"Terminated", reg::Sz, QByteArray("c:\\a.exe\0", 9), "text",
       QStringLiteral("c:\\a.exe") + QChar(0)},
      {"Hebrew", reg::Sz, hebrew, "text", QStringLiteral("דורלון")},
      {"Expand", reg::ExpandSz, "%PATH%", "text", "%PATH%"},
      {"Empty", reg::Sz, "", "text", ""},
      {"", reg::Sz, "default", "text", "default"},
      {"NotInCodePage", reg::Sz, "a\xff", "hex", "61 ff"},
      {"Binary", reg::Binary, "ab", "hex", "61 62"},
      {"Large", reg::Sz, QByteArray(100000, 'x'), "text", QString(100000, 'x')},
  };
  HKey key = 0;
  ASSERT_EQ(registry_.createKey(reg::LocalMachine, "Doralune", &key), reg::Success);
  for (const auto& c : cases)
    ASSERT_EQ(registry_.setValue(key, c.name, c.type, c.data), reg::Success);

  Registry other(storeFile());
  const QJsonObject values = storedKey({"HKEY_LOCAL_MACHINE", "Doralune"})["values"].toObject();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const std::optional<Registry::Value> value = other.value(reg::LocalMachine, "Doralune", c.name);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type, c.type);
    EXPECT_EQ(value->data, c.data);
    EXPECT_EQ(values[c.name].toObject()[c.field].toString(), c.shown);
  }
  EXPECT_FALSE(other.value(reg::LocalMachine, "Doralune", "Missing"));
}

TEST_F(RegistryTest, HebrewTextIsReadableInTheFileAndEditableByHand) {
  ASSERT_EQ(registry_.setString(reg::LocalMachine, "Doralune", "name", QStringLiteral("אנה לוי")),
            reg::Success);
  EXPECT_TRUE(fileBytes().contains(QStringLiteral("אנה לוי").toUtf8()));
  EXPECT_EQ(registry_.value(reg::LocalMachine, "Doralune", "name")->data,
            encodeCp1255(QStringLiteral("אנה לוי")).append('\0'));

  QByteArray edited = fileBytes();
  edited.replace(QStringLiteral("אנה").toUtf8(), QStringLiteral("דנה").toUtf8());
  writeFile(edited);
  EXPECT_EQ(decodeCp1255(registry_.value(reg::LocalMachine, "Doralune", "name")->data),
            QStringLiteral("דנה לוי") + QChar(0));
}

TEST_F(RegistryTest, SecondRegistryOnTheSameFileSeesEveryWrite) {
  Registry first(storeFile());
  Registry second(storeFile());
  ASSERT_EQ(first.setString(reg::LocalMachine, "Doralune", "a", "1"), reg::Success);

  HKey key = 0;
  ASSERT_EQ(second.openKey(reg::LocalMachine, "doralune", reg::KeyAllAccess, &key), reg::Success);
  ASSERT_EQ(first.setString(reg::LocalMachine, "Doralune", "a", "2"), reg::Success);
  QByteArray data;
  ASSERT_EQ(second.queryValue(key, "A", nullptr, &data, nullptr), reg::Success);
  EXPECT_EQ(data, QByteArray("2", 2));

  ASSERT_EQ(second.setValue(key, "b", reg::Sz, "3"), reg::Success);
  EXPECT_EQ(first.value(reg::LocalMachine, "Doralune", "a")->data, QByteArray("2", 2));
  EXPECT_EQ(first.value(reg::LocalMachine, "Doralune", "b")->data, "3");
}

TEST_F(RegistryTest, EveryWriteReplacesTheFileWhole) {
  HKey key = 0;
  const std::function<long()> writes[] = {
      [&] { return registry_.createKey(reg::LocalMachine, "Doralune", &key); },
      [&] { return registry_.setValue(key, "v", reg::Sz, "1"); },
      [&] { return registry_.setDword(reg::LocalMachine, kRemoteAccess, "Remote Connection", 1); },
      [&] { return registry_.setValue(key, "v", reg::Binary, QByteArray(5000, '\x7f')); },
  };
  QByteArray previous;
  for (const auto& write : writes) {
    QFile reader(storeFile());
    const bool hadFile = reader.open(QIODevice::ReadOnly);
    ASSERT_EQ(write(), reg::Success);

    QJsonParseError error;
    EXPECT_TRUE(QJsonDocument::fromJson(fileBytes(), &error).isObject());
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"registry.json"});
    // A program that opened the file before the write still reads the old content whole.
    if (hadFile) {
      EXPECT_EQ(reader.readAll(), previous);
    }
    previous = fileBytes();
  }
}

TEST_F(RegistryTest, CorruptStoreIsReportedAndNeverOverwritten) {
  const QByteArray contents[] = {
      "{\"HKEY_LOCAL_MACHINE\": {",
      "[]",
      R"({"HKEY_LOCAL_MACHINE": {"keys": []}})",
      R"({"HKEY_LOCAL_MACHINE": {"values": {"v": {"type": 1}}}})",
      R"({"HKEY_LOCAL_MACHINE": {"values": {"v": {"type": -1, "text": "x"}}}})",
  };
  for (const QByteArray& content : contents) {
    SCOPED_TRACE(content.toStdString());
    writeFile(content);
    HKey key = 7;
    EXPECT_EQ(registry_.openKey(reg::LocalMachine, "", reg::KeyRead, &key), reg::StoreCorrupt);
    EXPECT_EQ(key, 0u);
    EXPECT_EQ(registry_.setString(reg::LocalMachine, "Doralune", "v", "x"), reg::StoreCorrupt);
    EXPECT_EQ(registry_.setValue(reg::LocalMachine, "v", reg::Sz, "x"), reg::StoreCorrupt);
    EXPECT_EQ(fileBytes(), content);
  }
}

// Nobody writes into the pipe: opening it to read would wait for ever.
TEST_F(RegistryTest, APipeInPlaceOfTheStoreIsAFailureAtOnce) {
  ASSERT_EQ(mkfifo(QFile::encodeName(storeFile()).constData(), 0600), 0);
  HKey key = 7;
  EXPECT_EQ(registry_.openKey(reg::LocalMachine, "", reg::KeyRead, &key), reg::StoreIoFailed);
  EXPECT_EQ(key, 0u);
  EXPECT_EQ(registry_.setString(reg::LocalMachine, "Doralune", "v", "x"), reg::StoreIoFailed);
  EXPECT_FALSE(registry_.value(reg::LocalMachine, "Doralune", "v"));
  EXPECT_FALSE(QFileInfo(storeFile()).isFile()) << "the pipe is left as it is";
}

TEST_F(RegistryTest, HandlesAreSmallNumbersApartFromTheRoots) {
  HKey first = 0;
  HKey second = 0;
  ASSERT_EQ(registry_.openKey(reg::LocalMachine, "", reg::KeyRead, &first), reg::Success);
  ASSERT_EQ(registry_.openKey(reg::LocalMachine, "", reg::KeyRead, &second), reg::Success);
  EXPECT_NE(first, second);
  for (HKey key : {first, second}) {
    EXPECT_GT(key, 0u);
    EXPECT_LT(key, reg::ClassesRoot);
  }
  EXPECT_EQ(registry_.closeKey(first), reg::Success);
  EXPECT_EQ(registry_.closeKey(first), reg::InvalidHandle);
  EXPECT_EQ(registry_.queryValue(first, "v", nullptr, nullptr, nullptr), reg::InvalidHandle);
  EXPECT_EQ(registry_.closeKey(reg::LocalMachine), reg::InvalidHandle);
  EXPECT_EQ(registry_.closeKey(12345), reg::InvalidHandle);
  EXPECT_EQ(registry_.closeKey(second), reg::Success);
}

TEST_F(RegistryTest, AHandleFollowsItsKeyInTheStore) {
  ASSERT_EQ(registry_.setString(reg::LocalMachine, "Doralune", "v", "1"), reg::Success);
  HKey reader = 0;
  ASSERT_EQ(registry_.openKey(reg::LocalMachine, "Doralune", reg::KeyRead, &reader), reg::Success);
  HKey writer = 0;
  ASSERT_EQ(registry_.openKey(reader, "", reg::KeyWrite, &writer), reg::Success);
  ASSERT_EQ(registry_.setValue(writer, "v", reg::Sz, "2"), reg::Success);
  QByteArray data;
  ASSERT_EQ(registry_.queryValue(reader, "v", nullptr, &data, nullptr), reg::Success);
  EXPECT_EQ(data, "2");

  // Someone removes the store file while the handles are open.
  ASSERT_TRUE(QFile::remove(storeFile()));
  HKey child = 7;
  EXPECT_EQ(registry_.queryValue(reader, "v", nullptr, &data, nullptr), reg::KeyDeleted);
  EXPECT_EQ(registry_.setValue(writer, "v", reg::Sz, "3"), reg::KeyDeleted);
  EXPECT_EQ(registry_.openKey(reader, "Child", reg::KeyRead, &child), reg::KeyDeleted);
  EXPECT_EQ(child, 0u);
  EXPECT_FALSE(QFile::exists(storeFile()));
}

}  // namespace
}  // namespace rt
