#include "downloader/file_exists_window.h"

#include <QApplication>
#include <QStyle>

#include "downloader/main_window.h"
#include "downloader/save_to_window.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/services.h"

namespace downloader {
namespace {

QPixmap questionPicture() {
  return QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32);
}

}  // namespace

frmExist::frmExist(Downloader& app)
    : rt::Form(app, "frmExist",
               {.caption = "הקובץ נמצא",
                .client = {0, 0, 5160, 1680},
                .startUpPosition = rt::StartUpPosition::CenterScreen,
                .borderStyle = rt::BorderStyle::FixedDialog,
                .showInTaskbar = false}),
      Picture1(*this, "Picture1", {.rect = {120, 120, 480, 480}}, {.picture = questionPicture()}),
      Label1(*this, "Label1", {.rect = {720, 240, 4320, 255}},
             {.caption = "הקובץ קיים כבר, מה ברצונך לעשות?", .alignment = Qt::AlignRight}),
      Command1(*this, "Command1", {.rect = {120, 1020, 1560, 420}}, {.caption = "&שכתב"}),
      Command2(*this, "Command2", {.rect = {1800, 1020, 1560, 420}}, {.caption = "&המשך הורדה"}),
      Command3(*this, "Command3", {.rect = {3480, 1020, 1560, 420}}, {.caption = "&בטל"}),
      app_(app) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
}

void frmExist::closeBoth() {
  rt::ResumeNext on;
  on([&] { Unload(); });
  on([&] { app_.form<frmSave>().Unload(); });
}

void frmExist::Command1_Click() {
  rt::ResumeNext on;
  Ummmmm& m = app_.ummmmm;
  main& window = app_.form<main>();
  on([&] { rt::files().Kill(m.SavePath); });
  m.ResumeRequested = false;
  on([&] { window.CloseSocket(); });
  on([&] { window.OpenConnection(); });
  closeBoth();
}

void frmExist::Command2_Click() {
  rt::ResumeNext on;
  Ummmmm& m = app_.ummmmm;
  main& window = app_.form<main>();
  m.ResumeRequested = true;
  on([&] { window.CloseSocket(); });
  // A file that cannot be measured is resumed from its start, never from an older offset.
  m.ResumeOffset = 0;
  on([&] { m.ResumeOffset = rt::files().FileLen(m.SavePath); });
  on([&] { window.OpenConnection(); });
  closeBoth();
}

void frmExist::Command3_Click() {
  closeBoth();
}

}  // namespace downloader
