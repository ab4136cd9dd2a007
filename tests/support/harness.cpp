#include "tests/support/harness.h"

#include <QCoreApplication>

namespace support {

Harness::Harness() : registry(rt::Registry::defaultStoreFile(root.root())) {
  rt::Services services = rt::services();
  services.clock = &time;
  services.timers = &time;
  services.prompter = &prompter;
  services.registry = &registry;
  services.desktop = &desktop;
  services.processExit = &exit;
  services.random = &random;
  services.mail = &mail;
  services.cdDoor = &cdDoor;
  services.sockets = &sockets;
  services.sound = &sound;
  services.shutdown = &shutdown;
  installed_ = std::make_unique<rt::ScopedServices>(services);
}

Harness::~Harness() {
  installed_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Harness::advance(qint64 ms) {
  time.advance(ms);
  QCoreApplication::processEvents();
}

}  // namespace support
