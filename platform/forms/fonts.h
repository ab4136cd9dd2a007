#pragma once

#include <QFont>
#include <QString>

namespace rt {

// Maps the font names the windows were designed with to installed fonts that
// carry Hebrew glyphs, and sets the application's default control font.
void installFontSubstitutes();

// A design font: family as designed, size in points.
struct FontSpec {
  QString family = QStringLiteral("MS Sans Serif");
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

QFont makeFont(const FontSpec& designed);

}  // namespace rt
