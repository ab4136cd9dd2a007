#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_direction.h"

// What Qt shows of a window's menus, as the user meets them.

namespace support {

// The Qt menu that shows an item's submenu; null when the window has none.
inline QMenu* shownMenu(rt::Form& window, rt::MenuItem& item) {
  for (QMenu* menu : window.window()->findChildren<QMenu*>())
    if (rt::undirected(menu->title()) == item.Caption()) return menu;
  return nullptr;
}

inline void closeMenuPopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// Whether the user opens the item's submenu: a click on its title in the bar for a
// top menu, Return on it in its menu (opened first) for a submenu; a click opens a
// submenu only after a delay.
inline bool opensForUser(rt::Form& window, rt::MenuItem& item) {
  closeMenuPopups();
  QMenu* menu = shownMenu(window, item);
  if (!menu) return false;
  if (rt::MenuItem* parent = item.parentItem()) {
    QMenu* host = shownMenu(window, *parent);
    if (!host) return false;
    host->popup(QPoint(0, 0));
    host->setActiveAction(menu->menuAction());
    QTest::keyClick(host, Qt::Key_Return);
  } else {
    QMenuBar* bar = window.window()->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  }
  const bool opened = menu->isVisible();
  closeMenuPopups();
  return opened;
}

// The submenu is drawn enabled (its action) and opens exactly when the item says it is
// enabled; a submenu is tried where its menu above it opens.
inline void expectShownAsItsState(rt::Form& window, rt::MenuItem& item) {
  SCOPED_TRACE(item.name().toStdString());
  QMenu* menu = shownMenu(window, item);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->menuAction()->isEnabled(), item.Enabled());
  if (!item.parentItem() || item.parentItem()->Enabled()) {
    EXPECT_EQ(opensForUser(window, item), item.Enabled());
  }
}

}  // namespace support
