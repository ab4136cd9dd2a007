#pragma once

#include "downloader/downloader_program.h"
#include "platform/forms/controls.h"
#include "platform/forms/file_lists.h"

namespace downloader {

// Where to save the download: drive, folder and file lists and the path box, proposing the
// URL's file name in the chosen folder.
class frmSave : public rt::Form {
 public:
  using ProgramType = Downloader;
  explicit frmSave(Downloader& app);

  rt::Label Label1;
  rt::DriveListBox Drive1;
  rt::Label Label2;
  rt::DirListBox Dir1;
  rt::Label Label4;
  rt::FileListBox File1;
  rt::Label Label3;
  rt::TextBox FilePath;
  rt::CommandButton Command3;
  rt::CommandButton Command1;

 private:
  void Form_Load() override;
  void Dir1_Change();
  void Drive1_Change();
  void File1_Click();
  void Command3_Click();
  void Command1_Click();
  void proposePath();

  Downloader& app_;
};

}  // namespace downloader
