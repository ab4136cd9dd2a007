#include "platform/forms/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>

namespace rt {

namespace {
const QStringList kSans = {QStringLiteral("Nachlieli CLM"), QStringLiteral("Simple CLM"),
                           QStringLiteral("DejaVu Sans")};
const QStringList kSerif = {QStringLiteral("Frank Ruehl CLM"), QStringLiteral("David CLM"),
                            QStringLiteral("DejaVu Serif")};
const QStringList kScript = {QStringLiteral("Ellinia CLM"), QStringLiteral("Nachlieli CLM")};
const QStringList kSymbol = {QStringLiteral("DejaVu Sans")};

// Listed ahead of Qt's font database, so that naming fonts need not wait for it to fill.
QStringList& listedFamilies() {
  static QStringList listed;
  return listed;
}

// The installed families a design family stands for: itself when it is installed, then its
// installed substitutes, as Qt would pick them. Asking Qt for a family that is not installed
// makes it ask fontconfig for fallback families, once for every style and script it meets,
// before it tries the substitutes: a costly part of building a first window.
QStringList installedFamilies(const QString& design) {
  static QHash<QString, QStringList> resolved;
  if (auto found = resolved.constFind(design); found != resolved.constEnd()) return *found;
  const QStringList installed =
      listedFamilies().isEmpty() ? QFontDatabase::families() : listedFamilies();
  QStringList families;
  for (const QString& family : QStringList{design} + QFont::substitutes(design))
    if (installed.contains(family, Qt::CaseInsensitive)) families << family;
  // Nothing installed: Qt finds its own fallbacks.
  if (families.isEmpty()) families << design;
  resolved.insert(design, families);
  return families;
}
}  // namespace

void installFontSubstitutes(const QStringList& installed) {
  listedFamilies() = installed;
  for (const char* family : {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Arial", "Verdana",
                             "System", "MS Shell Dlg"})
    QFont::insertSubstitutions(QString::fromLatin1(family), kSans);
  for (const char* family : {"Times New Roman", "Courier New"})
    QFont::insertSubstitutions(QString::fromLatin1(family), kSerif);
  for (const char* family : {"Matisse ITC", "Lucida Handwriting"})
    QFont::insertSubstitutions(QString::fromLatin1(family), kScript);
  QFont::insertSubstitutions(QStringLiteral("Symbol"), kSymbol);
  QApplication::setFont(makeFont(FontSpec{}));
}

QFont makeFont(const FontSpec& designed) {
  QFont font;
  font.setFamilies(installedFamilies(designed.family));
  font.setPointSizeF(designed.points);
  font.setBold(designed.bold);
  font.setItalic(designed.italic);
  font.setUnderline(designed.underline);
  return font;
}

}  // namespace rt
