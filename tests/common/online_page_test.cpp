#include "common/online_page.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/site.h"
#include "platform/desktop/web_browser.h"
#include "platform/forms/controls.h"
#include "tests/support/harness.h"
#include "tests/support/loopback_proxy.h"

namespace common {
namespace {

const QString kDialUpKey = "System\\CurrentControlSet\\Services\\RemoteAccess";
const QString kConnectionValue = "Remote Connection";

TEST(DialUpProbe, OnlineOnlyWhenTheValueIsANonZeroFourByteNumber) {
  struct Case {
    const char* name;
    std::function<void(rt::Registry&)> seed;
    bool online;
    long probeResult;
  } cases[] = {
      {"no dial-up networking", [](rt::Registry&) {}, false, rt::reg::FileNotFound},
      {"key without the value",
       [](rt::Registry& r) { r.setDword(rt::reg::LocalMachine, kDialUpKey, "Other", 1); }, false,
       rt::reg::FileNotFound},
      {"zero",
       [](rt::Registry& r) { r.setDword(rt::reg::LocalMachine, kDialUpKey, kConnectionValue, 0); },
       false, rt::reg::Success},
      {"one",
       [](rt::Registry& r) { r.setDword(rt::reg::LocalMachine, kDialUpKey, kConnectionValue, 1); },
       true, rt::reg::Success},
      {"high bit only",
       [](rt::Registry& r) {
         r.setDword(rt::reg::LocalMachine, kDialUpKey, kConnectionValue, 0x80000000u);
       },
       true, rt::reg::Success},
      {"four bytes, last one set",
       [](rt::Registry& r) {
         r.setBinary(rt::reg::LocalMachine, kDialUpKey, kConnectionValue,
                     QByteArray("\0\0\0\x01", 4));
       },
       true, rt::reg::Success},
      {"longer than four bytes",
       [](rt::Registry& r) {
         r.setBinary(rt::reg::LocalMachine, kDialUpKey, kConnectionValue,
                     QByteArray("\x01\0\0\0\x01", 5));
       },
       false, rt::reg::MoreData},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    support::Harness harness;
    c.seed(harness.registry);
    std::int32_t probeResult = -1;
    EXPECT_EQ(ActiveConnection(probeResult), c.online);
    EXPECT_EQ(probeResult, c.probeResult);
  }
}

// A window with the online-page timer, as the main menu window and the question
// sender carry it.
class OnlineWindow : public rt::Form {
 public:
  using ProgramType = rt::Program;
  explicit OnlineWindow(rt::Program& program)
      : rt::Form(program, "OnlineWindow", {.client = {0, 0, 4800, 3600}}),
        Wb1(*this, "Wb1", {.rect = {0, 0, 4800, 3000}}),
        Timer5(*this, "Timer5", {.interval = 1000}) {
    Timer5.onTimer = [this] { OnlinePageTick(Wb1, Timer5, probeResult); };
  }

  rt::WebBrowser Wb1;
  rt::Timer Timer5;
  std::int32_t probeResult = -1;
};

class OnlinePage : public ::testing::Test {
 protected:
  OnlinePage() { EXPECT_TRUE(proxy_.listening()); }

  void connect(std::uint32_t up) {
    harness.registry.setDword(rt::reg::LocalMachine, kDialUpKey, kConnectionValue, up);
  }
  OnlineWindow& window() { return program.form<OnlineWindow>(); }
  void load() {
    program.dispatch([this] { window().Show(); });
  }

  support::Harness harness;
  rt::Program program{rt::Program::Info{"Online", ""}};

 private:
  support::LoopbackProxy proxy_;
};

TEST_F(OnlinePage, HidesTheBrowserWhileOfflineAndLoadsThePageOnceTheConnectionIsUp) {
  load();
  for (int tick = 0; tick < 3; ++tick) {
    harness.advance(1000);
    EXPECT_FALSE(window().Wb1.Visible());
    EXPECT_TRUE(window().Timer5.Enabled());
    EXPECT_TRUE(window().Wb1.LocationURL().isEmpty());
  }
  connect(1);
  harness.advance(999);
  EXPECT_FALSE(window().Wb1.Visible());
  harness.advance(1);
  EXPECT_TRUE(window().Wb1.Visible());
  EXPECT_EQ(window().Wb1.LocationURL(), site::onlinePage());
  EXPECT_FALSE(window().Timer5.Enabled());
  EXPECT_EQ(window().probeResult, rt::reg::Success);

  connect(0);
  harness.advance(5000);
  EXPECT_TRUE(window().Wb1.Visible()) << "the page is loaded once per load of its window";
}

TEST_F(OnlinePage, AConnectionAlreadyUpLoadsThePageAtTheFirstTick) {
  connect(7);
  load();
  EXPECT_TRUE(window().Wb1.LocationURL().isEmpty());
  harness.advance(1000);
  EXPECT_EQ(window().Wb1.LocationURL(), site::onlinePage());
  EXPECT_TRUE(window().Wb1.Visible());
  EXPECT_FALSE(window().Timer5.Enabled());
}

}  // namespace

}  // namespace common
