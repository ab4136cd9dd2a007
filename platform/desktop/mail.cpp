#include "platform/desktop/mail.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QInputEvent>
#include <exception>
#include <functional>
#include <thread>

#include "platform/runtime/services.h"

namespace rt {

MapiSession::MapiSession(Form& form, QString name, Design design)
    : Control(form, std::move(name)), design_(std::move(design)) {}

void MapiSession::SignOn() {
  touch();
  session_ = 0;
  session_ = mail().signOn(design_);
}

void MapiSession::SignOff() {
  touch();
  long session = session_;
  session_ = 0;
  mail().signOff(session);
}

long MapiSession::SessionID() const {
  touch();
  return session_;
}

MapiMessages::MapiMessages(Form& form, QString name) : Control(form, std::move(name)) {}

void MapiMessages::resetToDesign() {
  session_ = 0;
  mail_ = {};
}

long MapiMessages::SessionID() const {
  touch();
  return session_;
}

void MapiMessages::setSessionID(long session) {
  touch();
  session_ = session;
}

void MapiMessages::Fetch() {
  touch();
  mail().fetch(session_);
}

void MapiMessages::Compose() {
  touch();
  mail_ = {};
}

QString MapiMessages::RecipAddress() const {
  touch();
  return mail_.recipient;
}

void MapiMessages::setRecipAddress(const QString& address) {
  touch();
  mail_.recipient = address;
}

QString MapiMessages::MsgSubject() const {
  touch();
  return mail_.subject;
}

void MapiMessages::setMsgSubject(const QString& subject) {
  touch();
  mail_.subject = subject;
}

QString MapiMessages::MsgNoteText() const {
  touch();
  return mail_.noteText;
}

void MapiMessages::setMsgNoteText(const QString& text) {
  touch();
  mail_.noteText = text;
}

void MapiMessages::ResolveName() {
  touch();
  mail_.recipient = mail().resolveName(session_, mail_.recipient);
}

namespace {
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Drops what the user does to any window of the program while it lasts: clicks, keys,
// drops and the close button. Timers, painting and what code sends still go through.
class UserInputHold : public QObject {
 public:
  UserInputHold() { QCoreApplication::instance()->installEventFilter(this); }
  ~UserInputHold() override { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // A shortcut comes from a key even when the event that carries it does not.
    if (event->type() == QEvent::Shortcut) return true;
    if (!event->spontaneous()) return false;
    switch (event->type()) {
      case QEvent::Close:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
      case QEvent::InputMethod:
        event->ignore();
        return true;
      default:
        return dynamic_cast<QInputEvent*>(event) != nullptr;
    }
  }
};

// Runs `work` on a thread of its own and returns when it has ended, raising its failure.
// Meanwhile this thread goes on with its events, so the windows repaint, under the wait
// cursor, and no input reaches them.
void waitFor(const std::function<void()>& work) {
  WaitCursor cursor;
  UserInputHold hold;
  QEventLoop loop;
  std::exception_ptr failure;
  std::jthread worker([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  if (failure) std::rethrow_exception(failure);
}
}  // namespace

void MapiMessages::Send() {
  touch();
  MailSystem& system = mail();
  waitFor([&system, session = session_, message = mail_] { system.send(session, message); });
}

}  // namespace rt
