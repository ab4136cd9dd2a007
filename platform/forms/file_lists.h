#pragma once

#include <vector>

#include "platform/forms/lists.h"

namespace rt {

// The drive list: drive C and every drive whose folder exists under the root, as "c:".
class DriveListBox : public ComboBox {
 public:
  DriveListBox(Form& form, QString name, Common common);
  QString Drive() const;
  // Choosing another drive, by code or by the user, runs the change handling.
  void setDrive(const QString& drive);

  Event onChange;

 private:
  void built() override;
  void resetOwnDesign() override;
  void fill();
  void chosen();

  QString drive_;
};

// The folder list: the folders above the current one and the ones inside it. Picking an
// entry goes to that folder.
class DirListBox : public ListBox {
 public:
  DirListBox(Form& form, QString name, Common common);
  // A Windows path: "C:\" at a drive's root, no trailing backslash below it.
  QString Path() const;
  // Going to another folder runs the change handling; a drive alone goes to its root.
  void setPath(const QString& path);

  Event onChange;

 private:
  void built() override;
  void resetOwnDesign() override;
  void fill();
  void chosen();

  QString path_;
  std::vector<QString> entries_;
};

// The file list: the files of one folder, names as on disk, hidden dot files left out.
class FileListBox : public ListBox {
 public:
  FileListBox(Form& form, QString name, Common common);
  QString Path() const;
  void setPath(const QString& path);
  // The selected file's name, or "".
  QString FileName() const;

 private:
  void built() override;
  void resetOwnDesign() override;
  void fill();

  QString path_;
};

}  // namespace rt
