#pragma once

#include "platform/forms/appearance.h"
#include "platform/forms/control.h"

namespace rt {

struct LabelDesign {
  QString caption;
  Appearance look;
  bool transparent = false;
  Qt::Alignment alignment = Qt::AlignLeft;
  bool autoSize = false;
  bool handCursor = false;
};

// A label: windowless text; it takes clicks unless it is covered.
class Label : public DesignedControl<LabelDesign> {
 public:
  Label(Form& form, QString name, Common common, Design design = {});

  QString Caption() const;
  void setCaption(const QString& caption);
  QColor ForeColor() const;
  QColor BackColor() const;
  void setBackColor(const QColor& color);

  Event onClick;

 private:
  QWidget* createWidget(QWidget* parent) override;
  bool lightweight() const override { return true; }
  void applyDirection() override;
  void built() override { refresh(); }
  void refresh();
  // What a new caption changes: the text and, when the label sizes itself, its size.
  void refreshText();
};

}  // namespace rt
