#pragma once

#include "platform/forms/control.h"

namespace rt {

struct VScrollBarDesign {
  int min = 0;
  int max = 32767;
  int value = 0;
  int smallChange = 1;
  int largeChange = 1;
};

class VScrollBar : public DesignedControl<VScrollBarDesign> {
 public:
  VScrollBar(Form& form, QString name, Common common, Design design = {});

  int Value() const;
  // A new value from code runs the change handling, as the user's does.
  void setValue(int value);
  int Max() const;
  // A maximum below the value moves the value, which runs the change handling.
  void setMax(int max);

  // The user clicks the lower arrow (+1 small change) or the upper one (-1).
  void step(int direction);

  Event onChange;

 private:
  QWidget* createWidget(QWidget* parent) override;
  void built() override;
  void show();
  int clamped(int value) const;
};

}  // namespace rt
