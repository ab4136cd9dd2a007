#include "platform/forms/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "platform/forms/directed_style.h"
#include "platform/forms/form.h"
#include "platform/forms/text_direction.h"

namespace rt {

MenuItem::MenuItem(Form& form, QString name, Design design)
    : Control(form, std::move(name)), design_(design), current_(design), parent_(design.parent) {
  if (parent_) parent_->items_.push_back(this);
}

MenuItem::~MenuItem() {
  delete submenu_.data();
}

bool MenuItem::isSeparator() const {
  return current_.caption == QStringLiteral("-");
}

MenuItem* MenuItem::find(const QString& name) {
  if (this->name() == name) return this;
  for (MenuItem* item : items_)
    if (MenuItem* found = item->find(name)) return found;
  return nullptr;
}

void MenuItem::arrange(const std::vector<MenuItem*>& order) {
  if (std::is_permutation(order.begin(), order.end(), items_.begin(), items_.end())) items_ = order;
}

bool MenuItem::reachable() const {
  if (!current_.enabled) return false;
  if (parent_ && !current_.visible) return false;
  return !parent_ || parent_->reachable();
}

void MenuItem::choose() {
  fire(onClick);
}

void MenuItem::resetToDesign() {
  current_ = design_;
}

void MenuItem::build(FormWindow& window) {
  QWidget* host;
  if (!parent_) {
    if (!current_.visible) return;
    host = window.menuBar();
  } else {
    host = parent_->submenu();
    if (!host) return;
  }
  if (!items_.empty()) {
    submenu_ = new QMenu(host);
    submenu_->setStyle(directedStyle());
    action_ = submenu_->menuAction();
  } else if (isSeparator()) {
    action_ = new QAction(host);
    action_->setSeparator(true);
  } else {
    action_ = new QAction(host);
    action_->setShortcut(current_.shortcut);
    QObject::connect(action_, &QAction::triggered, action_, [this] {
      // The mark changes only through code, never by the pick itself.
      action_->setChecked(current_.checked);
      // A shortcut works only where the user could pick the item.
      if (reachable() && form().Enabled()) choose();
    });
  }
  host->insertAction(builtAfter(), action_);
  update();
}

QAction* MenuItem::builtAfter() const {
  // Items stand in their menu's order even when arranged after they were designed.
  if (!parent_) return nullptr;
  const auto& siblings = parent_->items_;
  for (auto it = std::find(siblings.begin(), siblings.end(), this) + 1; it != siblings.end(); ++it)
    if ((*it)->action_) return (*it)->action_;
  return nullptr;
}

void MenuItem::teardown() {
  action_ = nullptr;
  submenu_ = nullptr;
}

void MenuItem::update() {
  if (!action_) return;
  Qt::LayoutDirection dir = direction();
  // Some styles draw a separator's text as a section title.
  if (!isSeparator()) action_->setText(directed(current_.caption, dir));
  if (submenu_) {
    // A submenu is a window of its own: it does not follow the window's direction.
    submenu_->setLayoutDirection(dir);
    submenu_->setTitle(directed(current_.caption, dir));
  }
  // Only a checked command shows a mark's place, as the original menus do.
  if (!submenu_ && !isSeparator()) action_->setCheckable(current_.checked);
  action_->setChecked(current_.checked);
  // Enabling a window enables its menus again, and each menu then enables its action:
  // a menu disabled on its own stays disabled through that.
  if (submenu_) submenu_->setEnabled(current_.enabled);
  action_->setEnabled(current_.enabled);
  action_->setVisible(current_.visible);
}

QString MenuItem::Caption() const {
  touch();
  return current_.caption;
}

void MenuItem::setCaption(const QString& caption) {
  touch();
  current_.caption = caption;
  update();
}

bool MenuItem::Checked() const {
  touch();
  return current_.checked;
}

void MenuItem::setChecked(bool checked) {
  touch();
  current_.checked = checked;
  update();
}

bool MenuItem::Enabled() const {
  touch();
  return current_.enabled;
}

void MenuItem::setEnabled(bool enabled) {
  touch();
  current_.enabled = enabled;
  update();
}

bool MenuItem::Visible() const {
  touch();
  return current_.visible;
}

void MenuItem::setVisible(bool visible) {
  touch();
  current_.visible = visible;
  update();
}

void MenuItem::populate(QMenu* menu, std::vector<std::pair<QAction*, MenuItem*>>& actions) const {
  Qt::LayoutDirection dir = direction();
  menu->setLayoutDirection(dir);
  menu->setStyle(directedStyle());
  for (MenuItem* item : items_) {
    const Design& state = item->current_;
    if (!state.visible) continue;
    if (item->isSeparator()) {
      menu->addSeparator();
      continue;
    }
    if (!item->items_.empty()) {
      QMenu* sub = menu->addMenu(directed(state.caption, dir));
      sub->menuAction()->setEnabled(state.enabled);
      item->populate(sub, actions);
      continue;
    }
    QAction* action = menu->addAction(directed(state.caption, dir));
    action->setCheckable(state.checked);
    action->setChecked(state.checked);
    action->setEnabled(state.enabled);
    actions.emplace_back(action, item);
  }
}

}  // namespace rt
