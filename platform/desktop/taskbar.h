#pragma once

#include <QObject>

class QWidget;

namespace rt {

// Keeps every top-level window of the program in the taskbar or out of it, the
// windows opened later too, through the window manager's skip-taskbar state.
// Without an X11 display it does nothing.
class TaskbarPresence : public QObject {
 public:
  void setShown(bool shown);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply(QWidget* window, bool mapped);

  bool shown_ = true;
  bool watching_ = false;
};

}  // namespace rt
