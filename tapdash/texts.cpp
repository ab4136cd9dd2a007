#include "tapdash/texts.h"

namespace tapdash {

void tell(const Message& message, rt::MsgIcon icon) {
  rt::MsgBox(message.text, rt::MsgButtons::OK, icon, message.title);
}

}  // namespace tapdash
