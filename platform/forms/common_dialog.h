#pragma once

#include <QString>

#include "platform/forms/control.h"

namespace rt {

struct CommonDialogDesign {
  QString dialogTitle;
  QString initDir;  // a Windows path
  QString filter;
};

// The open-file dialog of a window. A cancelled dialog leaves FileName as it was.
class CommonDialog : public Control {
 public:
  using Design = CommonDialogDesign;

  CommonDialog(Form& form, QString name, Design design = {});

  void setFilter(const QString& filter);
  QString FileName() const;

  // True when a file was chosen.
  bool ShowOpen();

 private:
  void resetToDesign() override;
  void build(FormWindow&) override {}
  void teardown() override {}

  Design design_;
  Design current_;
  QString fileName_;
};

}  // namespace rt
