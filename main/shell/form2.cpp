#include "main/shell/form2.h"

#include "main/games/dialog22.h"
#include "main/games/xo1.h"

namespace doralune {
namespace {

// The digit boxes of the time and date rows, and the spinner under each.
constexpr int kDigitWidth = 300;
constexpr int kDigitHeight = 315;
constexpr int kTimeRowTop = 660;
constexpr int kDateRowTop = 1740;
constexpr int kSpinnerGap = 30;
constexpr int kSpinnerHeight = 375;

const rt::TextBoxDesign kDigit{
    .look = {.font = rt::FontSpec{.bold = true}}, .maxLength = 1, .alignment = Qt::AlignHCenter};

rt::VisualControl::Common digitAt(int left, int top) {
  return {.rect = {left, top, kDigitWidth, kDigitHeight}};
}

rt::VisualControl::Common spinnerUnder(int left, int rowTop) {
  return {
      .rect = {left + 45, rowTop + kDigitHeight + kSpinnerGap, kDigitWidth - 90, kSpinnerHeight}};
}

rt::VisualControl::Common separatorAt(int left, int top) {
  return {.rect = {left, top, 150, kDigitHeight}};
}

}  // namespace

Form2::Form2(Doralune& app)
    : rt::Form(app, "Form2", {.caption = "התפריט החכם של דורלון!", .client = {0, 0, 9600, 6600}}),
      File(*this, "File", {.caption = "&קובץ"}),
      closing(*this, "closing", {.caption = "סגירת דורלון...", .parent = &File}),
      line1(*this, "line1", {.caption = "-", .parent = &File}),
      Exi(*this, "Exi", {.caption = "יציאה", .parent = &File}),
      Softwares(*this, "Softwares", {.caption = "&תוכנות"}),
      ShaonM(*this, "ShaonM", {.caption = "שעון מעורר", .parent = &Softwares}),
      Shaon(*this, "Shaon", {.caption = "שעון שניות", .parent = &Softwares}),
      Nitrool(*this, "Nitrool", {.caption = "מראה הזמן", .parent = &Softwares}),
      ShoutDown(*this, "ShoutDown", {.caption = "מנהל הכיבוי", .parent = &Softwares}),
      Messs(*this, "Messs", {.caption = "מנהל ההודעות", .parent = &Softwares}),
      line2(*this, "line2", {.caption = "-", .parent = &Softwares}),
      Ques(*this, "Ques", {.caption = "שאלות", .parent = &Softwares}),
      Rq(*this, "Rq", {.caption = "קרא שאלות", .parent = &Ques}),
      Wq(*this, "Wq", {.caption = "כתוב שאלות", .parent = &Ques}),
      line3(*this, "line3", {.caption = "-", .parent = &Softwares}),
      Email321(*this, "Email321", {.caption = "דואר אלקטרוני", .parent = &Softwares}),
      SRM(*this, "SRM", {.caption = "שלח/קבל דואר", .parent = &Email321}),
      line4(*this, "line4", {.caption = "-", .parent = &Softwares}),
      downloads(*this, "downloads", {.caption = "&הורדה", .parent = &Softwares}),
      StartContinue(*this, "StartContinue", {.caption = "&התחל להוריד", .parent = &downloads}),
      contDown(*this, "contDown",
               {.caption = "המשך להוריד", .parent = &downloads, .enabled = false}),
      line5(*this, "line5", {.caption = "-", .parent = &Softwares}),
      Games(*this, "Games", {.caption = "משחקים", .parent = &Softwares}),
      Menu1(*this, "Menu1", {.caption = "תפריט", .parent = &Games}),
      line6(*this, "line6", {.caption = "-", .parent = &Games}),
      Xo(*this, "Xo", {.caption = "איקס מיקס דריקס", .parent = &Games}),
      Stackle(*this, "Stackle", {.caption = "בריקולה", .parent = &Games}),
      Poker1(*this, "Poker1", {.caption = "פוקר", .parent = &Games}),
      Td(*this, "Td", {.caption = "טאפדש", .parent = &Games}),
      Soli(*this, "Soli", {.caption = "סוליטייר", .parent = &Games}),
      line7(*this, "line7", {.caption = "-", .parent = &Games}),
      DFn(*this, "DFn", {.caption = "Doralune VazIra!", .parent = &Games}),
      Tools(*this, "Tools", {.caption = "&כלים"}),
      Tips(*this, "Tips", {.caption = "הצג טיפים", .parent = &Tools, .checked = true}),
      report(*this, "report", {.caption = "דוחות מערכת...", .parent = &Tools}),
      RTL(*this, "RTL", {.caption = "מימין לשמאל", .parent = &Tools, .checked = true}),
      ShowInT(*this, "ShowInT",
              {.caption = "הראה בשורת המשימות", .parent = &Tools, .checked = true}),
      line8(*this, "line8", {.caption = "-", .parent = &Tools}),
      Hide(*this, "Hide", {.caption = "הסתר מסך", .parent = &Tools}),
      Install(*this, "Install", {.caption = "&התקנה"}),
      update(*this, "update", {.caption = "עדכון מדיסקט...", .parent = &Install}),
      Prograss(*this, "Prograss", {.caption = "עדכון מתקדם...", .parent = &Install}),
      line9(*this, "line9", {.caption = "-", .parent = &Install}),
      Bugs(*this, "Bugs", {.caption = "מפקח באגים...", .parent = &Install}),
      WinDow(*this, "WinDow", {.caption = "&חלון"}),
      mInI(*this, "mInI", {.caption = "מזער", .parent = &WinDow}),
      mAx(*this, "mAx", {.caption = "הגדל", .parent = &WinDow, .enabled = false}),
      Shahzer(*this, "Shahzer", {.caption = "שחזר", .parent = &WinDow}),
      Moves(*this, "Moves", {.caption = "הזז", .parent = &WinDow}),
      Changes(*this, "Changes", {.caption = "שנה גודל", .parent = &WinDow, .enabled = false}),
      Help123(*this, "Help123", {.caption = "&עזרה"}),
      Homepage(*this, "Homepage", {.caption = "דף הבית", .parent = &Help123}),
      Cone(*this, "Cone", {.caption = "צור קשר", .parent = &Help123}),
      line10(*this, "line10", {.caption = "-", .parent = &Help123}),
      UpdatesM(*this, "UpdatesM", {.caption = "עדכונים מקוונים", .parent = &Help123}),
      BugsIvhoon(*this, "BugsIvhoon", {.caption = "אבחון באגים", .parent = &Help123}),
      line11(*this, "line11", {.caption = "-", .parent = &Help123}),
      Aboute(*this, "Aboute", {.caption = "Doralune אודות", .parent = &Help123}),
      PopUp1(*this, "PopUp1", {.caption = "PopUp1", .visible = false}),
      Homepage1(*this, "Homepage1", {.caption = "דף הבית", .parent = &PopUp1}),
      line12(*this, "line12", {.caption = "-", .parent = &PopUp1}),
      showtips(*this, "showtips", {.caption = "הצג טיפים", .parent = &PopUp1, .checked = true}),
      rightleft(*this, "rightleft", {.caption = "מימין לשמאל", .parent = &PopUp1, .checked = true}),
      updatemit(*this, "updatemit", {.caption = "עדכון מתקדם", .parent = &PopUp1}),
      about1(*this, "about1", {.caption = "אודות", .parent = &PopUp1}),
      line13(*this, "line13", {.caption = "-", .parent = &PopUp1}),
      Exit1(*this, "Exit1", {.caption = "יציאה", .parent = &PopUp1}),

