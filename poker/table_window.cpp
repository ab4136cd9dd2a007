#include "poker/table_window.h"

#include "platform/runtime/val.h"
#include "poker/about_window.h"
#include "poker/settlement.h"

namespace poker {

namespace {

using Element = rt::VisualControl::Common;

const QColor kTableColour(128, 255, 255);
const QColor kMessageColour(255, 0, 0);
const rt::FontSpec kTextFont{"MS Sans Serif", 8.25, true};
const rt::FontSpec kFaceFont{"MS Sans Serif", 13.5, true};
constexpr std::array<int, 5> kHandLefts = {120, 1080, 2040, 3000, 3960};
constexpr std::array<int, 5> kDoubleUpLefts = {360, 1800, 2760, 3720, 4680};

const rt::TextBoxDesign kFaceBox{.look = {.font = kFaceFont, .backColor = Qt::white},
                                 .locked = true,
                                 .border = false,
                                 .alignment = Qt::AlignHCenter,
                                 .takesFocus = false};
rt::CommandButtonDesign tableButton(const QString& caption) {
  return {.caption = caption, .look = {.backColor = kTableColour}};
}

rt::ControlArray<rt::PictureBox>::Element card(int left, int top, rt::VisualControl* in = nullptr) {
  return {{.rect = {left, top, 735, 1095}, .container = in}, {.look = {.backColor = Qt::white}}};
}

rt::ControlArray<rt::TextBox>::Element faceOf(rt::PictureBox& card) {
  return {{.rect = {0, 480, 735, 615}, .container = &card}, kFaceBox};
}

rt::ControlArray<rt::PictureBox>::Element mood(pictures::Mood mood, bool visible) {
  return {{.rect = {2640, 0, 480, 480}, .visible = visible}, {.picture = pictures::face(mood)}};
}

rt::ControlArray<rt::Image>::Element suitImage(int suit) {
  return {{.rect = {5280, 120, 480, 480}, .visible = false}, {.picture = pictures::suit(suit)}};
}

rt::ControlArray<rt::CheckBox>::Element hold(int left) {
  return {{.rect = {left, 1800, 855, 255}}, {.caption = "החזק"}};
}

rt::ControlArray<rt::OptionButton>::Element openButton(int left, rt::VisualControl* in,
                                                       bool visible) {
  return {{.rect = {left, 1560, 855, 255}, .container = in, .visible = visible},
          {.caption = "פתח"}};
}

QString digitsOnly(const QString& text) {
  QString kept;
  for (QChar c : text)
    if (c >= u'0' && c <= u'9') kept += c;
  return kept;
}

void keepDigits(int& keyAscii) {
  if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
}

}  // namespace

frmPoc::frmPoc(Poker& program)
    : rt::Form(program, "frmPoc",
               {.caption = "POKER",
                .client = {0, 0, 5910, 5325},
                .startUpPosition = rt::StartUpPosition::CenterScreen,
                .borderStyle = rt::BorderStyle::FixedSingle,
                .font = kTextFont,
                .icon = pictures::tableIcon()}),
      Command1(*this, "Command1", {.rect = {0, 120, 1095, 255}}, {.caption = "אודות"}),
      picF(*this, "picF",
           {mood(pictures::Mood::Sad, false), mood(pictures::Mood::Smiling, false),
            mood(pictures::Mood::Neutral, true)}),
      Label1(*this, "Label1", {.rect = {3120, 0, 600, 255}},
             {.caption = "הימור", .autoSize = true}),
      txtBet(*this, "txtBet", {.rect = {3720, 0, 855, 285}}),
      txtTot(*this, "txtTot", {.rect = {4680, 0, 1215, 285}}, {.text = "1000"}),
      pic(*this, "pic",
          {card(kHandLefts[0], 600), card(kHandLefts[1], 600), card(kHandLefts[2], 600),
           card(kHandLefts[3], 600), card(kHandLefts[4], 600)}),
      txtF(*this, "txtF",
           {faceOf(pic[0]), faceOf(pic[1]), faceOf(pic[2]), faceOf(pic[3]), faceOf(pic[4])}),
      chkH(*this, "chkH",
           {hold(kHandLefts[0]), hold(kHandLefts[1]), hold(kHandLefts[2]), hold(kHandLefts[3]),
            hold(kHandLefts[4])}),
      cmdNew(*this, "cmdNew", {.rect = {4920, 600, 855, 495}}, tableButton("חדש")),
      cmdDeal(*this, "cmdDeal", {.rect = {4920, 1200, 855, 495}}, tableButton("המר")),
      lblMess(*this, "lblMess", {.rect = {120, 2160, 2415, 255}},
              {.look = {.foreColor = kMessageColour, .backColor = kTableColour}}),
      lblamt(*this, "lblamt", {.rect = {3525, 2160, 0, 255}},
             {.look = {.foreColor = kMessageColour, .backColor = kTableColour}, .autoSize = true}),
      fraDBL(*this, "fraDBL", {.rect = {0, 2520, 5895, 2655}, .visible = false},
             {.caption = "הכפל את זה?"}),
      pic1(*this, "pic1",
           {card(kDoubleUpLefts[0], 360, &fraDBL), card(kDoubleUpLefts[1], 360, &fraDBL),
            card(kDoubleUpLefts[2], 360, &fraDBL), card(kDoubleUpLefts[3], 360, &fraDBL),
            card(kDoubleUpLefts[4], 360, &fraDBL)}),
      txtF1(*this, "txtF1",
            {faceOf(pic1[0]), faceOf(pic1[1]), faceOf(pic1[2]), faceOf(pic1[3]), faceOf(pic1[4])}),
      optO(*this, "optO",
           {openButton(kDoubleUpLefts[0], &fraDBL, false),
            openButton(kDoubleUpLefts[1], &fraDBL, true),
            openButton(kDoubleUpLefts[2], &fraDBL, true),
            openButton(kDoubleUpLefts[3], &fraDBL, true),
            openButton(kDoubleUpLefts[4], &fraDBL, true)}),
      cmdDl(*this, "cmdDl",
            {.rect = {1800, 1920, 855, 495}, .container = &fraDBL, .enabled = false},
            tableButton("הימור")),
      txtDbl(*this, "txtDbl", {.rect = {2760, 2040, 1215, 285}, .container = &fraDBL},
             {.takesFocus = false}),
      Timer1(*this, "Timer1", {.interval = 500}),
      imgSut(*this, "imgSut", {suitImage(0), suitImage(1), suitImage(2), suitImage(3)}) {
  handSuits.fill(kBlankSuit);
  doubleUpSuits.fill(kBlankSuit);
  Command1.onClick = [this] { Command1_Click(); };
  cmdNew.onClick = [this] { cmdNew_Click(); };
  cmdDeal.onClick = [this] { cmdDeal_Click(); };
  txtBet.onChange = [this] { txtBet_Change(); };
  txtBet.onDblClick = [this] { txtBet_DblClick(); };
  txtBet.onKeyPress = [this](int& keyAscii) { txtBet_KeyPress(keyAscii); };
  txtTot.onKeyPress = [this](int& keyAscii) { txtTot_KeyPress(keyAscii); };
  txtBet.onLostFocus = [this] { txtBet_LostFocus(); };
  // Pasted or dropped text would get past the key rule.
  txtBet.pasteFilter = digitsOnly;
  txtTot.pasteFilter = digitsOnly;
  Timer1.onTimer = [this] { Timer1_Timer(); };
  optO.bind(&rt::OptionButton::onClick, [this](int index) { optO_Click(index); });
  cmdDl.onClick = [this] { cmdDl_Click(); };
}

Hand frmPoc::hand() {
  Hand cards;
  for (int i = 0; i < kHandSize; ++i) cards[i] = {txtF[i].Text(), handSuits[i]};
  return cards;
}

void frmPoc::Form_Shown() {
  cmdDeal.setEnabled(false);
  if (txtBet.Text().isEmpty()) cmdNew.setEnabled(false);
}

void frmPoc::Command1_Click() {
  program().form<PokerAbout>().Show();
}

void frmPoc::cmdNew_Click() {
  if (rt::Val(txtBet.Text()) > money()) {
    rt::MsgBox("אין לך מספיק כדי להמר " + txtBet.Text() + " הנמך את ההימור");
    if (!(money() > 0)) askRestart("הפסדת את כל הכסף, רוצה להתחיל מחדש?");
    return;
  }
  for (int i = 0; i < kHandSize; ++i) {
    optO[i].setValue(false);
    showDoubleUpSuit(i, kBlankSuit);
    txtF1[i].setText("");
  }
  if (fraDBL.Visible()) fraDBL.setVisible(false);

  txtBet.setEnabled(false);
  showMood(pictures::Mood::Neutral);
  cmdNew.setEnabled(false);
  for (int i = 0; i < kHandSize; ++i) {
    chkH[i].setValue(0);
    chkH[i].setEnabled(true);
  }

  setMoney(settled(money(), {.dblPlayed = DblPlayed,
                             .dblWon = DblWon,
                             .dblLost = DblLost,
                             .stake = rt::Val(txtDbl.Text()),
                             .winAmount = WinAmount}));
  // Settled: a later New must not credit the same win again.
  WinAmount = 0;
  lblMess.setCaption("");
  lblamt.setCaption("");

  Suit();
  Face();
  cmdDeal.setEnabled(true);
  PicType({});
  Result();

  if (!(money() > 0)) askRestart("הפסדת את כל הכסף, מעוניין להתחיל מחדש?");
  DblPlayed = false;
}

void frmPoc::cmdDeal_Click() {
  cmdNew.setEnabled(true);
  txtBet.setEnabled(true);
  lblMess.setCaption("");
  lblamt.setCaption("");
  WinAmount = 0;

  Holds held;
  for (int i = 0; i < kHandSize; ++i) held[i] = chkH[i].Value() == 1;
  Suit();
  Face();
  cmdDeal.setEnabled(false);
  for (int i = 0; i < kHandSize; ++i) {
    chkH[i].setValue(0);
    chkH[i].setEnabled(false);
  }
  PicType(held);
  Result();
  WinAmount = payFor(lblMess.Caption());

  if (WinAmount != 0) {
    lblamt.setCaption(rt::Str(rt::Variant(int16_t(WinAmount))) + " + " + txtBet.Text());
    showMood(pictures::Mood::Smiling);
    fraDBL.setVisible(true);
    dealDealerCard();
    txtDbl.setText(rt::numberText(rt::Val(txtBet.Text()) + WinAmount));
    for (int i = 0; i < kHandSize; ++i) optO[i].setEnabled(true);
    cmdDl.setEnabled(true);
  } else {
    setMoney(money() - rt::Val(txtBet.Text()));
    showMood(pictures::Mood::Sad);
    fraDBL.setVisible(false);
  }
}

void frmPoc::txtBet_Change() {
  cmdNew.setEnabled(true);
}

void frmPoc::txtBet_DblClick() {
  txtBet.setText(rt::numberText(rt::Val(txtBet.Text()) + 10));
}

void frmPoc::txtBet_KeyPress(int& keyAscii) {
  keepDigits(keyAscii);
}

void frmPoc::txtTot_KeyPress(int& keyAscii) {
  keepDigits(keyAscii);
}

void frmPoc::txtBet_LostFocus() {
  if (money() < rt::Val(txtBet.Text())) {
    rt::MsgBox("אתה לא יכול להמר יותר מ- " + txtTot.Text());
    txtBet.setText("10");
  }
}

void frmPoc::Timer1_Timer() {
  if (IconStep == 3) IconStep = -1;
  ++IconStep;
  setIcon(QIcon(imgSut[IconStep].picture()));
}

void frmPoc::optO_Click(int /*index*/) {
  for (;;) {
    DBLFACE();
    DBLSUIT();
    DBLPIC();
    DblWon = false;
    DblLost = false;
    DblPlayed = true;
    const int chosen = chosenCard();
    if (chosen < 1) break;
    const PickOutcome outcome = judgePick(txtF1[chosen].Text(), txtF1[0].Text());
    if (outcome == PickOutcome::Again) continue;
    (outcome == PickOutcome::Lost ? DblLost : DblWon) = true;
    break;
  }
  if (DblWon) txtDbl.setText(rt::Str(2 * rt::Val(txtDbl.Text())));
  for (int i = 0; i < kHandSize; ++i) {
    optO[i].setValue(false);
    optO[i].setEnabled(false);
  }
  cmdDl.setEnabled(!DblLost);
}

void frmPoc::cmdDl_Click() {
  for (int i = 0; i < kHandSize; ++i) {
    optO[i].setValue(false);
    optO[i].setEnabled(true);
  }
  for (int i = 0; i < kHandSize; ++i) {
    showDoubleUpSuit(i, kBlankSuit);
    txtF1[i].setText("");
  }
  dealDealerCard();
  cmdDl.setEnabled(false);
}

void frmPoc::Suit() {
  for (int i = 0; i < kHandSize; ++i)
    if (chkH[i].Value() != 1) showHandSuit(i, drawSuit());
}

void frmPoc::Face() {
  for (int i = 0; i < kHandSize; ++i)
    if (chkH[i].Value() != 1) txtF[i].setText(drawFace());
}

void frmPoc::PicType(const Holds& held) {
  Hand cards = hand();
  removeDuplicates(cards, held);
  for (int i = 0; i < kHandSize; ++i) txtF[i].setText(cards[i].face);
}

void frmPoc::Result() {
  lblMess.setCaption(evaluator_.Result(hand(), lblMess.Caption()));
}

void frmPoc::DBLFACE() {
  if (int chosen = chosenCard(); chosen >= 0) txtF1[chosen].setText(drawFace());
}

void frmPoc::DBLSUIT() {
  if (int chosen = chosenCard(); chosen >= 0) showDoubleUpSuit(chosen, drawSuit());
}

void frmPoc::DBLPIC() {
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 1; i < kHandSize; ++i) {
      if (!optO[i].Value()) continue;
      if (txtF1[i].Text() == txtF1[0].Text() && doubleUpSuits[i] == doubleUpSuits[0]) {
        showDoubleUpSuit(i, drawSuit());
        txtF1[i].setText(drawFace());
      }
    }
}

