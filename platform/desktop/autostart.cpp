#include "platform/desktop/autostart.h"

#include <QRegularExpression>

namespace rt {

namespace {

// One argument of an Exec line, quoted; then escaped again as the entry's text.
QString execArgument(const QString& argument) {
  QString quoted;
  for (QChar c : argument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
    quoted += c;
  }
  quoted = u'"' + quoted + u'"';
  quoted.replace(u'\\', QLatin1String("\\\\"));
  quoted.replace(u'%', QLatin1String("%%"));
  return quoted;
}

// A line break or tab would end the entry's value.
QString oneLine(const QString& text) {
  QString line = text;
  line.replace(u'\\', QLatin1String("\\\\"));
  line.replace(u'\n', QLatin1String("\\n"));
  line.replace(u'\r', QLatin1String("\\r"));
  line.replace(u'\t', QLatin1String("\\t"));
  return line;
}

}  // namespace

QString autostartFileName(const QString& name) {
  QString file = name.toLower();
  file.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
  return file + QStringLiteral(".desktop");
}

QString autostartEntry(const QString& name, const QString& root, const QString& nativeProgram) {
  return QStringLiteral("[Desktop Entry]\nType=Application\nName=") + oneLine(name) +
         QStringLiteral("\nExec=env ") + execArgument(QStringLiteral("DORALUNE_ROOT=") + root) +
         u' ' + execArgument(nativeProgram) + QStringLiteral("\nX-GNOME-Autostart-enabled=true\n");
}

}  // namespace rt
