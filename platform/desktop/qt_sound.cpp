#include "platform/desktop/qt_sound.h"

#include "platform/desktop/module_entries.h"
#include "platform/desktop/module_loader.h"

namespace rt {

std::unique_ptr<Sound> QtSoundOutput::load(const QString& nativePath) {
  if (!module_)
    module_ = fromModule<decltype(doralune_sound_output)>(kSoundModule, "doralune_sound_output");
  return module_ ? module_->load(nativePath) : nullptr;
}

}  // namespace rt
