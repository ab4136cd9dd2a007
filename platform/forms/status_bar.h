#pragma once

#include <QStringList>

#include "platform/forms/control.h"

namespace rt {

class StatusBar;

// One panel of a status bar, numbered from 1 as the programs count them.
class StatusPanel {
 public:
  StatusPanel(StatusBar& bar, int index) : bar_(bar), index_(index) {}
  QString Text() const;
  void setText(const QString& text);

 private:
  StatusBar& bar_;
  int index_;
};

struct StatusBarDesign {
  int panels = 1;
};

// A bar of text panels along the bottom of the window.
class StatusBar : public DesignedControl<StatusBarDesign> {
 public:
  StatusBar(Form& form, QString name, Common common, Design design = {});

  StatusPanel Panels(int index) { return StatusPanel(*this, index); }

 private:
  friend class StatusPanel;
  QWidget* createWidget(QWidget* parent) override;
  void resetOwnDesign() override;
  void applyDirection() override { show(); }
  void built() override { show(); }
  void show();
  QString text(int index) const;
  void setText(int index, const QString& text);

  QStringList texts_;
};

}  // namespace rt
