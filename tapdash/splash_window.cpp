#include "tapdash/splash_window.h"

#include "tapdash/game_window.h"

namespace tapdash {
namespace {

// White on the black of the splash.
rt::Label::Design line(const QString& caption, double points) {
  return {.caption = caption,
          .look = {.font = rt::FontSpec{.family = "Tahoma", .points = points, .bold = true},
                   .foreColor = QColor(255, 255, 255)},
          .alignment = Qt::AlignHCenter};
}

}  // namespace

SplashWindow::SplashWindow(Tapdash& app, const SplashTexts& texts)
    : rt::Form(app, texts.name,
               {.client = texts.client,
                .startUpPosition = rt::StartUpPosition::CenterScreen,
                .borderStyle = rt::BorderStyle::None}),
      Label1(*this, "Label1", {.rect = {240, 480, texts.client.width - 480, 735}},
             line(texts.title, 24)),
      Label2(*this, "Label2", {.rect = {240, 1440, texts.client.width - 480, 495}},
             line(texts.loading, 12)),
      Timer1(*this, "Timer1", {.interval = 2000}),
      Timer2(*this, "Timer2", {.interval = 3000}),
      Timer3(*this, "Timer3", {.interval = 5000}) {
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  Timer3.onTimer = [this] { Timer3_Timer(); };
}

void SplashWindow::Form_Load() {
  Label2.setVisible(false);
  Label1.setVisible(false);
  setBackColor(rt::systemColor(rt::SystemColor::WindowText));
}

void SplashWindow::Timer1_Timer() {
  Label1.setVisible(true);
}

void SplashWindow::Timer2_Timer() {
  Label2.setVisible(true);
}

void SplashWindow::Timer3_Timer() {
  GameWindow& window = game();
  window.setVisible(true);
  window.setEnabled(true);
  Unload();
}

}  // namespace tapdash
