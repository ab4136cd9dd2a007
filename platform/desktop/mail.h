#pragma once

#include <QString>

#include "platform/forms/control.h"
#include "platform/runtime/runtime_error.h"

namespace rt {

// Every failure of the mail controls and the mail system behind them.
constexpr Err kMailFailure = static_cast<Err>(32002);

// Where a session sends: the relay as "host:port" and the envelope sender.
struct MailSettings {
  QString relay;
  QString sender;
};

struct OutgoingMail {
  QString recipient;
  QString subject;
  QString noteText;
};

// The mail system behind the session and message controls. Each failure raises
// kMailFailure with a text that says why.
class MailSystem {
 public:
  virtual ~MailSystem() = default;
  // Opens a session for these settings and returns its non-zero id; a new
  // sign-on replaces the session before it.
  virtual long signOn(const MailSettings& settings) = 0;
  virtual void signOff(long session) = 0;
  // Nothing to fetch when sending only; checks the session.
  virtual void fetch(long session) = 0;
  // The address the mail will go to; refuses what is no mail address.
  virtual QString resolveName(long session, const QString& address) = 0;
  // Runs on a thread of its own while the program's thread waits for it.
  virtual void send(long session, const OutgoingMail& mail) = 0;
};

// The mail session control: signs on to the mail system with its design settings.
class MapiSession : public Control {
 public:
  using Design = MailSettings;

  MapiSession(Form& form, QString name, Design design);

  void SignOn();
  void SignOff();
  // 0 while not signed on.
  long SessionID() const;

 private:
  void resetToDesign() override { session_ = 0; }
  void build(FormWindow&) override {}
  void teardown() override {}

  Design design_;
  long session_ = 0;
};

// The mail message control: one message composed from its properties and sent
// in the session it was given.
class MapiMessages : public Control {
 public:
  MapiMessages(Form& form, QString name);

  long SessionID() const;
  void setSessionID(long session);
  void Fetch();
  // Starts a new, empty message.
  void Compose();
  QString RecipAddress() const;
  void setRecipAddress(const QString& address);
  QString MsgSubject() const;
  void setMsgSubject(const QString& subject);
  QString MsgNoteText() const;
  void setMsgNoteText(const QString& text);
  void ResolveName();
  // Returns once the mail system has taken the message or refused it. Meanwhile the
  // windows repaint under the wait cursor and take no input.
  void Send();

 private:
  void resetToDesign() override;
  void build(FormWindow&) override {}
  void teardown() override {}

  long session_ = 0;
  OutgoingMail mail_;
};

}  // namespace rt
