#include "platform/forms/qt_translations.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace rt {

QLocale dialogLanguage(const QLocale& desktop) {
  if (desktop.language() == QLocale::C) return QLocale(QLocale::Hebrew, QLocale::Israel);
  return desktop;
}

void translateQtDialogs(const QLocale& desktop) {
  static QPointer<QTranslator> installed;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed.data();
  }
  // A right-to-left language's translation would turn every window and box that has no
  // direction of its own around; they keep the direction they were designed with.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(dialogLanguage(desktop), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
}

}  // namespace rt
