#include "platform/forms/qt_prompter.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_direction.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/services.h"

namespace rt {

namespace {

QMessageBox::Icon iconOf(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical:
      return QMessageBox::Critical;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// A box or popup is no child of the window under it: a timer of its own or of another
// window may unload that window while the box is open.
void standOverActiveWindow(QWidget& box) {
  standOver(box, QApplication::activeWindow());
}

// Room beside a title for the title bar's icon and buttons.
constexpr int kTitleBarControlsPx = 100;

// A window manager cuts a title wider than its window: the box is at least as wide as
// its whole title in the desktop's bold title font (not the program's design font).
void makeRoomForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarControlsPx;
  // Beside the buttons' row, so that the box grows no taller.
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount() - 1, 0, 1, grid->columnCount());
}

}  // namespace

MsgResult QtPrompter::message(const MessageRequest& request) {
  Qt::LayoutDirection direction = request.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
  QMessageBox box(iconOf(request.icon), directed(request.title, direction),
                  directed(request.text, direction));
  box.setLayoutDirection(direction);
  box.setTextFormat(Qt::PlainText);
  if (request.systemModal) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  switch (request.buttons) {
    case MsgButtons::OK:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MsgButtons::OKCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MsgButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
  }
  // A right-to-left box aligns its text right, also one that reads left to right.
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      label && request.rightToLeft)
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  makeRoomForTitle(box);
  standOverActiveWindow(box);
  switch (box.exec()) {
    case QMessageBox::Cancel:
      return MsgResult::Cancel;
    case QMessageBox::Yes:
      return MsgResult::Yes;
    case QMessageBox::No:
      return MsgResult::No;
    default:
      return request.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::OK;
  }
}

std::optional<QString> QtPrompter::input(const InputRequest& request) {
  QInputDialog box;
  box.setWindowTitle(request.title);
  box.setLabelText(directed(request.prompt, Qt::LeftToRight));
  box.setTextValue(request.defaultText);
  standOverActiveWindow(box);
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.textValue();
}

std::optional<QString> QtPrompter::openFile(const FileRequest& request) {
  QString folder =
      request.initialFolder.isEmpty() ? QString() : files().nativePath(request.initialFolder);
  // The programs' folders seldom exist here; the picker opens where the user's files are.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  QFileDialog picker(nullptr, request.title, folder, request.filter);
  picker.setFileMode(QFileDialog::ExistingFile);
  standOverActiveWindow(picker);
  if (picker.exec() != QDialog::Accepted) return std::nullopt;
  QString chosen = picker.selectedFiles().value(0);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

MenuItem* QtPrompter::popup(Form& owner, MenuItem& menu) {
  QMenu shown;
  standOver(shown, owner.window());
  std::vector<std::pair<QAction*, MenuItem*>> actions;
  menu.populate(&shown, actions);
  QAction* chosen = shown.exec(QCursor::pos());
  for (auto& [action, item] : actions)
    if (action == chosen) return item;
  return nullptr;
}

}  // namespace rt
