#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <vector>

#include "platform/forms/control.h"

namespace rt {

class MenuItem;

struct MenuItemDesign {
  QString caption;
  MenuItem* parent = nullptr;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  QKeySequence shortcut;
};

// A menu of the window's bar, a submenu, a command or a separator ("-").
// A top-level menu that is not visible serves as a popup menu only.
class MenuItem : public Control {
 public:
  using Design = MenuItemDesign;

  MenuItem(Form& form, QString name, Design design);
  ~MenuItem() override;

  QString Caption() const;
  void setCaption(const QString& caption);
  bool Checked() const;
  void setChecked(bool checked);
  bool Enabled() const;
  void setEnabled(bool enabled);
  bool Visible() const;
  void setVisible(bool visible);

  bool isSeparator() const;
  MenuItem* parentItem() const { return parent_; }
  const std::vector<MenuItem*>& items() const { return items_; }
  // The first item of this menu's tree with that name.
  MenuItem* find(const QString& name);
  // Puts this menu's items in the given order (all of them, each once), before any load.
  void arrange(const std::vector<MenuItem*>& order);
  // Reachable by the user: enabled and visible, and so is every menu above it.
  bool reachable() const;

  // The user picks the item.
  void choose();
  // Fills a Qt menu with this menu's items as they are now.
  void populate(QMenu* menu, std::vector<std::pair<QAction*, MenuItem*>>& actions) const;

  Event onClick;

 private:
  void resetToDesign() override;
  void build(FormWindow& window) override;
  void teardown() override;
  void directionChanged() override { update(); }
  void update();
  QAction* builtAfter() const;
  QMenu* submenu() const { return submenu_.data(); }

  Design design_;
  Design current_;
  MenuItem* parent_;
  std::vector<MenuItem*> items_;
  QPointer<QAction> action_;
  QPointer<QMenu> submenu_;
};

}  // namespace rt
