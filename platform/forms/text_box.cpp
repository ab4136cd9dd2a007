#include "platform/forms/text_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/forms/keys.h"
#include "platform/forms/text_direction.h"

namespace rt {

namespace {

// What the editor reports back to its box.
struct EditorHooks {
  Event click;
  Event doubleClick;
  Event lostFocus;
  std::function<int(int)> keyPress;  // the key code to type, 0 to discard
  std::function<QString(const QString&)> paste;
};

int keyCodeOf(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Backspace:
      return kKeyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyReturn;
    case Qt::Key_Escape:
      return kKeyEscape;
    default:
      break;
  }
  if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return 0;
  const QString text = event->text();
  return text.size() == 1 && text[0].isPrint() ? text[0].unicode() : 0;
}

// A plain-text editor takes its paragraph direction from the option we give it,
// not from the first strong character as a line edit would.
class TextEditor : public QPlainTextEdit {
 public:
  TextEditor(QWidget* parent, bool multiLine, EditorHooks hooks)
      : QPlainTextEdit(parent), multiLine_(multiLine), hooks_(std::move(hooks)) {
    setTabChangesFocus(true);
    if (!multiLine_) {
      setLineWrapMode(QPlainTextEdit::NoWrap);
      setWordWrapMode(QTextOption::NoWrap);
      setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      document()->setDocumentMargin(1);
    }
  }

  void pasteText(const QString& text) {
    QMimeData data;
    data.setText(text);
    insertFromMimeData(&data);
  }

  void setMask(QChar mask) {
    mask_ = mask;
    viewport()->update();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const int typed = keyCodeOf(event);
    const int kept = typed ? hooks_.keyPress(typed) : 0;
    if (typed && kept == 0) return event->accept();
    if (!multiLine_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
      event->ignore();
      return;
    }
    if (typed && kept != typed) {
      QKeyEvent replaced(event->type(), 0, Qt::NoModifier, QString(QChar(kept)));
      return QPlainTextEdit::keyPressEvent(&replaced);
    }
    QPlainTextEdit::keyPressEvent(event);
  }
  // Pasting, dropping and the context menu all come in here.
  void insertFromMimeData(const QMimeData* source) override {
    QString text = hooks_.paste(source->text());
    if (!multiLine_) text.replace(u'\n', u' ').remove(u'\r');
    insertPlainText(text);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    QPlainTextEdit::mouseReleaseEvent(event);
    hooks_.click();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    hooks_.doubleClick();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QPlainTextEdit::focusOutEvent(event);
    // Another window or a popup taking the keyboard is no move to another control.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
      hooks_.lostFocus();
  }
  // A masked box draws its mask characters instead of the text, and gives nothing away.
  void paintEvent(QPaintEvent* event) override {
    if (mask_.isNull()) return QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    QString shown(toPlainText().size(), mask_);
    int margin = int(document()->documentMargin());
    QRect area = viewport()->rect().adjusted(margin, margin, -margin, -margin);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, int(Qt::AlignLeft | Qt::AlignTop), shown);
    if (hasFocus()) {
      int x = area.left() + fontMetrics().horizontalAdvance(shown.left(textCursor().position()));
      painter.drawLine(x, area.top(), x, area.top() + fontMetrics().height());
    }
  }
  QMimeData* createMimeDataFromSelection() const override {
    if (mask_.isNull()) return QPlainTextEdit::createMimeDataFromSelection();
    return new QMimeData;
  }

 private:
  QChar mask_;
  bool multiLine_;
  EditorHooks hooks_;
};

