#include "faq/question_window.h"

#include "common/artwork.h"
#include "common/online_page.h"
#include "common/open_document.h"
#include "common/site.h"
#include "common/state_files.h"
#include "faq/about_window.h"
#include "faq/question_body.h"
#include "platform/forms/prompter.h"

namespace faq {
namespace {
const rt::FontSpec kButtonFont{.family = QStringLiteral("Tahoma"), .points = 8.25, .bold = true};
const rt::Rect kBrowserArea{2760, 3000, 5520, 2880};
}  // namespace

Form1::Form1(FaqProgram& program)
    : rt::Form(program, "Form1",
               {.caption = "שליחת שאלות מקוונות",
                .client = {0, 0, 8400, 6000},
                .startUpPosition = rt::StartUpPosition::CenterScreen,
                .borderStyle = rt::BorderStyle::FixedSingle}),
      Label4(*this, "Label4", {.rect = {120, 120, 8160, 300}},
             {.caption = "הקלד את השאלה או את הבקשה שתפורסם באתר:",
              .look = {.font = rt::FontSpec{.family = QStringLiteral("Tahoma"),
                                            .points = 9,
                                            .bold = true,
                                            .underline = true}},
              .alignment = Qt::AlignRight}),
      Text4(*this, "Text4", {.rect = {120, 480, 8160, 2400}},
            {.look = {.backColor = QColor(224, 224, 224)},
             .multiLine = true,
             .scrollBars = rt::ScrollBars::Both}),
      Command4(*this, "Command4", {.rect = {120, 3000, 2400, 495}},
               {.caption = "שלח", .look = {.font = kButtonFont}}),
      Command5(*this, "Command5", {.rect = {120, 3600, 2400, 495}},
               {.caption = "סגור תפריט", .look = {.font = kButtonFont}}),
      Wb1(*this, "Wb1", {.rect = kBrowserArea}),
      Image1(*this, "Image1", {.rect = kBrowserArea},
             {.picture = common::artwork::banner(368, 192), .stretch = true}),
      Timer1(*this, "Timer1", {.interval = 1000, .enabled = true}),
      MAPISession1(*this, "MAPISession1",
                   {.relay = common::site::mailRelay(), .sender = common::site::mailSender()}),
      MAPIMessages1(*this, "MAPIMessages1"),
      file(*this, "file", {.caption = "&קובץ"}),
      exit1(*this, "exit1", {.caption = "יציאה", .parent = &file}),
      Help(*this, "Help", {.caption = "&עזרה"}),
      HomePage(*this, "HomePage", {.caption = "דף הבית", .parent = &Help}),
      line23(*this, "line23", {.caption = "-", .parent = &Help}),
      About(*this, "About", {.caption = "אודות", .parent = &Help}),
      app_(program) {
  Command4.onClick = [this] { Command4_Click(); };
  Command5.onClick = [this] { Command5_Click(); };
  exit1.onClick = [this] { exit1_Click(); };
  HomePage.onClick = [this] { HomePage_Click(); };
  About.onClick = [this] { About_Click(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Form1::Form_Load() {
  rt::ResumeNext on;
  on([&] { UserEmail = common::ReadStateValue(common::dataFile(common::files::kUserEmail)); });
  on([&] {
    UserFirstName = common::ReadStateValue(common::dataFile(common::files::kUserFirstName));
  });
  on([&] {
    UserLastName = common::ReadStateValue(common::dataFile(common::files::kUserLastName));
  });
}

void Form1::Command4_Click() {
  rt::ResumeNext on;
  on([&] { MAPISession1.SignOn(); });
  on([&] { MAPIMessages1.setSessionID(MAPISession1.SessionID()); });
  on([&] { MAPIMessages1.Fetch(); });
  on([&] { MAPIMessages1.Compose(); });
  on([&] { MAPIMessages1.setRecipAddress(common::site::supportMailbox()); });
  on([&] { MAPIMessages1.setMsgSubject(QStringLiteral("Doralune- Faq")); });
  on([&] {
    MAPIMessages1.setMsgNoteText(
        QuestionBody(Text4.Text(), UserFirstName, UserLastName, UserEmail));
  });
  on([&] { MAPIMessages1.ResolveName(); });
  on([&] { MAPIMessages1.Send(); });
  // A question that never left must not look sent.
  if (const auto& failure = on.firstError())
    rt::MsgBox({.text = QStringLiteral("שליחת השאלה נכשלה.\n") + failure->description(),
                .title = QStringLiteral("שגיאה"),
                .icon = rt::MsgIcon::Critical,
                .rightToLeft = true});
}

void Form1::Command5_Click() {
  rt::ResumeNext on;
  on([&] { MAPISession1.SignOff(); });
  on([&] { Unload(); });
}

void Form1::exit1_Click() {
  app_.End();
}

void Form1::HomePage_Click() {
  common::OpenDocument(this, common::site::supportSite());
}

void Form1::About_Click() {
  app_.form<FaqAbout>().Show();
}

void Form1::Timer1_Timer() {
  common::OnlinePageTick(Wb1, Timer1, connectionProbe_);
}

}  // namespace faq
