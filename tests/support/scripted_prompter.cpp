#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

#include "platform/forms/menu.h"

namespace support {

namespace {
const char* kindName(ScriptedPrompter::Kind kind) {
  switch (kind) {
    case ScriptedPrompter::Kind::Message:
      return "message box";
    case ScriptedPrompter::Kind::Input:
      return "input box";
    case ScriptedPrompter::Kind::File:
      return "file picker";
    case ScriptedPrompter::Kind::Popup:
      return "popup menu";
  }
  return "dialog";
}
}  // namespace

ScriptedPrompter::~ScriptedPrompter() {
  for (const Answer& left : answers_)
    ADD_FAILURE() << "an answer for a " << kindName(left.kind) << " was never used";
}

void ScriptedPrompter::answer(rt::MsgResult result, WhileOpen whileOpen) {
  answers_.push_back(Answer{Kind::Message, result, std::nullopt, std::move(whileOpen)});
}

void ScriptedPrompter::answerInput(std::optional<QString> text, WhileOpen whileOpen) {
  answers_.push_back(Answer{Kind::Input, rt::MsgResult::OK, std::move(text), std::move(whileOpen)});
}

void ScriptedPrompter::answerFile(std::optional<QString> path, WhileOpen whileOpen) {
  answers_.push_back(Answer{Kind::File, rt::MsgResult::OK, std::move(path), std::move(whileOpen)});
}

void ScriptedPrompter::answerPopup(const QString& itemName, WhileOpen whileOpen) {
  answers_.push_back(Answer{Kind::Popup, rt::MsgResult::OK, itemName, std::move(whileOpen)});
}

QStringList ScriptedPrompter::messages() const {
  QStringList texts;
  for (const Shown& s : shown_)
    if (s.kind == Kind::Message) texts << s.text;
  return texts;
}

std::optional<ScriptedPrompter::Answer> ScriptedPrompter::next(Kind kind, const QString& what) {
  if (answers_.empty() || answers_.front().kind != kind) {
    ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << what.toStdString();
    return std::nullopt;
  }
  Answer answer = std::move(answers_.front());
  answers_.pop_front();
  if (answer.whileOpen) answer.whileOpen();
  return answer;
}

rt::MsgResult ScriptedPrompter::message(const rt::MessageRequest& request) {
  shown_.push_back(Shown{Kind::Message, request.text, request.title, request.buttons, request.icon,
                         request.rightToLeft, request.systemModal});
  auto answer = next(Kind::Message, request.text);
  if (!answer)
    return request.buttons == rt::MsgButtons::YesNo      ? rt::MsgResult::No
           : request.buttons == rt::MsgButtons::OKCancel ? rt::MsgResult::Cancel
                                                         : rt::MsgResult::OK;
  return answer->result;
}

std::optional<QString> ScriptedPrompter::input(const rt::InputRequest& request) {
  shown_.push_back(Shown{Kind::Input, request.prompt, request.title});
  auto answer = next(Kind::Input, request.prompt);
  return answer ? answer->text : std::nullopt;
}

std::optional<QString> ScriptedPrompter::openFile(const rt::FileRequest& request) {
  shown_.push_back(Shown{Kind::File, request.title, request.title});
  auto answer = next(Kind::File, request.title);
  return answer ? answer->text : std::nullopt;
}

rt::MenuItem* ScriptedPrompter::popup(rt::Form&, rt::MenuItem& menu) {
  shown_.push_back(Shown{Kind::Popup, menu.name(), {}});
  auto answer = next(Kind::Popup, menu.name());
  if (!answer || answer->text->isEmpty()) return nullptr;
  rt::MenuItem* item = menu.find(*answer->text);
  if (!item || item == &menu) {
    ADD_FAILURE() << "no item " << answer->text->toStdString() << " in "
                  << menu.name().toStdString();
    return nullptr;
  }
  if (!item->reachable()) {
    ADD_FAILURE() << "item " << item->name().toStdString()
                  << " cannot be picked: disabled or hidden";
    return nullptr;
  }
  return item;
}

}  // namespace support
