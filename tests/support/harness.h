#pragma once

#include <memory>

#include "platform/runtime/random.h"
#include "platform/runtime/registry.h"
#include "platform/runtime/services.h"
#include "platform/runtime/virtual_time.h"
#include "tests/support/qt_printers.h"
#include "tests/support/recording_cd_door.h"
#include "tests/support/recording_desktop.h"
#include "tests/support/recording_mail.h"
#include "tests/support/recording_shutdown.h"
#include "tests/support/recording_sound.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/scripted_sockets.h"
#include "tests/support/temp_root.h"

namespace support {

// A timer fires at the first system tick at or after its due time: at most this much later.
inline constexpr qint64 kSystemTickMs = rt::TickSchedule::kSystemTickMs;

// Records how the program would have ended the process.
class RecordedExit : public rt::ProcessExit {
 public:
  void exit(int code) override {
    ended = true;
    this->code = code;
  }
  bool ended = false;
  int code = 0;
};

// Everything a program needs of the machine, in stand-ins: a fresh root with
// drive C, virtual time, scripted dialogs, a registry in the root, a recording
// desktop, a recording mail system and a recorded exit. Construct it before the program under test.
class Harness {
 public:
  Harness();
  ~Harness();

  // Moves virtual time on, firing due timers, then lets Qt deliver posted events.
  void advance(qint64 ms);

  TempRoot root;
  rt::VirtualTime time;
  ScriptedPrompter prompter;
  RecordedExit exit;
  RecordingDesktop desktop;
  RecordingMail mail;
  rt::Registry registry;
  // A fresh program's generator; tests that need chosen draws install ScriptedDraws.
  rt::Generator random;
  RecordingCdDoor cdDoor;
  ScriptedSockets sockets;
  RecordingSound sound;
  RecordingShutdown shutdown;

 private:
  std::unique_ptr<rt::ScopedServices> installed_;
};

}  // namespace support
