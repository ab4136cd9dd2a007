#include "platform/desktop/mail.h"

#include <QGuiApplication>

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
}  // namespace

void MapiMessages::Send() {
  touch();
  WaitCursor wait;
  mail().send(session_, mail_);
}

}  // namespace rt
