#pragma once

#include <cstdint>

namespace rt {
class Timer;
class WebBrowser;
}  // namespace rt

namespace common {
// The dial-up probe: true when the dial-up networking value "Remote Connection"
// is a non-zero 4-byte number. `probeResult` keeps the last registry call's code.
bool ActiveConnection(std::int32_t& probeResult);

// One tick of the online-page timer: with a connection up, load the online page,
// show the browser and stop the timer; without one, hide the browser.
void OnlinePageTick(rt::WebBrowser& browser, rt::Timer& timer, std::int32_t& probeResult);

}  // namespace common
