#include "platform/forms/fonts.h"

#include <QApplication>

namespace rt {

namespace {
const QStringList kSans = {QStringLiteral("Nachlieli CLM"), QStringLiteral("Simple CLM"),
                           QStringLiteral("DejaVu Sans")};
const QStringList kSerif = {QStringLiteral("Frank Ruehl CLM"), QStringLiteral("David CLM"),
                            QStringLiteral("DejaVu Serif")};
const QStringList kScript = {QStringLiteral("Ellinia CLM"), QStringLiteral("Nachlieli CLM")};
const QStringList kSymbol = {QStringLiteral("DejaVu Sans")};
}  // namespace

void installFontSubstitutes() {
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

QFont makeFont(const FontSpec& spec) {
  QFont font(spec.family);
  font.setPointSizeF(spec.points);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  return font;
}

}  // namespace rt
