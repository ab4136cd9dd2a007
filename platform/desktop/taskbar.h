#pragma once

#include <QObject>

class QWidget;

namespace rt {

// Keeps every top-level window of the program in the taskbar or out of it, the
// windows opened later too, through the window manager's skip-taskbar state: out when
// the program leaves the taskbar, and always for a window designed not to show there.
// Without an X11 display it does nothing.
class TaskbarPresence : public QObject {
 public:
  TaskbarPresence();
  void setShown(bool shown);
  bool keepsOut(const QWidget& window) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply(QWidget* window, bool mapped);

  bool shown_ = true;
};

}  // namespace rt
