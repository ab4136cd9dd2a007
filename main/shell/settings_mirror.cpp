#include "main/shell/settings_mirror.h"

#include "main/schedule/timer_window.h"

namespace doralune {
void ClearMainLabels(Doralune& app) {
  Form1& timers = app.form<Form1>();
  for (rt::Label* label : {&timers.Label1, &timers.Label2, &timers.Label3, &timers.Label4,
                           &timers.Label5, &timers.Label6})
    label->setCaption(QString());
}

}  // namespace doralune
