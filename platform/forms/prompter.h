#pragma once

#include <QString>
#include <optional>

namespace rt {

class Form;
class MenuItem;

enum class MsgButtons { OK, OKCancel, YesNo };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK, Cancel, Yes, No };

struct MessageRequest {
  QString text;
  QString title;
  MsgButtons buttons = MsgButtons::OK;
  MsgIcon icon = MsgIcon::None;
  bool rightToLeft = false;  // right-aligned, right-to-left reading
  bool systemModal = false;  // stays above every window until answered
};

struct InputRequest {
  QString prompt;
  QString title;
  QString defaultText;
};

struct FileRequest {
  QString title;
  QString initialFolder;  // a Windows path
  QString filter;
  QString fileName;
};

// Every modal question goes through here: message boxes, input boxes, file
// pickers and popup menus. Timers keep firing while one is open.
class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual MsgResult message(const MessageRequest& request) = 0;
  // nullopt when cancelled.
  virtual std::optional<QString> input(const InputRequest& request) = 0;
  virtual std::optional<QString> openFile(const FileRequest& request) = 0;
  // The item chosen from `menu`'s items, or nullptr when the menu was dismissed.
  virtual MenuItem* popup(Form& owner, MenuItem& menu) = 0;
};

// The runtime's MsgBox: with no title of its own, the program's title shows.
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OK,
                 MsgIcon icon = MsgIcon::None, const QString& title = {});
MsgResult MsgBox(MessageRequest request);
// The runtime's InputBox: the empty text when cancelled.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

}  // namespace rt
