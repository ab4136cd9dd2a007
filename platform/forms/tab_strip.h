#pragma once

#include <QStringList>

#include "platform/forms/control.h"

namespace rt {

struct TabStripDesign {
  QStringList tabs;
};

// A strip of tabs drawn behind the controls that lie on it; it holds none of
// them and takes no keyboard focus.
class TabStrip : public DesignedControl<TabStripDesign> {
 public:
  TabStrip(Form& form, QString name, Common common, Design design = {});

 private:
  QWidget* createWidget(QWidget* parent) override;
  void applyDirection() override { show(); }
  void built() override { show(); }
  void show();
};

}  // namespace rt
