#include "platform/forms/prompter.h"

#include "platform/forms/program.h"
#include "platform/runtime/services.h"

namespace rt {

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
  return MsgBox(MessageRequest{text, title, buttons, icon});
}

MsgResult MsgBox(MessageRequest request) {
  if (request.title.isEmpty()) request.title = Program::current().info().title;
  return prompter().message(request);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  InputRequest request{prompt, title.isEmpty() ? Program::current().info().title : title,
                       defaultText};
  return prompter().input(request).value_or(QString());
}

}  // namespace rt
