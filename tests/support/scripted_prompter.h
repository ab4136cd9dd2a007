#pragma once

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/forms/prompter.h"

namespace support {

// Answers the program's dialogs from a script, in order. A dialog with no
// answer left, or of another kind than the next answer, fails the test; so
// does an answer that no dialog used.
class ScriptedPrompter : public rt::Prompter {
 public:
  enum class Kind { Message, Input, File, Popup };
  struct Shown {
    Kind kind;
    QString text;  // message text, input prompt, file dialog title or menu name
    QString title;
    rt::MsgButtons buttons = rt::MsgButtons::OK;
    rt::MsgIcon icon = rt::MsgIcon::None;
    bool rightToLeft = false;
    bool systemModal = false;
  };
  // Runs while the dialog is open: timers may be advanced there.
  using WhileOpen = std::function<void()>;

  ~ScriptedPrompter() override;

  void answer(rt::MsgResult result, WhileOpen whileOpen = {});
  void answerInput(std::optional<QString> text, WhileOpen whileOpen = {});
  void answerFile(std::optional<QString> path, WhileOpen whileOpen = {});
  // The name of the item to pick, or "" to dismiss the menu.
  void answerPopup(const QString& itemName, WhileOpen whileOpen = {});

  const std::vector<Shown>& shown() const { return shown_; }
  QStringList messages() const;
  int unusedAnswers() const { return int(answers_.size()); }

  rt::MsgResult message(const rt::MessageRequest& request) override;
  std::optional<QString> input(const rt::InputRequest& request) override;
  std::optional<QString> openFile(const rt::FileRequest& request) override;
  rt::MenuItem* popup(rt::Form& owner, rt::MenuItem& menu) override;

 private:
  struct Answer {
    Kind kind;
    rt::MsgResult result = rt::MsgResult::OK;
    std::optional<QString> text;
    WhileOpen whileOpen;
  };
  std::optional<Answer> next(Kind kind, const QString& what);

  std::deque<Answer> answers_;
  std::vector<Shown> shown_;
};

}  // namespace support
