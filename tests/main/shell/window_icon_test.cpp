#include <QImage>

#include "common/artwork.h"
#include "main/schedule/alarm_ringing.h"
#include "main/schedule/alarm_settings.h"
#include "main/schedule/clock_window.h"
#include "main/schedule/message_manager.h"
#include "main/schedule/shutdown_countdown.h"
#include "main/schedule/shutdown_settings.h"
#include "main/shell/tip_of_the_day.h"
#include "tests/main/main_menu_fixture.h"

namespace doralune {
namespace {

QImage imageOf(const QIcon& icon) {
  return icon.pixmap(32).toImage();
}

// The main menu, clock, alarm, shutdown and message windows have no icon of their
// own; the tray window and the tip window were designed with the product's.
TEST_F(MainMenuTest, EveryWindowShowsTheProductsIcon) {
  const QImage product = imageOf(common::artwork::productIcon());
  auto iconOf = [](rt::Form& window) { return imageOf(window.window()->windowIcon()); };
  start();
  EXPECT_EQ(iconOf(program.form<Dialog3>()), product);
  EXPECT_EQ(iconOf(menu()), product);
  EXPECT_EQ(iconOf(program.form<Dialog10>()), product);
  harness.prompter.answer(rt::MsgResult::OK);  // the alarm window's load tells of "*"
  EXPECT_EQ(iconOf(program.form<Dialog12>()), product);
  EXPECT_EQ(iconOf(program.form<Dialog11>()), product);
  EXPECT_EQ(iconOf(program.form<Dialog18>()), product);
  EXPECT_EQ(iconOf(program.form<Dialog19>()), product);
  EXPECT_EQ(iconOf(program.form<Dialog23>()), product);
  EXPECT_EQ(iconOf(program.form<frmTip>()), product);
}

}  // namespace
}  // namespace doralune
