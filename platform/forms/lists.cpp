#include "platform/forms/lists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "platform/forms/directed_style.h"
#include "platform/forms/text_direction.h"
#include "platform/runtime/runtime_error.h"

namespace rt {

ListControl::ListControl(Form& form, QString name, Common common, Design design)
    : DesignedControl(form, std::move(name), common, design) {}

void ListControl::resetOwnDesign() {
  DesignedControl::resetOwnDesign();
  index_ = -1;
}

QString ListControl::List(int index) const {
  touch();
  return index >= 0 && index < current_.items.size() ? current_.items[index] : QString();
}

int ListControl::ListCount() const {
  touch();
  return int(current_.items.size());
}

int ListControl::ListIndex() const {
  touch();
  return index_;
}

void ListControl::setListIndex(int index) {
  touch();
  if (index < -1 || index >= current_.items.size()) raise(Err::InvalidCall);
  index_ = index;
  showSelection();
  if (index >= 0) raiseEvent(onClick);
}

QString ListControl::Text() const {
  touch();
  if (index_ >= 0) return current_.items[index_];
  return current_.text;
}

void ListControl::choose(int index) {
  touch();
  if (index < 0 || index >= current_.items.size()) return;
  picked(index);
}

void ListControl::picked(int index) {
  index_ = index;
  showSelection();
  fire(onClick);
}

ListBox::ListBox(Form& form, QString name, Common common, Design design)
    : ListControl(form, std::move(name), common, std::move(design)) {}

QWidget* ListBox::createWidget(QWidget* parent) {
  auto* list = new QListWidget(parent);
  applyAppearance(list, current_.look);
  // A pick selects its row; the keyboard's focus arriving only makes a row current.
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, list] {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    int row = selected.isEmpty() ? -1 : list->row(selected.first());
    if (live() == list && row >= 0 && row != index_) picked(row);
  });
  return list;
}

void ListBox::showItems() {
  auto* list = static_cast<QListWidget*>(live());
  if (!list) return;
  QSignalBlocker quiet(list);
  list->clear();
  for (const QString& item : current_.items) list->addItem(directed(item, direction()));
  list->setCurrentRow(index_);
}

void ListBox::showSelection() {
  if (auto* list = static_cast<QListWidget*>(live())) {
    QSignalBlocker quiet(list);
    list->setCurrentRow(index_);
  }
}

ComboBox::ComboBox(Form& form, QString name, Common common, Design design)
    : ListControl(form, std::move(name), common, std::move(design)) {}

QWidget* ComboBox::createWidget(QWidget* parent) {
  auto* combo = new QComboBox(parent);
  // The style draws the drop-down's entries as menu items.
  combo->setStyle(directedStyle());
  applyAppearance(combo, current_.look);
  combo->setEditable(current_.editable);
  QObject::connect(combo, &QComboBox::activated, combo, [this, combo](int row) {
    if (live() == combo && row >= 0) picked(row);
  });
  if (QLineEdit* edit = combo->lineEdit()) {
    // Typed text is only text: it neither becomes an entry nor selects one.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    QObject::connect(edit, &QLineEdit::textEdited, combo, [this, combo](const QString& text) {
      if (live() != combo) return;
      index_ = -1;
      current_.text = text;
    });
  }
  return combo;
}

void ComboBox::showItems() {
  auto* combo = static_cast<QComboBox*>(live());
  if (!combo) return;
  QSignalBlocker quiet(combo);
  // The drop-down is a window of its own: it does not follow the window's direction.
  combo->view()->parentWidget()->setLayoutDirection(direction());
  combo->clear();
  for (const QString& item : current_.items) combo->addItem(directed(item, direction()));
  combo->setPlaceholderText(directed(current_.text, direction()));
  showSelection();
}

void ComboBox::showSelection() {
  auto* combo = static_cast<QComboBox*>(live());
  if (!combo) return;
  QSignalBlocker quiet(combo);
  combo->setCurrentIndex(index_);
  // A line edit takes its direction from the text unless told by a mark.
  if (index_ < 0 && combo->lineEdit())
    combo->lineEdit()->setText(directed(current_.text, direction()));
}

}  // namespace rt
