#include "platform/runtime/services.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

Services& services() {
  static Services current;
  return current;
}

template <class T>
static T& required(T* service, const char* name) {
  if (!service) {
    std::fprintf(stderr, "doralune: no %s service installed\n", name);
    std::abort();
  }
  return *service;
}

Clock& clock() {
  return required(services().clock, "clock");
}
TimerService& timers() {
  return required(services().timers, "timer");
}
Prompter& prompter() {
  return required(services().prompter, "prompter");
}
FileSystem& files() {
  return required(services().files, "file system");
}
Registry& registry() {
  return required(services().registry, "registry");
}
Desktop& desktop() {
  return required(services().desktop, "desktop");
}
ProcessExit& processExit() {
  return required(services().processExit, "process exit");
}
RandomSource& random() {
  return required(services().random, "random numbers");
}
MailSystem& mail() {
  return required(services().mail, "mail");
}
CdDoor& cdDoor() {
  return required(services().cdDoor, "CD door");
}
Sockets& sockets() {
  return required(services().sockets, "sockets");
}

ScopedServices::ScopedServices(const Services& replacement) : previous_(services()) {
  services() = replacement;
}

ScopedServices::~ScopedServices() {
  services() = previous_;
}

}  // namespace rt
