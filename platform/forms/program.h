#pragma once

#include <QIcon>
#include <QString>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace rt {

class Form;
class RuntimeError;

// Thrown by End: unwinds every handler at once, with no unload of any window.
struct EndRequest {
  int exitCode;
};

// One running program: its windows (one default instance of each), its event
// dispatch and its end.
class Program {
 public:
  struct Info {
    QString title;     // default title of message boxes
    QString comments;  // the version comment
    int major = 0;     // version numbers
    int minor = 0;
    int revision = 0;
    // Shown by every window and box of the program that has no icon of its own.
    QIcon icon;
  };

  explicit Program(Info info);
  virtual ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  static Program& current();
  const Info& info() const { return info_; }

  // The window's single instance, created on first use.
  template <class F>
  F& form() {
    auto& slot = forms_[std::type_index(typeid(F))];
    if (!slot) {
      slot = std::make_unique<F>(static_cast<typename F::ProgramType&>(*this));
      order_.push_back(slot.get());
    }
    return static_cast<F&>(*slot);
  }

  // Loads the start-up window and shows it once its load has ended.
  template <class F>
  void start() {
    startWith(form<F>());
  }

  // Runs the handler of one user or timer event. A runtime error that no
  // handler trapped is reported in the runtime's message and ends the program.
  void dispatch(const std::function<void()>& handler);
  // Runs a timer's tick. No tick runs before start-up has ended: a box that the
  // start-up opens must not let the timers of the windows it loaded work already.
  void dispatchTick(const std::function<void()>& handler);

  // End: the program stops at once.
  [[noreturn]] void End(int exitCode = 0);

  bool hasEnded() const { return ended_; }
  int exitCode() const { return exitCode_; }
  bool anyFormLoaded() const;

 private:
  void startWith(Form& startup);
  void finish(int exitCode);
  void reportUntrapped(const RuntimeError& error);

  Info info_;
  std::unordered_map<std::type_index, std::unique_ptr<Form>> forms_;
  std::vector<Form*> order_;
  int depth_ = 0;
  bool starting_ = false;
  // The untrapped error's message is open: the program is ending and runs no handler.
  bool ending_ = false;
  bool ended_ = false;
  int exitCode_ = 0;
  Program* previous_;
};

}  // namespace rt
