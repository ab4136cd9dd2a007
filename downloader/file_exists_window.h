#pragma once

#include "downloader/downloader_program.h"
#include "platform/forms/controls.h"

namespace downloader {

// The target file exists already: overwrite it, continue it from its length, or give up.
class frmExist : public rt::Form {
 public:
  using ProgramType = Downloader;
  explicit frmExist(Downloader& app);

  rt::PictureBox Picture1;
  rt::Label Label1;
  rt::CommandButton Command1;
  rt::CommandButton Command2;
  rt::CommandButton Command3;

 private:
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void closeBoth();

  Downloader& app_;
};

}  // namespace downloader
