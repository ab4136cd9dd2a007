#include "downloader/save_to_window.h"

#include "downloader/file_exists_window.h"
#include "downloader/main_window.h"
#include "downloader/url_parts.h"
#include "downloader/window_helpers.h"

namespace downloader {
namespace {

rt::LabelDesign caption(const QString& text) {
  return {.caption = text, .alignment = Qt::AlignRight};
}

}  // namespace

frmSave::frmSave(Downloader& app)
    : rt::Form(app, "frmSave",
               {.caption = "הורד קובץ אל...",
                .client = {0, 0, 4680, 6300},
                .startUpPosition = rt::StartUpPosition::CenterScreen,
                .borderStyle = rt::BorderStyle::FixedDialog,
                .showInTaskbar = false}),
      Label1(*this, "Label1", {.rect = {120, 120, 4440, 255}}, caption(":בחר כונן ")),
      Drive1(*this, "Drive1", {.rect = {120, 390, 4440, 315}}),
      Label2(*this, "Label2", {.rect = {120, 780, 4440, 255}}, caption(":בחר תיקיה")),
      Dir1(*this, "Dir1", {.rect = {120, 1050, 4440, 1575}}),
      Label4(*this, "Label4", {.rect = {120, 2700, 4440, 255}}, caption(":קבצים שנמצאו")),
      File1(*this, "File1", {.rect = {120, 2970, 4440, 1575}}),
      Label3(*this, "Label3", {.rect = {120, 4620, 4440, 255}}, caption(":מיקום")),
      FilePath(*this, "FilePath", {.rect = {120, 4890, 4440, 315}}),
      Command3(*this, "Command3", {.rect = {120, 5520, 1455, 420}}, {.caption = "&אישור"}),
      Command1(*this, "Command1", {.rect = {3105, 5520, 1455, 420}}, {.caption = "ביטול"}),
      app_(app) {
  Dir1.onChange = [this] { Dir1_Change(); };
  Drive1.onChange = [this] { Drive1_Change(); };
  File1.onClick = [this] { File1_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

void frmSave::proposePath() {
  rt::ResumeNext on;
  Ummmmm& m = app_.ummmmm;
  const QString name = proposedFileName(m.RemoteFileName);
  on([&] { m.SavePath = Dir1.Path() + "\\" + name; });
  if (m.SavePath.contains("\\\\")) on([&] { m.SavePath = Dir1.Path() + name; });
  on([&] { FilePath.setText(m.SavePath); });
}

void frmSave::Form_Load() {
  proposePath();
}

void frmSave::Dir1_Change() {
  rt::ResumeNext on;
  proposePath();
  on([&] { File1.setPath(Dir1.Path()); });
}

void frmSave::Drive1_Change() {
  rt::ResumeNext on;
  on([&] { Dir1.setPath(Drive1.Drive()); });
}

void frmSave::File1_Click() {
  rt::ResumeNext on;
  on([&] { FilePath.setText(File1.Path() + "\\" + File1.FileName()); });
}

void frmSave::Command3_Click() {
  rt::ResumeNext on;
  Ummmmm& m = app_.ummmmm;
  on([&] { m.SavePath = FilePath.Text(); });
  if (IsFilePresent(m.SavePath)) {
    on([&] { app_.form<frmExist>().Show(*this); });
    return;
  }
  on([&] { app_.form<main>().OpenConnection(); });
  on([&] { Unload(); });
}

void frmSave::Command1_Click() {
  rt::ResumeNext on;
  on([&] { Unload(); });
}

}  // namespace downloader
