#pragma once

#include <QString>

#include "platform/forms/prompter.h"

namespace tapdash {

// A message box's text and title.
struct Message {
  QString text;
  QString title;
};

// Shows the message in a box with an OK button and this icon.
void tell(const Message& message, rt::MsgIcon icon);

}  // namespace tapdash
