#include "tapdash/unlock_codes.h"

#include <QFile>

#include "common/state_files.h"
#include "platform/runtime/cp1255.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/services.h"

namespace tapdash {

UnlockCodes readUnlockCodes() {
  UnlockCodes codes;
  QFile file(rt::files().nativePath(common::dataFile(common::files::kTapdashCodes)));
  if (!rt::openRegularFile(file, QIODevice::ReadOnly)) return codes;
  const QString text = rt::decodeCp1255(file.readAll());
  for (QString line : text.split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.startsWith(QStringLiteral("LevelCode=")) && !codes.level)
      codes.level = line.mid(10);
    else if (line.startsWith(QStringLiteral("OptionsCode=")) && !codes.options)
      codes.options = line.mid(12);
  }
  // An empty code would open the menus to an empty box.
  if (codes.level && codes.level->isEmpty()) codes.level.reset();
  if (codes.options && codes.options->isEmpty()) codes.options.reset();
  return codes;
}

}  // namespace tapdash
