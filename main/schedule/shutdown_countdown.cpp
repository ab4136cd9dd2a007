#include "main/schedule/shutdown_countdown.h"

#include <cstdio>
#include <optional>

#include "common/artwork.h"
#include "common/state_files.h"
#include "main/schedule/exit_action.h"
#include "main/shell/pictures.h"
#include "platform/runtime/shutdown.h"

namespace doralune {
namespace {

constexpr int kStep = 3;
constexpr int kFull = 99;
constexpr int kBarEnd = 100;

}  // namespace

Dialog19::Dialog19(Doralune& app)
    : rt::Form(app, "Dialog19",
               {.caption = "מתכונן לסגירת המחשב...",
                .client = {0, 0, 4800, 1800},
                .borderStyle = rt::BorderStyle::FixedDialog}),
      Label1(*this, "Label1", {.rect = {960, 240, 3600, 375}},
             {.caption = "...מתכונן לסגור את המחשב",
              .look = {.font = rt::FontSpec{"Tahoma", 9.75, true}}}),
      Pb1(*this, "Pb1", {.rect = {240, 840, 4320, 300}}, {.min = 0, .max = kBarEnd}),
      Timer1(*this, "Timer1", {.interval = 100}),
      Timer2(*this, "Timer2", {.interval = 100}),
      Command1(*this, "Command1", {.rect = {1920, 1260, 960, 435}}, {.picture = pictures::close()}),
      Image1(*this, "Image1", {.rect = {240, 120, 480, 480}},
             {.picture = common::artwork::productIcon().pixmap(32), .stretch = true}),
      app_(app) {
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Command1.onClick = [this] { Command1_Click(); };
  Label1.onClick = [this] { Label1_Click(); };
}

void Dialog19::Form_Load() {
  rt::ResumeNext on;
  on([&] { Pb1.setValue(0); });
  on([&] { BarValue = 0; });
  on([&] { Action = common::ReadStateValue(common::dataFile(common::files::kShutdownAction)); });
  std::optional<ExitAction> action = exitActionOf(Action);
  if (action) on([&] { Label1.setCaption(action->announcement); });
}

void Dialog19::Timer1_Timer() {
  rt::ResumeNext on;
  // The bar's range ends at 100: a later value is refused and the bar stays full.
  on([&] {
    if (BarValue <= kBarEnd) Pb1.setValue(BarValue);
  });
  on([&] { BarValue += kStep; });
  if (BarValue <= kFull) return;
  // A missing, empty or unknown action does nothing: no guess at what to do.
  if (std::optional<ExitAction> action = exitActionOf(Action))
    takeAction(action->flags, action->reserved);
}

void Dialog19::takeAction(int flags, int reserved) {
  // The call may take a while, and message boxes let timers run: one call only.
  Timer1.setEnabled(false);
  rt::ShutdownAnswer answer = rt::ExitWindowsEx(flags, reserved);
  if (answer.accepted) app_.End();
  std::fprintf(stderr, "doralune: the shutdown was refused: %s\n", qPrintable(answer.reason));
  cancel();
}

void Dialog19::Command1_Click() {
  cancel();
}

void Dialog19::cancel() {
  Timer1.setEnabled(false);
  Unload();
  rt::MsgBox(QStringLiteral("Computer closing is Off"), rt::MsgButtons::OK, rt::MsgIcon::Critical,
             QStringLiteral("Computer closing offed"));
}

void Dialog19::Label1_Click() {
  rt::MsgBox(QStringLiteral("19/23"));
  rt::MsgBox(QStringLiteral("80, 560"));
}

}  // namespace doralune
