#include "tapdash/language_sets.h"

namespace tapdash {
namespace {
const std::array<QString, 7> kColourWords = {"סטנדרט", "שחור", "כחול", "לבן",
                                             "אדום",   "חום",  "ירוק"};
}

const GameTexts& hebrewGame() {
  static const GameTexts texts{
      .name = "Form3",
      .caption = "טאפדש",
      .client = {0, 0, 5325, 5175},
      .position = rt::StartUpPosition::CenterScreen,
      .square = {2280, 1680, 735, 615},
      .counter = {4320, 4680, 735, 255},
      .counterCaption = {3600, 4680, 675, 255},
      .instruction = {735, 840, 3855, 3015},
      .timeCaption = "זמן:",
      .game = "משחק",
      .con = "המשך",
      .start = "התחל",
      .ng = "משחק חדש",
      .exit = "יציאה",
      .options = "אפשרויות",
      .height1 = "רמה",
      .ve = "קל מאד",
      .easy = "קל",
      .vh = "קשה מאד",
      .hard = "קשה",
      .vd = "מסובך מאד",
      .size = "גודל",
      .standart = "סטנדרט",
      .small = "קטן",
      .large = "גדול",
      .other = "שונות...",
      .cc = "שינוי צבע",
      .time = "זמן",
      .code1 = "קוד",
      .color = "צבע",
      .back = "רקע",
      .colours = kColourWords,
      .icon1 = "צורה",
      .shapes = kColourWords,
      .help = "עזרה",
      .directive = "הוראות",
      .problems = "בעיות",
      .wrote = "כתב",
      .atd = "אודות טאפדש",
      .codeBeforeTime = false,
      .marked = false,
      .directiveBox = {"הוראות: כדי לשחק במשחק אתה צריך מהירות- כך שעליך לנסות להקיש על הריבוע "
                       "הרץ בכמה שפחות זמן, אם אתה ניצחת במשחק בפחות מ-25 שניות-אתה המנצח!, "
                       "אבל אם הקשת בריבוע מעל ל25 שניות אתה מפסיד- אבל אולי בכל זאת תוכל "
                       "לנצח- על-ידי הימור, בהמשך המחשב ייתן לך הוראות לגבי פרט מסויים",
                       "הוראות"},
      .problemsBox = {"יש בעיות ב- שעון, ובשינוי צבע. בגרסה הבאה הבעיות יתוקנו.", "בעיות"},
      .wroteBox = {"זבלין אורפה", "תכנת"},
      .startBox = {"להתחיל, לחץ אישור", "התחלה"},
      .newGameBox = {"לחץ אישור כדי לאתחל את המשחק !", "אתחול המשחק"},
      .winBox = {"ניצחת !!!", "נצחת"},
      .afterTurn = "לחץ על משחק-התחל כדי להתחיל מחדש, או יציאה כדי לצאת.",
      .exitQuestion = {"אתה בטוח ב-100% שאתה רוצה לצאת?", "אישור יציאה"},
      .exitYes = {"אתה מנותק מהמערכת", "נותקת"},
      .exitNo = {"GoodChoice", "המשך"}};
  return texts;
}

const SummaryTexts& hebrewSummary() {
  static const SummaryTexts texts{
      .name = "Dialog",
      .caption = "סיכום ביניים",
      .timeCaption = ":זמנך",
      .unit = "שניות",
      .timeCaptionPlace = {3360, 480, 1695, 375},
      .unitPlace = {720, 480, 1215, 375},
      .continueCaption = "המשך",
      .continueTip = "להמשיך במשחק כרגיל",
      .quitCaption = "צא",
      .quitTip = "יציאה מהמשחק",
      .adviceCaption = "המלצה",
      .adviceTip = "חם!",
      .criticismCaption = "ביקורת",
      .criticismTip = "הקש לביקורת",
      .gambleCaption = "הימור",
      .gambleTip = "להמר עבור מספר נקודות קטן יותר",
      .startPath = "לחץ משחק-התחל כדי להמשיך מסכום השניות האחרון שלך ומעלה",
      .continuePath = "לחץ משחק-המשך כדי להמשיך",
      .underThirty = " יש לך פחות מ30",
      .advice = {"עוף מהמשחק-הוא משעמם!", "המלצה"},
      .criticismAtTen = {"אין", "המלצה"},
      .criticismBad = {"גרוע", "המלצה"},
      .criticismGood = {"מצויין", "המצלצה"},
      .gambleWarning = {"אזהרה: השימוש בהימור מסכן לך אפשרויות", "אזהרה"}};
  return texts;
}

const BetTexts& hebrewBet() {
  static const BetTexts texts{
      .name = "Dialog1",
      .caption = "הימורים",
      .client = {0, 0, 5835, 3210},
      .targetLeft = 4800,
      .resultTip = "התוצאה",
      .resultCaption = "תוצאה:",
      .resultCaptionPlace = {3000, 1200, 1095, 375},
      .betCaption = "המר",
      .betTip = "התחל להמר",
      .backCaption = "חזור",
      .backTip = "חזור למשחק ללא הימור",
      .directivesCaption = "הוראות",
      .continueCaption = "המשך",
      .continueTip = "המשך- לאחר ההימור",
      .loadMessage = "הקש על הוראות ואחר כך תוכל להתחיל",
      .rules =
          "הוראות: כאשר אתה מהמר אתה מקבל מספר מהמחשב ואם יוצא פחות מ30 אתה מקבל את "
          "אותו הניקוד ואם יוצא יותר מ30 אתה מפסיד את תפריט אפשרויות,אחרי שהמספר יעצור "
          "עלייך ללחוץ על המשך",
      .rulesIcon = rt::MsgIcon::None,
      .ready = "מוכן?",
      .stillRolling = "עליך לחכות עד שמספר ההימור יעצור"};
  return texts;
}

const CodeTexts& hebrewCode() {
  static const CodeTexts texts{.name = "Dialog2",
                               .client = {0, 0, 3240, 1515},
                               .prompt = "הקש קוד הפעלה:",
                               .codeTip = "הקש קוד כדי לזמן עוד אפשרויות",
                               .okCaption = "אישור",
                               .okTip = "המשך",
                               .cancelCaption = "ביטול",
                               .cancelTip = "בטל",
                               .noCode = "עליך לכתוב קוד כלשהו",
                               .wrongCode = "שגיאה!"};
  return texts;
}

const SplashTexts& hebrewSplash() {
  static const SplashTexts texts{
      .name = "Form2", .client = {0, 0, 5430, 2430}, .title = "!טאפדש", .loading = "...טוען"};
  return texts;
}

const AboutTexts& hebrewAbout() {
  static const AboutTexts texts{.name = "frmAbout",
                                .description =
                                    "משחק מהירות: הקש על הריבוע הקופץ בכמה שפחות "
                                    "זמן, וקבל את סיכום הזמן שלך.",
                                .sysInfoCaption = "מידע מערכת",
                                .okCaption = "אישור"};
  return texts;
}

}  // namespace tapdash
