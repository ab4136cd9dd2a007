#include "platform/desktop/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <utility>

namespace rt {

namespace {
QString text(const FcChar8* value) {
  return QString::fromUtf8(reinterpret_cast<const char*>(value));
}
}  // namespace

QStringList listInstalledFamilies() {
  // Qt lists the fonts that are not variable, each under its first family name and under every
  // further name in the same language that comes with a style of its own; other further names
  // are aliases.
  FcPattern* fixed = FcPatternCreate();
  FcPatternAddBool(fixed, FC_VARIABLE, FcFalse);
  FcObjectSet* names = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_STYLE, FC_FOUNDRY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, fixed, names);
  FcObjectSetDestroy(names);
  FcPatternDestroy(fixed);
  // Foundries by family, the family as first met, matched case-blind as Qt matches them.
  QHash<QString, std::pair<QString, QSet<QString>>> families;
  auto add = [&families](const QString& family, const QString& foundry) {
    auto& entry = families[family.toCaseFolded()];
    if (entry.first.isEmpty()) entry.first = family;
    entry.second.insert(foundry);
  };
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    const FcPattern* font = fonts->fonts[i];
    FcChar8* value = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &value) != FcResultMatch) continue;
    const QString family = text(value);
    const QString foundry =
        FcPatternGetString(font, FC_FOUNDRY, 0, &value) == FcResultMatch ? text(value) : QString();
    const QString style =
        FcPatternGetString(font, FC_STYLE, 0, &value) == FcResultMatch ? text(value) : QString();
    const QString language = FcPatternGetString(font, FC_FAMILYLANG, 0, &value) == FcResultMatch
                                 ? text(value)
                                 : QString();
    add(family, foundry);
    for (int k = 1; FcPatternGetString(font, FC_FAMILY, k, &value) == FcResultMatch; ++k) {
      const QString further = text(value);
      QString ownStyle = style, ownLanguage = language;
      if (FcPatternGetString(font, FC_STYLE, k, &value) == FcResultMatch) ownStyle = text(value);
      if (FcPatternGetString(font, FC_FAMILYLANG, k, &value) == FcResultMatch)
        ownLanguage = text(value);
      if (ownLanguage == language && ownStyle != style) add(further, foundry);
    }
  }
  if (fonts) FcFontSetDestroy(fonts);
  // Qt's own names for the generic families.
  for (const char* generic : {"Serif", "Sans Serif", "Monospace"})
    add(QString::fromLatin1(generic), QString());
  // A family from several foundries is listed once for each, the foundry beside its name.
  QStringList listed;
  for (const auto& [family, foundries] : std::as_const(families)) {
    if (foundries.size() == 1) {
      listed << family;
      continue;
    }
    for (const QString& foundry : foundries)
      listed << (foundry.isEmpty() ? family : family + " [" + foundry + "]");
  }
  return listed;
}

FontConfigurationReader::FontConfigurationReader() : reader_([this] { read(); }) {}

FontConfigurationReader::~FontConfigurationReader() {
  finish();
}

void FontConfigurationReader::read() {
  FcInit();
  QStringList families = listInstalledFamilies();
  std::unique_lock lock(mutex_);
  families_ = std::move(families);
  familiesRead_ = true;
  changed_.notify_all();
  changed_.wait(lock, [this] { return next_ != Next::Wait; });
  if (next_ == Next::Stop) return;
  lock.unlock();
  // Qt's font database is safe to fill from any thread; the first text the window measures
  // waits for it under Qt's own lock.
  QFontDatabase::families();
}

QStringList FontConfigurationReader::installedFamilies() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return familiesRead_; });
  return families_;
}

FontConfigurationReader::Filling FontConfigurationReader::fillFontDatabase() {
  {
    std::lock_guard lock(mutex_);
    if (next_ == Next::Wait) next_ = Next::Fill;
  }
  changed_.notify_all();
  return Filling(*this);
}

void FontConfigurationReader::finish() {
  {
    std::lock_guard lock(mutex_);
    if (next_ == Next::Wait) next_ = Next::Stop;
  }
  changed_.notify_all();
  if (reader_.joinable()) reader_.join();
}

}  // namespace rt
