#pragma once

#include "platform/forms/prompter.h"

namespace rt {

// Real dialogs: Qt message boxes, input boxes, file pickers and popup menus,
// each running a nested event loop in which timers go on ticking.
class QtPrompter : public Prompter {
 public:
  MsgResult message(const MessageRequest& request) override;
  std::optional<QString> input(const InputRequest& request) override;
  std::optional<QString> openFile(const FileRequest& request) override;
  MenuItem* popup(Form& owner, MenuItem& menu) override;
};

}  // namespace rt
