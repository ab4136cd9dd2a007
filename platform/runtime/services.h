#pragma once

namespace rt {

class Clock;
class TimerService;
class Prompter;
class FileSystem;
class Registry;
class Desktop;
class RandomSource;
class MailSystem;
class CdDoor;
class Sockets;

// Ends the process; tests record it instead.
class ProcessExit {
 public:
  virtual ~ProcessExit() = default;
  virtual void exit(int code) = 0;
};

// What stands in for the machine: one set per running program, swapped for
// recording stand-ins in tests.
struct Services {
  Clock* clock = nullptr;
  TimerService* timers = nullptr;
  Prompter* prompter = nullptr;
  FileSystem* files = nullptr;
  Registry* registry = nullptr;
  Desktop* desktop = nullptr;
  ProcessExit* processExit = nullptr;
  RandomSource* random = nullptr;
  MailSystem* mail = nullptr;
  CdDoor* cdDoor = nullptr;
  Sockets* sockets = nullptr;
};

Services& services();

Clock& clock();
TimerService& timers();
Prompter& prompter();
FileSystem& files();
Registry& registry();
Desktop& desktop();
ProcessExit& processExit();
RandomSource& random();
MailSystem& mail();
CdDoor& cdDoor();
Sockets& sockets();

// Installs a set of services for the lifetime of the object.
class ScopedServices {
 public:
  explicit ScopedServices(const Services& replacement);
  ~ScopedServices();
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

 private:
  Services previous_;
};

}  // namespace rt
