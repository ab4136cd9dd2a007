#pragma once

#include <tuple>

#include "platform/runtime/services.h"

namespace rt {

// Where each kind of service goes in the set.
inline void place(Services& set, MailSystem& mail) {
  set.mail = &mail;
}
inline void place(Services& set, CdDoor& cdDoor) {
  set.cdDoor = &cdDoor;
}
inline void place(Services& set, Sockets& sockets) {
  set.sockets = &sockets;
}
inline void place(Services& set, SoundOutput& sound) {
  set.sound = &sound;
}
inline void place(Services& set, Shutdown& shutdown) {
  set.shutdown = &shutdown;
}

// The machine services of a program's own, beside the ones every program has: each made and
// installed for the object's lifetime, e.g. ProgramServices<QtSockets>. A program links and
// loads only the services it names.
template <class... Own>
class ProgramServices {
 public:
  ProgramServices() : installed_(withOwn()) {}

 private:
  Services withOwn() {
    Services set = services();
    std::apply([&set](auto&... service) { (place(set, service), ...); }, own_);
    return set;
  }

  std::tuple<Own...> own_;
  ScopedServices installed_;
};

}  // namespace rt
