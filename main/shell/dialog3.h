#pragma once

#include "main/doralune_program.h"
#include "platform/controls.h"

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

 private:
  void Form_Load() override;

  Doralune& app_;
};
