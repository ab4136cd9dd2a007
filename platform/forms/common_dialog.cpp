#include "platform/forms/common_dialog.h"

#include "platform/forms/prompter.h"
#include "platform/runtime/services.h"

namespace rt {

CommonDialog::CommonDialog(Form& form, QString name, Design design)
    : Control(form, std::move(name)), design_(design), current_(design) {}

void CommonDialog::resetToDesign() {
  current_ = design_;
  fileName_.clear();
}

void CommonDialog::setFilter(const QString& filter) {
  touch();
  current_.filter = filter;
}

QString CommonDialog::FileName() const {
  touch();
  return fileName_;
}

bool CommonDialog::ShowOpen() {
  touch();
  std::optional<QString> chosen = prompter().openFile(
      FileRequest{current_.dialogTitle, current_.initDir, current_.filter, fileName_});
  if (chosen) fileName_ = *chosen;
  return chosen.has_value();
}

}  // namespace rt