QString toWidget(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

TextBox::TextBox(Form& form, QString name, Common common, Design design)
    : DesignedControl(form, std::move(name), common, design) {
  current_.text = limited(current_.text);
  design_.text = current_.text;
}

QString TextBox::limited(const QString& text) const {
  return current_.maxLength > 0 ? text.left(current_.maxLength) : text;
}

QWidget* TextBox::createWidget(QWidget* parent) {
  EditorHooks hooks{
      .click = [this] { fire(onClick); },
      .doubleClick = [this] { fire(onDblClick); },
      .lostFocus = [this] { fire(onLostFocus); },
      .keyPress = [this](int keyAscii) { return keyPressed(keyAscii); },
      .paste = [this](const QString& text) { return pasteFilter ? pasteFilter(text) : text; }};
  auto* editor = new TextEditor(parent, current_.multiLine, std::move(hooks));
  if (!current_.takesFocus) editor->setFocusPolicy(Qt::NoFocus);
  applyAppearance(editor, current_.look);
  if (!current_.border) editor->setFrameShape(QFrame::NoFrame);
  if (current_.multiLine) {
    const ScrollBars bars = current_.scrollBars;
    const bool across = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
    const bool down = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
    editor->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (across) editor->setLineWrapMode(QPlainTextEdit::NoWrap);
  }
  editor->setReadOnly(current_.locked);
  editor->setMask(current_.passwordChar);
  QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [this, editor] {
    if (live() == editor) edited();
  });
  return editor;
}

void TextBox::applyDirection() {
  show();
}

void TextBox::show() {
  auto* editor = static_cast<QPlainTextEdit*>(live());
  if (!editor) return;
  QSignalBlocker quiet(editor);
  if (editor->toPlainText() != toWidget(current_.text))
    editor->setPlainText(toWidget(current_.text));
  showReadingDirection();
}

void TextBox::showReadingDirection() {
  auto* editor = static_cast<QPlainTextEdit*>(live());
  // The box stays aligned to its own side; a path or a number in it reads in its own order.
  QTextOption option = editor->document()->defaultTextOption();
  Qt::LayoutDirection reading = readingDirection(current_.text, direction());
  Qt::Alignment alignment = QStyle::visualAlignment(direction(), current_.alignment);
  if (option.textDirection() == reading && option.alignment() == alignment) return;
  option.setTextDirection(reading);
  option.setAlignment(alignment);
  editor->document()->setDefaultTextOption(option);
}

void TextBox::edited() {
  auto* editor = static_cast<QPlainTextEdit*>(live());
  QString typed = editor->toPlainText();
  if (current_.multiLine) typed.replace(u'\n', QStringLiteral("\r\n"));
  if (current_.maxLength > 0 && typed.size() > current_.maxLength) {
    // Keystrokes beyond the maximum length are refused.
    QTextCursor cursor = editor->textCursor();
    int position = cursor.position();
    show();
    cursor = editor->textCursor();
    cursor.setPosition(std::min<int>(position - 1, editor->toPlainText().size()));
    editor->setTextCursor(cursor);
    return;
  }
  if (typed == current_.text) return;
  current_.text = typed;
  showReadingDirection();
  fire(onChange);
}

QString TextBox::Text() const {
  touch();
  return current_.text;
}

void TextBox::setText(const QString& text) {
  touch();
  QString next = limited(text);
  if (next == current_.text) return;
  current_.text = next;
  show();
  raiseEvent(onChange);
}

QColor TextBox::BackColor() const {
  touch();
  return current_.look.backColor;
}

int TextBox::keyPressed(int keyAscii) {
  if (onKeyPress) fire([&] { onKeyPress(keyAscii); });
  return keyAscii;
}

QChar TextBox::PasswordChar() const {
  touch();
  return current_.passwordChar;
}

void TextBox::setPasswordChar(QChar mask) {
  touch();
  current_.passwordChar = mask;
  if (auto* editor = static_cast<TextEditor*>(live())) editor->setMask(mask);
}

void TextBox::type(const QString& text) {
  auto* editor = static_cast<QPlainTextEdit*>(widget());
  for (QChar c : text) {
    const int kept = keyPressed(c.unicode());
    if (kept == 0 || live() != editor) continue;
    editor->moveCursor(QTextCursor::End);
    editor->insertPlainText(QString(QChar(kept)));
  }
}

void TextBox::paste(const QString& text) {
  static_cast<TextEditor*>(widget())->pasteText(text);
}

void TextBox::doubleClick() {
  if (widget()) fire(onDblClick);
}

}  // namespace rt
