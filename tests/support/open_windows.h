#pragma once

#include "platform/forms/form.h"

namespace support {

// True when the window is open now; looking does not load it.
inline bool isOpen(rt::Form& window) {
  return window.isLoaded() && window.Visible();
}

}  // namespace support
