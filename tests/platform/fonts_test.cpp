#include "platform/forms/fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

#include "platform/desktop/font_configuration.h"

namespace rt {
namespace {

// The families that draw a text, run by run, and its width.
QString drawnBy(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns())
    families << run.rawFont().familyName().toLower() + " " + run.rawFont().styleName();
  families.sort();
  return families.join(", ") + " / " + QString::number(line.naturalTextWidth());
}

// makeFont names the installed family itself; a window must still look as it did when Qt
// substituted the design family by the installed one.
TEST(DesignFonts, EveryDesignFamilyDrawsAsQtsOwnSubstitutionDrew) {
  const QString text = QStringLiteral("שלום, World 1,000.50 ₪ (אבג)");
  for (const char* design :
       {"MS Sans Serif", "Tahoma", "Arial", "Times New Roman", "Courier New", "Matisse ITC",
        "Lucida Handwriting", "Symbol", "Nachlieli CLM", "No Such Family"}) {
    for (int style = 0; style < 4; ++style) {
      const FontSpec wanted{
          .family = design, .points = 9.75, .bold = bool(style & 1), .italic = bool(style & 2)};
      SCOPED_TRACE(std::string(design) + (wanted.bold ? " bold" : "") +
                   (wanted.italic ? " italic" : ""));
      QFont substituted(wanted.family);
      substituted.setPointSizeF(wanted.points);
      substituted.setBold(wanted.bold);
      substituted.setItalic(wanted.italic);
      const QFont made = makeFont(wanted);
      EXPECT_EQ(QFontInfo(made).family(), QFontInfo(substituted).family());
      EXPECT_EQ(QFontInfo(made).styleName(), QFontInfo(substituted).styleName());
      EXPECT_EQ(drawnBy(made, text), drawnBy(substituted, text));
    }
  }
}

// The programs name their fonts by the families fontconfig lists before Qt's database is
// filled: both must know the same families, or a window would pick other fonts.
TEST(InstalledFamilies, FontconfigListsTheFamiliesQtsDatabaseHas) {
  const QStringList listed = listInstalledFamilies();
  const QStringList known = QFontDatabase::families();
  ASSERT_FALSE(listed.isEmpty());
  QStringList sortedListed = listed, sortedKnown = known;
  sortedListed.sort(Qt::CaseInsensitive);
  sortedKnown.sort(Qt::CaseInsensitive);
  EXPECT_EQ(sortedListed.join(u'|').toStdString(), sortedKnown.join(u'|').toStdString());
}

TEST(InstalledFamilies, TheReaderEndsWhetherOrNotItFilledTheDatabase) {
  { FontConfigurationReader unused; }
  {
    FontConfigurationReader reader;
    EXPECT_EQ(reader.installedFamilies(), listInstalledFamilies());
    const FontConfigurationReader::Filling filling = reader.fillFontDatabase();
  }
  FontConfigurationReader listedOnly;
  EXPECT_FALSE(listedOnly.installedFamilies().isEmpty());
}

}  // namespace
}  // namespace rt
