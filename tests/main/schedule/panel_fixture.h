#pragma once

#include <QStringList>

#include "main/shell/main_menu.h"
#include "tests/main/folder_events.h"
#include "timer_window_fixture.h"

namespace doralune {
// The panel's features, in the list's order.
enum PanelItem { kAlarmItem, kMessageItem, kClockItem, kReportItem, kShutdownItem, kRunItem };

// The resident program started, with the main menu window open on the panel. The
// tip of the day is off, so that nothing else opens.
class Panel : public Resident {
 public:
  Panel() { put("tip.sys", numberFile(2)); }

  Form2& form2() { return program.form<Form2>(); }
  void open() {
    loadAndSettle();
    act([&] { form2().Show(); });
  }
  void select(int item) {
    act([&] { form2().scheduler.Li.choose(item); });
  }
  // The ten digit boxes: time row, then date row.
  QStringList boxes() {
    SchedulerPanel& f = form2().scheduler;
    return {f.Text1.Text(),     f.Text11.Text(),    f.Text111.Text(), f.Text1111.Text(),
            f.Text2.Text(),     f.Text22.Text(),    f.Text222.Text(), f.Text2222.Text(),
            f.Text22222.Text(), f.Text222222.Text()};
  }
  QString hint() { return form2().Sb1.Panels(2).Text(); }
  QString feature() { return form2().Sb1.Panels(3).Text(); }
  // Files written from now on, by lower-case name, in order.
  void watchWrites() {
    events_ = std::make_unique<FolderEvents>(harness.root.native("C:\\doralune"));
  }
  QStringList writes() {
    QStringList names;
    for (const QString& name : events_->written()) names << name.toLower();
    return names;
  }

 private:
  std::unique_ptr<FolderEvents> events_;
};

}  // namespace doralune
