#include "platform/desktop/autostart.h"

#include <QDir>
#include <QRegularExpression>

namespace rt {

namespace {

// A relative path would resolve against whatever folder the session starts in.
QString absolute(const QString& path) {
  return QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path;
}

// One argument of an Exec line: quoted whole, the four characters that stay special inside
// double quotes escaped, and a percent sign doubled so that it is no field code.
QString execArgument(const QString& argument) {
  QString quoted = QStringLiteral("\"");
  for (QChar c : argument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
    if (c == u'%') quoted += u'%';
    quoted += c;
  }
  return quoted + u'"';
}

// A value as the entry's text holds it: a line break, tab or carriage return would end or
// bend the line, and a blank right after "=" would be dropped.
QString stringValue(const QString& value) {
  QString escaped;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c == u'\\')
      escaped += QLatin1String("\\\\");
    else if (c == u'\n')
      escaped += QLatin1String("\\n");
    else if (c == u'\t')
      escaped += QLatin1String("\\t");
    else if (c == u'\r')
      escaped += QLatin1String("\\r");
    else if (c == u' ' && i == 0)
      escaped += QLatin1String("\\s");
    else
      escaped += c;
  }
  return escaped;
}

QString entryLine(const char* key, const QString& value) {
  return QLatin1String(key) + u'=' + stringValue(value) + u'\n';
}

}  // namespace

QString autostartFileName(const QString& name) {
  QString file = name.toLower();
  file.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
  return file + QStringLiteral(".desktop");
}

QString autostartEntry(const QString& name, const QString& root, const QString& nativeProgram) {
  // env takes every operand with "=" for a variable, so the program is named from its own
  // folder: a "=" anywhere in the root's path would otherwise start nothing.
  const QString program = absolute(nativeProgram);
  const qsizetype slash = program.lastIndexOf(u'/');
  const QString folder = slash > 0 ? program.left(slash) : QStringLiteral("/");
  const QString exec = QStringLiteral("env -C ") + execArgument(folder) + u' ' +
                       execArgument(QStringLiteral("DORALUNE_ROOT=") + absolute(root)) + u' ' +
                       execArgument(QStringLiteral("./") + program.mid(slash + 1));
  return QStringLiteral("[Desktop Entry]\n") + entryLine("Type", QStringLiteral("Application")) +
         entryLine("Name", name) + entryLine("Exec", exec) +
         entryLine("X-GNOME-Autostart-enabled", QStringLiteral("true"));
}

}  // namespace rt
