#include "platform/desktop/environment.h"

#include <cstdio>
#include <cstdlib>

#include "platform/desktop/qt_desktop.h"
#include "platform/forms/qt_prompter.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/random.h"
#include "platform/runtime/registry.h"
#include "platform/runtime/services.h"
#include "platform/runtime/timer_service.h"

namespace rt {

namespace {
class ImmediateExit : public ProcessExit {
 public:
  void exit(int code) override {
    std::fflush(nullptr);
    std::_Exit(code);
  }
};
}  // namespace

struct DesktopEnvironment::Parts {
  SystemClock clock;
  QtTimerService timers;
  QtPrompter prompter;
  FileSystem files{FileSystem::defaultRoot()};
  Registry registry{Registry::defaultStoreFile(files.root())};
  QtDesktop desktop;
  ImmediateExit exit;
  Generator random;
  std::unique_ptr<ScopedServices> installed;
};

DesktopEnvironment::DesktopEnvironment() : parts_(std::make_unique<Parts>()) {
  // The services only some programs have stay as they are (ProgramServices).
  Services services = rt::services();
  services.clock = &parts_->clock;
  services.timers = &parts_->timers;
  services.prompter = &parts_->prompter;
  services.files = &parts_->files;
  services.registry = &parts_->registry;
  services.desktop = &parts_->desktop;
  services.processExit = &parts_->exit;
  services.random = &parts_->random;
  parts_->installed = std::make_unique<ScopedServices>(services);
}

DesktopEnvironment::~DesktopEnvironment() = default;

}  // namespace rt