void frmPoc::showHandSuit(int card, int suit) {
  handSuits[card] = suit;
  pic[card].setPicture(suit == kBlankSuit ? QPixmap() : imgSut[suit].picture());
}

void frmPoc::showDoubleUpSuit(int card, int suit) {
  doubleUpSuits[card] = suit;
  pic1[card].setPicture(suit == kBlankSuit ? QPixmap() : imgSut[suit].picture());
}

void frmPoc::dealDealerCard() {
  showDoubleUpSuit(0, drawSuitUnseeded());
  txtF1[0].setText(drawFace());
}

int frmPoc::chosenCard() {
  for (int i = 0; i < kHandSize; ++i)
    if (optO[i].Value()) return i;
  return -1;
}

void frmPoc::showMood(pictures::Mood mood) {
  for (int i = 0; i < picF.size(); ++i) picF[i].setVisible(i == int(mood));
}

void frmPoc::askRestart(const QString& question) {
  txtTot.setText("0");
  txtBet.setText("10");
  if (rt::MsgBox(question, rt::MsgButtons::YesNo, rt::MsgIcon::None, "פוקר") == rt::MsgResult::No)
    program().End();
  txtTot.setText("1000");
}

double frmPoc::money() {
  return rt::Val(txtTot.Text());
}

void frmPoc::setMoney(double value) {
  txtTot.setText(rt::numberText(value));
}

}  // namespace poker
