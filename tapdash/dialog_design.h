#pragma once

#include "platform/forms/form.h"

namespace tapdash {

// The game's fixed dialogs: centred, no taskbar button, the game's icon.
rt::Form::Design dialogDesign(const QString& caption, const rt::Rect& client);

}  // namespace tapdash
