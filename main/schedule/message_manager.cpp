#include "main/schedule/message_manager.h"

#include "common/artwork.h"
#include "common/state_files.h"
#include "main/shell/pictures.h"

namespace doralune {

Dialog23::Dialog23(Doralune& app)
    : rt::Form(app, "Dialog23",
               {.caption = "Doralune- מנהל ההודעות",
                .client = {0, 0, 4800, 3600},
                .borderStyle = rt::BorderStyle::FixedDialog}),
      Text1(*this, "Text1", {.rect = {240, 240, 4320, 2280}},
            {.text = "הקש הודעה\r\n", .multiLine = true, .scrollBars = rt::ScrollBars::Vertical}),
      Check1(*this, "Check1", {.rect = {2400, 2760, 2160, 315}}, {.caption = "המשך להציג"}),
      Command1(*this, "Command1", {.rect = {1080, 2700, 1080, 600}},
               {.picture = pictures::confirm()}),
      Image1(*this, "Image1", {.rect = {240, 2760, 480, 480}},
             {.picture = common::artwork::productIcon().pixmap(32), .stretch = true}),
      app_(app) {
  Check1.onClick = [this] { Check1_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

void Dialog23::Form_Load() {
  Module1& m = app_.module1;
  m.MessageText = common::ReadStateValue(common::dataFile(common::files::kMessageText));
  Text1.setText(m.MessageText.toText());
  m.MessagesSwitch = common::ReadStateValue(common::dataFile(common::files::kMessagesSwitch));
  Check1.setValue(m.MessagesSwitch == "on" ? 1 : 0);
}

void Dialog23::Check1_Click() {
  common::WriteStateValue(common::dataFile(common::files::kMessagesSwitch),
                          Check1.Value() == 1 ? QStringLiteral("on") : QStringLiteral("off"));
}

void Dialog23::Command1_Click() {
  common::WriteStateValue(common::dataFile(common::files::kMessageText), Text1.Text());
  Unload();
}

}  // namespace doralune
