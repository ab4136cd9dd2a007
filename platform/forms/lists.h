#pragma once

#include <QStringList>

#include "platform/forms/appearance.h"
#include "platform/forms/control.h"

namespace rt {

struct ListControlDesign {
  QStringList items;
  Appearance look;
  QString text;  // combo boxes: the text shown while nothing is selected
  bool editable = false;
};

// Items and a selection, shared by list and combo boxes.
class ListControl : public DesignedControl<ListControlDesign> {
 public:
  ListControl(Form& form, QString name, Common common, Design design);

  QString List(int index) const;
  int ListCount() const;
  int ListIndex() const;
  // Selecting from code runs the click handling, every time, as the user's pick does.
  void setListIndex(int index);
  QString Text() const;

  // The user picks an entry.
  void choose(int index);

  Event onClick;

 protected:
  virtual void showItems() = 0;
  virtual void showSelection() = 0;
  void picked(int index);
  int index_ = -1;
  void resetOwnDesign() override;

 private:
  void applyDirection() override { showItems(); }
  void built() override { showItems(); }
};

class ListBox : public ListControl {
 public:
  ListBox(Form& form, QString name, Common common, Design design = {});

 protected:
  void showItems() override;
  void showSelection() override;

 private:
  QWidget* createWidget(QWidget* parent) override;
};

class ComboBox : public ListControl {
 public:
  ComboBox(Form& form, QString name, Common common, Design design = {});

 protected:
  void showItems() override;
  void showSelection() override;

 private:
  QWidget* createWidget(QWidget* parent) override;
};

}  // namespace rt
