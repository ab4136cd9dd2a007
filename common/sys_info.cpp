#include "common/sys_info.h"

#include <QByteArray>
#include <cstdint>

#include "platform/desktop/shell.h"
#include "platform/forms/prompter.h"
#include "platform/runtime/cp1255.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/services.h"

namespace common {
namespace {

// Read control and the six standard key rights, as the tool's locator has always asked.
constexpr std::uint32_t kKeyAccess = 0x2003F;
constexpr std::uint32_t kBufferSize = 1024;

const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kToolFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kToolFile = QStringLiteral("\\MSINFO32.EXE");

// The value's bytes from the last to the first, each in hexadecimal without a leading zero,
// read back as the runtime reads an "&h" number: up to four digits a 16-bit integer, up to
// eight a 32-bit one.
QString dwordText(const QByteArray& bytes) {
  QString digits;
  for (qsizetype i = bytes.size() - 1; i >= 0; --i)
    digits += QString::number(std::uint8_t(bytes[i]), 16).toUpper();
  const auto bits = std::uint32_t(digits.toULongLong(nullptr, 16));
  if (digits.size() <= 4) return QString::number(std::int16_t(bits));
  return QString::number(std::int32_t(bits));
}

void sayUnavailable() {
  rt::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), rt::MsgButtons::OK,
             rt::MsgIcon::None);
}

}  // namespace

bool GetKeyValue(rt::HKey KeyRoot, const QString& Keyname, const QString& SubKeyRef,
                 QString& KeyVal) {
  rt::Registry& registry = rt::registry();
  rt::HKey key = 0;
  bool read = false;
  std::uint32_t type = 0;
  std::uint32_t length = kBufferSize;
  QByteArray buffer(kBufferSize, '\0');
  if (registry.openKey(KeyRoot, Keyname, kKeyAccess, &key) != rt::reg::Success ||
      registry.queryValue(key, SubKeyRef, &type, &buffer, &length) != rt::reg::Success) {
    KeyVal = QString();
  } else {
    QByteArray value = buffer.left(length);
    if (!value.isEmpty() && value.back() == '\0') value.chop(1);
    if (type == rt::reg::Sz) KeyVal = rt::decodeCp1255(value);
    if (type == rt::reg::Dword) KeyVal = dwordText(value);
    read = true;
  }
  registry.closeKey(key);
  return read;
}

void StartSysInfo() {
  try {
    QString path;
    if (!GetKeyValue(rt::reg::LocalMachine, kToolKey, QStringLiteral("PATH"), path)) {
      if (!GetKeyValue(rt::reg::LocalMachine, kToolFolderKey, QStringLiteral("MSINFO"), path) ||
          rt::files().Dir(path + kToolFile).isEmpty()) {
        sayUnavailable();
        return;
      }
      path += kToolFile;
    }
    rt::Shell(path, rt::WindowStyle::NormalFocus);
  } catch (const rt::RuntimeError&) {
    sayUnavailable();
  }
}

}  // namespace common
