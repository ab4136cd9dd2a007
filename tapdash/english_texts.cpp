#include "tapdash/language_sets.h"

namespace tapdash {
namespace {
const std::array<QString, 7> kColourWords = {"Standart", "Black", "Blue", "White",
                                             "Red",      "Brown", "Green"};
}

const GameTexts& englishGame() {
  static const GameTexts texts{
      .name = "form1",
      .caption = "Tapdash!",
      .client = {2400, 1500, 5475, 5265},
      .position = rt::StartUpPosition::Manual,
      .square = {600, 2280, 735, 615},
      .counter = {4440, 4800, 735, 255},
      .counterCaption = {3720, 4800, 675, 255},
      .instruction = {810, 840, 3855, 3015},
      .timeCaption = "Time :",
      .game = "Game",
      .con = "Continue",
      .start = "Start",
      .ng = "New Game",
      .exit = "Exit",
      .options = "Options",
      .height1 = "Height",
      .ve = "Very Easy",
      .easy = "Easy",
      .vh = "Very Hard",
      .hard = "Hard",
      .vd = "Very Difficult",
      .size = "Size",
      .standart = "Standart",
      .small = "Small",
      .large = "Large",
      .other = "Other...",
      .cc = "Change Color",
      .time = "Time",
      .code1 = "Code",
      .color = "Color",
      .back = "Back",
      .colours = kColourWords,
      .icon1 = "Icon",
      .shapes = kColourWords,
      .help = "Help",
      .directive = "Directive",
      .problems = "Problems",
      .wrote = "Wrote",
      .atd = "About Tapdash",
      .codeBeforeTime = true,
      .marked = true,
      .directiveBox = {"Directives: For play in the game You need a speed- you have to try to "
                       "click on the Icon, on any less time, if you won in less than 25 "
                       "seconds- You Win!, But if you clicked on the icon of more than 25 "
                       "seconds- You Lose, But maybe any way you can win by a bet.",
                       "Directives"},
      .problemsBox = {"There're some prblems on the -change Color- next version the problem "
                      "will be fix",
                      "בעיות"},
      .wroteBox = {"Zevlin Orpa", "Wrote"},
      .startBox = {"Start, press OK", "starting"},
      .newGameBox = {"Press OK to restart the game", "Restarting game"},
      .winBox = {"You Win!!", "You won"},
      .afterTurn = "Press game-start to restart the game or exit to quit.",
      .exitQuestion = {"Are you sure in 100% you want to quit?", "Quiting"},
      .exitYes = {"You Dissconected of the system", "You cut off"},
      .exitNo = {"GoodChoice", "המשך"}};
  return texts;
}

const SummaryTexts& englishSummary() {
  static const SummaryTexts texts{
      .name = "DialogEN",
      .caption = "Middle Summation ",
      .timeCaption = "Your Time:",
      .unit = "Second:",
      .timeCaptionPlace = {240, 480, 1695, 375},
      .unitPlace = {3360, 480, 1215, 375},
      .continueCaption = "Continue",
      .continueTip = "Continue with the game as usually",
      .quitCaption = "Quit",
      .quitTip = "Quit form the game",
      .adviceCaption = "Recommendation",
      .adviceTip = "Hot!",
      .criticismCaption = "Criticism",
      .criticismTip = "Press to criticism",
      .gambleCaption = "Gamble",
      .gambleTip = "Bet to points number smaller ",
      .startPath = {},
      .continuePath = "Press Game-Continue to continue the game",
      .underThirty = "You got less than 30",
      .advice = {"Quit of the game - he's boring!", "Criticism"},
      .criticismAtTen = {"There isn't", "Criticism"},
      .criticismBad = {"Very Bad", "Criticism"},
      .criticismGood = {"Perfect", "Criticism"},
      .gambleWarning = {"Warning: The bet's risk your Options menu", "Warning"}};
  return texts;
}

const BetTexts& englishBet() {
  static const BetTexts texts{
      .name = "Dialog1EN",
      .caption = "Gambles",
      .client = {0, 0, 6030, 3135},
      .targetLeft = 3000,
      .resultTip = "Result",
      .resultCaption = "Result",
      .resultCaptionPlace = {240, 1200, 1095, 375},
      .betCaption = "Bet",
      .betTip = "Start bet",
      .backCaption = "Back",
      .backTip = "Back to the game with no bet",
      .directivesCaption = "Directives",
      .continueCaption = "Continue",
      .continueTip = "Continue- after bet",
      .loadMessage = "Press on Directives button and after that you can start",
      .rules =
          "directives: when you bet You get a number form the computer, and if the number "
          "is less than 30- You get the same number. And if you get a number that is more "
          "than 30, you lose- Option Menu. After the number stops you have to press on "
          "Continue",
      .rulesIcon = rt::MsgIcon::Information,
      .ready = "Ready?",
      .stillRolling = "You have to wait until the number stops"};
  return texts;
}

const CodeTexts& englishCode() {
  static const CodeTexts texts{.name = "Dialog2EN",
                               .client = {0, 0, 3270, 1515},
                               .prompt = "Press an operation code:",
                               .codeTip = "Press a code to enbled more options",
                               .okCaption = "OK",
                               .okTip = "Continue",
                               .cancelCaption = "Cancel",
                               .cancelTip = "Cancel",
                               .noCode = "You have to write any number",
                               .wrongCode = "Error"};
  return texts;
}

const SplashTexts& englishSplash() {
  static const SplashTexts texts{.name = "Form2EN",
                                 .client = {0, 0, 5430, 2565},
                                 .title = "Tapdash!",
                                 .loading = "Loading..."};
  return texts;
}

const AboutTexts& englishAbout() {
  static const AboutTexts texts{
      .name = "frmAbout1",
      .description =
          "A speed game: click the jumping square in as little time as you can, and "
          "see the summary of your time.",
      .sysInfoCaption = "System Into",
      .okCaption = "OK"};
  return texts;
}

}  // namespace tapdash
