#include "platform/desktop/logind_shutdown.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <cerrno>

#include "platform/runtime/filesystem.h"

namespace rt {
namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
// The login manager may wait on an authorisation agent; the program must not hang.
constexpr int kCallTimeoutMs = 5000;

QString actionName(int flags) {
  switch (flags) {
    case Shutdown::kPowerOff:
      return QStringLiteral("PowerOff");
    case Shutdown::kReboot:
      return QStringLiteral("Reboot");
    case Shutdown::kLogOff:
      return QStringLiteral("LogOff");
    default:
      return {};
  }
}

ShutdownAnswer record(const QString& file, const QString& action, int flags, int reserved) {
  QFile out(file);
  if (!openRegularFile(out, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
    return {false, qt_error_string(errno)};
  out.write(QStringLiteral("%1 %2 %3\n").arg(action).arg(flags).arg(reserved).toUtf8());
  return {true, {}};
}

QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {}) {
  QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
  message.setArguments(arguments);
  return QDBusConnection::systemBus().call(message, QDBus::Block, kCallTimeoutMs);
}

ShutdownAnswer answerOf(const QDBusMessage& reply) {
  if (reply.type() == QDBusMessage::ErrorMessage) return {false, reply.errorMessage()};
  return {true, {}};
}

ShutdownAnswer terminateOwnSession() {
  QDBusMessage session = call(kManagerPath, kManager, QStringLiteral("GetSessionByPID"),
                              {QVariant::fromValue(uint(QCoreApplication::applicationPid()))});
  if (session.type() == QDBusMessage::ErrorMessage || session.arguments().isEmpty())
    return {false, session.errorMessage()};
  QString path = session.arguments().first().value<QDBusObjectPath>().path();
  return answerOf(call(path, kSession, QStringLiteral("Terminate")));
}

}  // namespace

ShutdownAnswer LogindShutdown::exitWindows(int flags, int reserved) {
  QString action = actionName(flags);
  if (action.isEmpty()) return {false, QStringLiteral("no such action: %1").arg(flags)};
  QString recordFile = qEnvironmentVariable(kRecordVariable);
  if (!recordFile.isEmpty()) return record(recordFile, action, flags, reserved);
  if (flags == kLogOff) return terminateOwnSession();
  // Not interactive: no authorisation prompt that the user might never see.
  return answerOf(call(kManagerPath, kManager, action, {false}));
}

}  // namespace rt
