#include "platform/desktop/program_services.h"

#include <gtest/gtest.h>

#include "tests/support/recording_cd_door.h"
#include "tests/support/recording_mail.h"
#include "tests/support/recording_shutdown.h"
#include "tests/support/recording_sound.h"
#include "tests/support/scripted_sockets.h"

namespace rt {
namespace {

// A program's own services each go into their own slot over the set before, which comes back
// whole when they end.
TEST(ProgramServices, EachOwnServiceTakesItsSlotAndTheSetBeforeComesBack) {
  support::RecordingSound commonSound;
  Services before;
  before.sound = &commonSound;
  ScopedServices common(before);
  {
    ProgramServices<support::RecordingShutdown, support::RecordingCdDoor, support::ScriptedSockets,
                    support::RecordingMail>
        own;
    const Services& now = services();
    EXPECT_EQ(now.sound, &commonSound);
    EXPECT_NE(dynamic_cast<support::RecordingShutdown*>(now.shutdown), nullptr);
    EXPECT_NE(dynamic_cast<support::RecordingCdDoor*>(now.cdDoor), nullptr);
    EXPECT_NE(dynamic_cast<support::ScriptedSockets*>(now.sockets), nullptr);
    EXPECT_NE(dynamic_cast<support::RecordingMail*>(now.mail), nullptr);
    EXPECT_EQ(now.clock, nullptr);
  }
  const Services& after = services();
  EXPECT_EQ(after.sound, &commonSound);
  EXPECT_EQ(after.shutdown, nullptr);
  EXPECT_EQ(after.cdDoor, nullptr);
  EXPECT_EQ(after.sockets, nullptr);
  EXPECT_EQ(after.mail, nullptr);
}

}  // namespace
}  // namespace rt
