#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The tray window, the program's start-up window: it owns the notification-area
// icon and the tray menu, and stays out of sight.
class Dialog3 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog3(Doralune& app);

  rt::Image Image1;
  rt::MenuItem mpopupsys;
  rt::MenuItem Menu123;
  rt::MenuItem l;
  rt::MenuItem ReportsTime;
  rt::MenuItem line20;
  rt::MenuItem Linkss;
  rt::MenuItem Babylon;
  rt::MenuItem Office;
  rt::MenuItem Word;
  rt::MenuItem Excel;
  rt::MenuItem PP;
  rt::MenuItem Access;
  rt::MenuItem outlook;
  rt::MenuItem Binder;
  rt::MenuItem Pd;
  rt::MenuItem Fp;
  rt::MenuItem Vb56;
  rt::MenuItem WMP1;
  rt::MenuItem Netex1;
  rt::MenuItem line40;
  rt::MenuItem Homepage123;
  rt::MenuItem Supports1;
  rt::MenuItem line100;
  rt::MenuItem About123;
  rt::MenuItem line19;
  rt::MenuItem Exit123;

  // The folders the registry gave for the outside programs, or "Error".
  rt::Variant OfficeFolder;
  rt::Variant BabylonFolder;
  rt::Variant IdeFolder;
  rt::Variant NetexFolder;

  void Menu123_Click();
  void ReportsTime_Click();
  void Babylon_Click();
  void Word_Click();
  void Excel_Click();
  void PP_Click();
  void Access_Click();
  void outlook_Click();
  void Binder_Click();
  void Vb56_Click();
  void WMP1_Click();
  void Homepage123_Click();
  void Supports1_Click();
  void About123_Click();
  void Exit123_Click();

 private:
  void Form_Load() override;
  void Form_QueryUnload(bool& cancel, rt::UnloadMode mode) override;
  void Form_Unload(bool& cancel) override;
  void Form_Resize() override;
  void Form_MouseMove(int button, int shift, int x, int y) override;

  void keepOutOfSight();
  void addTrayIcon();
  void enableOutsidePrograms();
  void launch(const QString& path);

  Doralune& app_;
};

}  // namespace doralune
