#include "common/online_page.h"

#include "common/site.h"
#include "platform/desktop/web_browser.h"
#include "platform/forms/timer.h"
#include "platform/runtime/registry.h"
#include "platform/runtime/services.h"

namespace common {
bool ActiveConnection(std::int32_t& probeResult) {
  rt::Registry& registry = rt::registry();
  rt::HKey key = 0;
  probeResult = std::int32_t(registry.openKey(
      rt::reg::LocalMachine, QStringLiteral("System\\CurrentControlSet\\Services\\RemoteAccess"),
      rt::reg::KeyRead, &key));
  if (probeResult != rt::reg::Success) return false;
  std::uint32_t type = 0;
  std::uint32_t size = 4;
  QByteArray data;
  probeResult = std::int32_t(
      registry.queryValue(key, QStringLiteral("Remote Connection"), &type, &data, &size));
  registry.closeKey(key);
  if (probeResult != rt::reg::Success) return false;
  std::uint32_t number = 0;
  for (int i = 0; i < data.size() && i < 4; ++i)
    number |= std::uint32_t(static_cast<unsigned char>(data[i])) << (8 * i);
  return number != 0;
}

void OnlinePageTick(rt::WebBrowser& browser, rt::Timer& timer, std::int32_t& probeResult) {
  if (ActiveConnection(probeResult)) {
    browser.Navigate(site::onlinePage());
    browser.setVisible(true);
    timer.setEnabled(false);
    return;
  }
  browser.setVisible(false);
}

}  // namespace common