      Li(*this, "Li", {.rect = {7680, 360, 1680, 1740}},
         {.items = {"שעון מעורר", "מנהל ההודעות", "שעון", "ניטרול תוכנה", "כיבוי אוטומטי",
                    "הפעלת יישום"}}),
      Label5(*this, "Label5", {.rect = {4920, 360, 1800, 255}}, {.caption = "שעון:"}),
      Text1(*this, "Text1", digitAt(4920, kTimeRowTop), kDigit),
      Text11(*this, "Text11", digitAt(5280, kTimeRowTop), kDigit),
      Label1(*this, "Label1", separatorAt(5640, kTimeRowTop), {.caption = ":"}),
      Text111(*this, "Text111", digitAt(5850, kTimeRowTop), kDigit),
      Text1111(*this, "Text1111", digitAt(6210, kTimeRowTop), kDigit),
      VScroll1(*this, "VScroll1", spinnerUnder(4920, kTimeRowTop)),
      VScroll2(*this, "VScroll2", spinnerUnder(5280, kTimeRowTop)),
      VScroll3(*this, "VScroll3", spinnerUnder(5850, kTimeRowTop)),
      VScroll4(*this, "VScroll4", spinnerUnder(6210, kTimeRowTop)),
      Label6(*this, "Label6", {.rect = {4920, 1440, 1800, 255}}, {.caption = "תאריך:"}),
      Text2(*this, "Text2", digitAt(4920, kDateRowTop), kDigit),
      Text22(*this, "Text22", digitAt(5280, kDateRowTop), kDigit),
      Label2(*this, "Label2", separatorAt(5640, kDateRowTop), {.caption = "-"}),
      Text222(*this, "Text222", digitAt(5850, kDateRowTop), kDigit),
      Text2222(*this, "Text2222", digitAt(6210, kDateRowTop), kDigit),
      Label3(*this, "Label3", separatorAt(6570, kDateRowTop), {.caption = "-"}),
      Text22222(*this, "Text22222", digitAt(6780, kDateRowTop), kDigit),
      Text222222(*this, "Text222222", digitAt(7140, kDateRowTop), kDigit),
      V1(*this, "V1", spinnerUnder(4920, kDateRowTop), {.max = 1}),
      V2(*this, "V2", spinnerUnder(5280, kDateRowTop), {.max = 9}),
      V3(*this, "V3", spinnerUnder(5850, kDateRowTop), {.max = 3}),
      V4(*this, "V4", spinnerUnder(6210, kDateRowTop), {.max = 9}),
      V5(*this, "V5", spinnerUnder(6780, kDateRowTop), {.max = 9}),
      V6(*this, "V6", spinnerUnder(7140, kDateRowTop), {.max = 9}),
      Ch1(*this, "Ch1", {.rect = {4920, 2640, 1200, 255}}, {.caption = "זמין"}),
      Label4(*this, "Label4", {.rect = {4920, 3060, 900, 255}}, {.caption = "פעולות:"}),
      C1(*this, "C1", {.rect = {5880, 3000, 2040, 315}},
         {.items = {"כיבוי", "הפעלה מחדש", "ניתוק רשת"}, .text = "...פעולות"}),
      Text3(*this, "Text3", {.rect = {4920, 3480, 3000, 285}}),
      Command1(*this, "Command1", {.rect = {8040, 3480, 420, 285}}, {.caption = "..."}),
      CommonDialog1(*this, "CommonDialog1",
                    {.dialogTitle = "שעון מעורר...",
                     .initDir = "c:\\windows\\media",
                     .filter = "Wav, Mp3..."}),
      Wb1(*this, "Wb1", {.rect = {240, 240, 4440, 3600}}),
      Sb1(*this, "Sb1", {.rect = {0, 6225, 9600, 375}}, {.panels = 5}),
      Timer4(*this, "Timer4", {.interval = 500}),
      Timer1(*this, "Timer1", {.interval = 500}),
      Timer2(*this, "Timer2", {.interval = 500}),
      Timer5(*this, "Timer5", {.interval = 1000}),
      app_(app) {
  Menu1.onClick = [this] { Menu1_Click(); };
  Xo.onClick = [this] { Xo_Click(); };
}

void Form2::Menu1_Click() {
  app_.form<Dialog22>().Show();
}

void Form2::Xo_Click() {
  app_.form<Xo1>().Show();
  Unload();
}

}  // namespace doralune
