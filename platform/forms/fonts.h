#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace rt {

// Maps the font names the windows were designed with to installed fonts that
// carry Hebrew glyphs, and sets the application's default control font. The installed
// families are Qt's font database's, or `installed` when the caller has listed them already.
void installFontSubstitutes(const QStringList& installed = {});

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
