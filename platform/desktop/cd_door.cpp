#include "platform/desktop/cd_door.h"

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/runtime/services.h"

namespace rt {

namespace {

constexpr long kCommandFailed = 263;
constexpr const char* kDrive = "/dev/cdrom";

bool request(unsigned long what) {
  int drive = ::open(kDrive, O_RDONLY | O_NONBLOCK);
  if (drive < 0) return false;
  bool done = ::ioctl(drive, what, 0) == 0;
  ::close(drive);
  return done;
}

}  // namespace

bool LinuxCdDoor::open() {
  return request(CDROMEJECT);
}

bool LinuxCdDoor::close() {
  return request(CDROMCLOSETRAY);
}

long mciSendString(const QString& command) {
  QString normal = command.simplified().toLower();
  bool done;
  if (normal == QLatin1String("set cdaudio door open"))
    done = cdDoor().open();
  else if (normal == QLatin1String("set cdaudio door closed"))
    done = cdDoor().close();
  else
    return kCommandFailed;
  return done ? 0 : kCommandFailed;
}

}  // namespace rt
