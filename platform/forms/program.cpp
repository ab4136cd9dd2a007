#include "platform/forms/program.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/forms/form.h"
#include "platform/forms/prompter.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/services.h"

namespace rt {

namespace {
Program* currentProgram = nullptr;

void showProgramIcon(const QIcon& icon) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::setWindowIcon(icon);
}
}  // namespace

Program::Program(Info info) : info_(std::move(info)), previous_(currentProgram) {
  currentProgram = this;
  showProgramIcon(info_.icon);
}

Program::~Program() {
  // Windows go before the program they belong to, last created first.
  while (!order_.empty()) {
    Form* form = order_.back();
    order_.pop_back();
    forms_.erase(std::type_index(typeid(*form)));
  }
  currentProgram = previous_;
  showProgramIcon(previous_ ? previous_->info_.icon : QIcon());
}

Program& Program::current() {
  if (!currentProgram) {
    std::fprintf(stderr, "doralune: no program is running\n");
    std::abort();
  }
  return *currentProgram;
}

bool Program::anyFormLoaded() const {
  for (const Form* form : order_)
    if (form->isLoaded()) return true;
  return false;
}

void Program::startWith(Form& startup) {
  starting_ = true;
  dispatch([&startup] {
    startup.Load();
    if (startup.isLoaded()) startup.Show();
  });
  starting_ = false;
}

void Program::dispatchTick(const std::function<void()>& handler) {
  if (!starting_) dispatch(handler);
}

void Program::dispatch(const std::function<void()>& handler) {
  if (ended_ || ending_) return;
  ++depth_;
  try {
    handler();
  } catch (const EndRequest& end) {
    --depth_;
    finish(end.exitCode);
    if (depth_ > 0) throw;
    return;
  } catch (const RuntimeError& error) {
    --depth_;
    if (!ended_) {
      reportUntrapped(error);
      finish(1);
    }
    if (depth_ > 0) throw EndRequest{1};
    return;
  }
  --depth_;
  // A program whose last window is gone ends once no handler runs.
  if (depth_ == 0 && !anyFormLoaded()) finish(0);
}

void Program::End(int exitCode) {
  throw EndRequest{exitCode};
}

void Program::finish(int exitCode) {
  if (ended_) return;
  ended_ = true;
  exitCode_ = exitCode;
  // Ending closes every file, so a file written for Output keeps only what was written.
  if (services().files) files().CloseAll();
  std::fflush(nullptr);
  processExit().exit(exitCode);
}

void Program::reportUntrapped(const RuntimeError& error) {
  MessageRequest box;
  box.text = errorReport(error);
  box.icon = MsgIcon::Critical;
  ending_ = true;
  try {
    MsgBox(box);
  } catch (...) {
    // The program ends either way.
  }
}

}  // namespace rt
