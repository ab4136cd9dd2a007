#include "main/shell/dialog3.h"

#include "common/artwork.h"

Dialog3::Dialog3(Doralune& app)
    : rt::Form(app, "Dialog3",
               {.caption = "Doralune Me",
                .client = {35160, 7815, 1890, 1335},
                .startUpPosition = rt::StartUpPosition::Manual,
                .borderStyle = rt::BorderStyle::FixedToolWindow,
                .showInTaskbar = false,
                .icon = artwork::productIcon()}),
      Image1(*this, "Image1", {.rect = {0, 0, 480, 480}},
             {.picture = artwork::productIcon().pixmap(32)}),
      mpopupsys(*this, "mpopupsys", {.caption = "Pop1", .visible = false}),
      Menu123(*this, "Menu123", {.caption = "&תפריט ראשי", .parent = &mpopupsys}),
      l(*this, "l", {.caption = "-", .parent = &mpopupsys}),
      ReportsTime(*this, "ReportsTime",
                  {.caption = "&דיווח הזמן", .parent = &mpopupsys, .checked = true}),
      line20(*this, "line20", {.caption = "-", .parent = &mpopupsys}),
      Linkss(*this, "Linkss", {.caption = "&קיצורים", .parent = &mpopupsys}),
      Babylon(*this, "Babylon", {.caption = "בבילון", .parent = &Linkss}),
      Office(*this, "Office", {.caption = "Microsoft Office", .parent = &Linkss}),
      Word(*this, "Word", {.caption = "Microsoft Word", .parent = &Office}),
      Excel(*this, "Excel", {.caption = "Microsoft Excel", .parent = &Office}),
      PP(*this, "PP", {.caption = "Micorosft PowerPoint", .parent = &Office}),
      Access(*this, "Access", {.caption = "Microsoft Access", .parent = &Office}),
      outlook(*this, "outlook", {.caption = "Micorosft Outlook", .parent = &Office}),
      Binder(*this, "Binder", {.caption = "Microsoft Binder", .parent = &Office}),
      Pd(*this, "Pd", {.caption = "Microsoft PhotoDraw", .parent = &Office}),
      Fp(*this, "Fp", {.caption = "Microsoft FrontPage", .parent = &Office}),
      Vb56(*this, "Vb56", {.caption = "Visual Basic", .parent = &Linkss}),
      WMP1(*this, "WMP1", {.caption = "WMedia Player", .parent = &Linkss}),
      Netex1(*this, "Netex1", {.caption = "Netex", .parent = &Linkss}),
      line40(*this, "line40", {.caption = "-", .parent = &mpopupsys}),
      Homepage123(*this, "Homepage123", {.caption = "&דף הבית", .parent = &mpopupsys}),
      Supports1(*this, "Supports1", {.caption = "&תמיכה", .parent = &mpopupsys}),
      line100(*this, "line100", {.caption = "-", .parent = &mpopupsys}),
      About123(*this, "About123", {.caption = "&אודות", .parent = &mpopupsys}),
      line19(*this, "line19", {.caption = "-", .parent = &mpopupsys}),
      Exit123(*this, "Exit123", {.caption = "&יציאה", .parent = &mpopupsys}),
      app_(app) {}

void Dialog3::Form_Load() {}
