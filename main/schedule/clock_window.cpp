#include "main/schedule/clock_window.h"

#include "platform/runtime/clock.h"

namespace doralune {
Dialog10::Dialog10(Doralune& app)
    : rt::Form(app, "Dialog10",
               {.caption = "שעון",
                .client = {0, 0, 2400, 900},
                .borderStyle = rt::BorderStyle::FixedToolWindow}),
      Label1(*this, "Label1", {.rect = {120, 120, 2160, 660}},
             {.look = {.font = rt::FontSpec{"Tahoma", 18, true}}, .alignment = Qt::AlignHCenter}),
      Timer1(*this, "Timer1", {.interval = 2}) {
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Dialog10::Timer1_Timer() {
  Label1.setCaption(rt::TimeText());
}

}  // namespace doralune
