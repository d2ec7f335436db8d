// The amount boxes: "=" expressions, the focus frame, the opponent's odds and the help texts.
#include "platform/number_text.h"
#include "tests/mainwindow/main_window_fixture.h"

namespace qm::test {
namespace {

// The message that the problem box shows for a character other than digits, '.', '+' and '-'; the
// box puts its fixed opening and two line ends before the reason.
constexpr std::string_view kProblem =
    "There was a problem processing your expression: \r\n\r\nOnly addition (+) and subtract (-) "
    "are supported";

// EvalExpression reads text that starts with "=" and returns either the total as text or the
// reason it failed. An empty term counts as 0 ("=" and "=5+"). Signs in a row combine ("5+-3"
// gives 2). A second full stop ends the number that is read ("1.5.2" gives 1.5). The total is
// written without the binary error of 0.1 + 0.2. A blank, '$' or 'e' is refused like any other
// character.
TEST(EvalExpression, AddsAndSubtractsTerms) {
  struct Row {
    const char* text;
    const char* value;
  };
  const std::vector<Row> rows = {
      {"=735+220-178", "777"}, {"=12", "12"},     {"=-5+3", "-2"},   {"=.5+.25", "0.75"},
      {"=", "0"},              {"=5+", "5"},      {"=5++3", "8"},    {"=5+-3", "2"},
      {"=1.5.2", "1.5"},       {"=0.1+0.2", "0.3"}, {"=-", "0"},     {"=10-20", "-10"},
      {"=5*3", "Only addition (+) and subtract (-) are supported"},
      {"=5x", "Only addition (+) and subtract (-) are supported"},
      {"=$5", "Only addition (+) and subtract (-) are supported"},
      {"=1e3", "Only addition (+) and subtract (-) are supported"},
      {"= 5", "Only addition (+) and subtract (-) are supported"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FrmMain::EvalExpression(row.text), row.value);
  }
}

// Expressions as long as a box holds and far longer, with numbers and totals beyond a double.
// The long ones show that the work grows with the length: a reading that went back over the
// rest of the text for every term would take hours over the four million characters.
TEST(EvalExpression, TakesLongTextsAndRefusesTotalsBeyondADouble) {
  // 1 followed by 308 zeros is 1e308, which shows as "1E+308".
  const std::string e308 = "1" + std::string(308, '0');  // 309 digits: 1E+308
  const std::string tooLarge = "The result is too large.";
  auto repeated = [](std::string_view term, size_t times) {
    std::string text = "=";
    for (size_t i = 0; i < times; ++i) text += term;
    return text;
  };
  struct Row {
    const char* name;
    std::string text;
    std::string value;
  };
  // 2e308 exceeds the largest double (about 1.8e308), so two such terms are refused, while one
  // added and one taken away give 0. A term of 400 nines is beyond a double on its own, so it is
  // refused even when it is taken from itself. "+12.5-2.5" adds 10 each time, so 3640 of them give
  // 36400, and 2000000 terms of "+5" give 10000000.
  const std::vector<Row> rows = {
      {"one term of 309 digits", "=" + e308, "1E+308"},
      {"two of them", "=" + e308 + "+" + e308, tooLarge},
      {"two of them taken away", "=-" + e308 + "-" + e308, tooLarge},
      {"one added, one taken away", "=" + e308 + "-" + e308, "0"},
      {"a number of 400 digits", "=" + std::string(400, '9'), tooLarge},
      {"a number of 400 digits taken from itself", "=" + std::string(400, '9') + "-" +
                                                          std::string(400, '9'), tooLarge},
      {"a number too small for a double", "=0." + std::string(400, '0') + "1", "0"},
      {"a full box of operators", repeated("+", 32766), "0"},
      {"a full box of amounts", repeated("+12.5-2.5", 3640) + "+", "36400"},
      {"a full box of one number", "=" + std::string(32766, '9'), tooLarge},
      {"four million characters of amounts", repeated("+5", 2'000'000), "10000000"},
      {"four million operators", repeated("-", 4'000'000), "0"},
      {"a bad character after four million", repeated("+", 4'000'000) + "x",
       "Only addition (+) and subtract (-) are supported"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FrmMain::EvalExpression(row.text), row.value);
  }
}

// Only digits and full stops are taken, so several stops can be returned together, and the run
// stops at a sign or a blank.
TEST(GetNumber, TakesTheLeadingRunOfDigitsAndFullStops) {
  EXPECT_EQ(FrmMain::GetNumber("1.5.2+3"), "1.5.2");
  EXPECT_EQ(FrmMain::GetNumber("+3"), "");
  EXPECT_EQ(FrmMain::GetNumber(""), "");
  EXPECT_EQ(FrmMain::GetNumber("12 3"), "12");
}

// Return evaluates a box only when its text starts with "=", so "5+3" and " =5+3" stay as typed.
// On a problem the box keeps what was typed and one information box appears. On success the caret
// sits after the last character of the result.
TEST_F(MainWindowTest, EnterEvaluatesTheBoxAndLeavesTheCaretAtTheEnd) {
  struct Row {
    const char* typed;
    const char* after;
    bool problem;
  };
  const std::vector<Row> rows = {
      {"=735+220-178", "777", false}, {"=2+2", "4", false},  {"=5++3", "8", false},
      {"=1.5.2", "1.5", false},       {"5+3", "5+3", false}, {" =5+3", " =5+3", false},
      {"=5*3", "=5*3", true},         {"= 5", "= 5", true},
  };
  Start();
  ClickOn(frmMain.lblNav(1));
  TextBox& box = frmMain.txtNumber(3);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    box.SetText("");
    box.setFocus();
    QTest::keyClicks(&box, row.typed);
    // The dialog record is cleared before each row, so ExpectOneBox sees only that row's box; an
    // answer is queued only where a box is expected.
    dialogs.Clear();
    if (row.problem) dialogs.AnswerMessage(MsgResult::OK);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.Text(), row.after);
    if (row.problem)
      ExpectOneBox("Problem", kProblem, MsgIcon::Information);
    else
      EXPECT_TRUE(dialogs.Shown().empty());
    if (!row.problem) {
      EXPECT_EQ(box.SelStart(), static_cast<int>(std::string(row.after).size()));
    }
  }
  // A bad expression shows its box again when the box loses the focus; none is left.
  box.SetText("");
}

// A total beyond a double never reaches the box: the problem box tells why, and the box keeps
// its expression.
TEST_F(MainWindowTest, ATotalTooLargeShowsTheProblemAndKeepsTheExpression) {
  const std::string e308 = "1" + std::string(308, '0');
  Start();
  ClickOn(frmMain.lblNav(1));
  TextBox& box = frmMain.txtNumber(2);
  // The first text fails on its sum and the second on its single term.
  for (const std::string& text : {"=" + e308 + "+" + e308, "=" + std::string(400, '9')}) {
    box.SetText(text);
    box.setFocus();
    dialogs.Clear();
    dialogs.AnswerMessage(MsgResult::OK);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.Text(), text);
    ExpectOneBox("Problem",
                 "There was a problem processing your expression: \r\n\r\nThe result is too large.",
                 MsgIcon::Information);
  }
  // Clearing the box leaves nothing to evaluate when it loses the focus at teardown, when no
  // answer is queued.
  box.SetText("");
}

// Totals at and near the largest double, entered with Enter in a box. A total whose text would
// read back beyond a double (its 15 digits rounding up past the largest one) is refused like a
// total beyond a double; every text a box takes reads back as a number.
TEST_F(MainWindowTest, TotalsNearTheLargestDoubleGoInOnlyAsTextsThatReadBack) {
  const std::string tooLarge = "The result is too large.";
  // A number of the given count of digits: the leading ones, then zeros.
  auto number = [](std::string_view leading, size_t count = 309) {
    // Pads the leading digits with zeros up to count digits; 309 digits puts the value near 1e308.
    // Each leading text used here is shorter than its count, so the subtraction stays positive.
    return std::string(leading) + std::string(count - leading.size(), '0');
  };
  // About 8.99e307 in 308 digits, near half the largest double, so two of them add up to a total
  // that is refused.
  const std::string half = number("89884656743115785", 308);
  // The digits of the largest double, about 1.7976931348623157e308.
  const std::string largest = number("179769313486231570");
  struct Row {
    const char* name;
    std::string text;
    std::string after;  // the box's text, or tooLarge when it keeps the expression
  };
  // Results are written with 15 significant digits. 1.7976931348623151e308 would be written as
  // 1.79769313486232E+308, which is above the largest double, so it is refused.
  // 1.797693134862315e308 is written as ...231 and reads back.
  const std::vector<Row> rows = {
      {"just below the largest double", "=" + number("179769313486231"), "1.79769313486231E+308"},
      {"the last double whose text reads back", "=" + number("1797693134862315"),
       "1.79769313486231E+308"},
      {"the first double whose text rounds beyond", "=" + number("17976931348623151"), tooLarge},
      {"the largest double", "=" + largest, tooLarge},
      {"two halves of the largest double", "=" + half + "+" + half, tooLarge},
      {"the largest double taken away", "=-" + largest, tooLarge},
      {"just below it taken away", "=-" + number("179769313486231"), "-1.79769313486231E+308"},
  };
  Start();
  ClickOn(frmMain.lblNav(1));
  TextBox& box = frmMain.txtNumber(2);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    box.SetText(row.text);
    box.setFocus();
    dialogs.Clear();
    // A refused row queues an answer for its box and must keep its expression in the box.
    const bool refused = row.after == tooLarge;
    if (refused) dialogs.AnswerMessage(MsgResult::OK);
    QTest::keyClick(&box, Qt::Key_Return);
    if (refused) {
      EXPECT_EQ(box.Text(), row.text);
      ExpectOneBox("Problem", "There was a problem processing your expression: \r\n\r\n" + tooLarge,
                   MsgIcon::Information);
    } else {
      EXPECT_EQ(box.Text(), row.after);
      EXPECT_TRUE(dialogs.Shown().empty());
      // The accepted text has to pass IsNumericText with "$" allowed, because that is how the next
      // calculation reads the box.
      EXPECT_TRUE(IsNumericText(box.Text(), "$")) << "the next Calculate reads it as a number";
    }
  }
  box.SetText("");
}

// GotFocus widens the box's frame to 3 and LostFocus narrows it back to 1 and evaluates the box,
// here 100 + 50 = 150.
TEST_F(MainWindowTest, LeavingABoxEvaluatesItAndTheFocusFrameFollows) {
  Start();
  ClickOn(frmMain.lblNav(0));
  frmMain.activateWindow();
  TextBox& pot = frmMain.txtNumber(0);
  pot.SetFocus();
  QApplication::processEvents();
  pot.setFocus();
  frmMain.txtNumber_GotFocus(0);
  EXPECT_EQ(frmMain.ShapeBorder(0).BorderWidth(), 3);
  pot.SetText("=100+50");
  frmMain.txtNumber_LostFocus(0);
  EXPECT_EQ(frmMain.ShapeBorder(0).BorderWidth(), 1);
  EXPECT_EQ(pot.Text(), "150");
}

// Focus lost to another window is not leaving the box: its text is not evaluated and its frame
// stays at 3 until the focus moves to another control of the main window.
TEST_F(MainWindowTest, AnotherWindowComingToTheFrontTakesNoFocusFromTheBox) {
  Start();
  ClickOn(frmMain.lblNav(1));
  frmMain.activateWindow();
  TextBox& box = frmMain.txtNumber(2);
  ClickOn(box);
  ASSERT_TRUE(box.hasFocus());
  QTest::keyClicks(&box, "=5*3");
  // Another window in front (a message box, another program) and back again: the box keeps
  // its focus frame and its text, and no problem box is shown.
  QWidget other;
  other.show();
  other.activateWindow();
  // Later checks rely on the other window really being active, so the test stops if the window
  // system never reports it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(frmMain.ShapeBorder(2).BorderWidth(), 3);
  frmMain.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frmMain));
  EXPECT_EQ(box.Text(), "=5*3");
  EXPECT_TRUE(dialogs.Shown().empty());
  // Leaving the box for another control of the window evaluates it.
  dialogs.AnswerMessage(MsgResult::OK);
  // Clicking box 3 is a move inside the window, so box 2 is evaluated, its "=5*3" is refused and
  // its frame drops to 1.
  ClickOn(frmMain.txtNumber(3));
  EXPECT_EQ(frmMain.ShapeBorder(2).BorderWidth(), 1);
  ExpectOneBox("Problem", kProblem, MsgIcon::Information);
}

// Scripted dialogs whose boxes come to the front as real ones do: a window of their own is
// active while the box is answered, and goes with it.
class BoxesInFront : public ScriptedDialogs {
 public:
  // A separate window is shown and made active for as long as the box is answered; it is destroyed
  // when the function returns, leaving the main window inactive as a real box would. The base
  // class then records the box and returns the queued answer.
  MsgResult ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon,
                        std::string_view title) override {
    QWidget box;
    box.show();
    box.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
    return ScriptedDialogs::ShowMessage(text, buttons, icon, title);
  }
};

// Tab moves the focus to box 3 while the problem box makes the main window inactive. Box 3 must
// still show its frame once the window is active again, and Tab from it evaluates and frames box
// 4.
TEST_F(MainWindowTest, AfterTheProblemBoxTheNextBoxHasTheFocusAndItsFrame) {
  Start();
  ClickOn(frmMain.lblNav(1));
  frmMain.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frmMain));
  TextBox& pot = frmMain.txtNumber(2);
  TextBox& call = frmMain.txtNumber(3);
  ClickOn(pot);
  QTest::keyClicks(&pot, "=5x");
  BoxesInFront boxes;
  boxes.AnswerMessage(MsgResult::OK);
  // Tab leaves the box; the problem box comes and goes; then the window system gives the
  // main window back.
  QTest::keyClick(&pot, Qt::Key_Tab);
  // The test activates the main window itself, as the window system does after a box closes.
  frmMain.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frmMain));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "Problem");
  EXPECT_EQ(pot.Text(), "=5x");
  EXPECT_EQ(frmMain.ShapeBorder(2).BorderWidth(), 1);
  ASSERT_TRUE(call.hasFocus());
  EXPECT_EQ(frmMain.ShapeBorder(3).BorderWidth(), 3) << "the box that takes the keys is framed";
  QTest::keyClicks(&call, "=2+3");
  QTest::keyClick(&call, Qt::Key_Tab);
  EXPECT_EQ(call.Text(), "5");
  EXPECT_EQ(frmMain.ShapeBorder(3).BorderWidth(), 1);
  EXPECT_EQ(frmMain.ShapeBorder(4).BorderWidth(), 3);
}

// The rows fit odds = (pot + call + his) / his and break-even = his / (pot + call + 2 * his): 20 /
// 6 = 3.33 and 6 / 26 = 23.08%. A "$" before the amount is accepted. When the odds are exactly -1
// ((-10 + 4 + 3) / 3), the break-even divisor is 0, and both figures show N/A, as they do for an
// empty or non-numeric box 4.
TEST_F(MainWindowTest, OpponentsOddsFollowTheRaiseBoxes) {
  struct Row {
    const char* name;
    const char* pot;
    const char* call;
    const char* his;
    const char* odds;
    const char* bep;
  };
  const std::vector<Row> rows = {
      {"10, 4, 6", "10", "4", "6", "3.33 : 1", "23.08%"},
      {"pot changed to 100", "100", "4", "6", "18.33 : 1", "5.17%"},
      {"exactly 2", "10", "5", "15", "2 : 1", "33.33%"},
      {"dollar sign", "10", "4", "$6", "3.33 : 1", "23.08%"},
      {"box 4 empty", "10", "4", "", "N/A", "N/A"},
      {"box 4 not a number", "10", "4", "abc", "N/A", "N/A"},
      {"odds of -1", "-10", "4", "3", "N/A", "N/A"},
  };
  Start();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetAmounts({{2, row.pot}, {3, row.call}, {4, row.his}});
    EXPECT_EQ(frmMain.lblHisOdds.Caption(), row.odds);
    EXPECT_EQ(frmMain.lblHisBEP.Caption(), row.bep);
  }
}

// With the call at 0: (98765432109.87 + 0.03) / 0.03 = 3292181070330, shown with no decimals.
// 1e300 / 3 goes to 15 digits with an exponent. Odds of -1.0000000001 round to "-1" but are not
// exactly -1, so the break-even divisor is about -1e-9 and the figure is about -1e12 percent;
// rounding in -20.000000001 + 20 gives the exact digits.
TEST_F(MainWindowTest, OpponentsOddsShowWholeWhateverTheAmounts) {
  struct Row {
    const char* name;
    const char* pot;
    const char* his;
    const char* odds;
    const char* bep;
  };
  const std::vector<Row> rows = {
      {"small", "10", "6", "2.67 : 1", "27.27%"},
      {"thirteen digits", "98765432109.87", "0.03", "3292181070330 : 1", "0%"},
      {"beyond the decimal range", "1e300", "3", "3.33333333333333E+299 : 1", "0%"},
      {"odds just below -1", "-20.000000001", "10", "-1 : 1", "-999999917259.64%"},
  };
  Start();
  ClickOn(frmMain.lblNav(1));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetAmounts({{2, row.pot}, {3, "0"}, {4, row.his}});
    EXPECT_EQ(frmMain.lblHisOdds.Caption(), row.odds);
    EXPECT_EQ(frmMain.lblHisBEP.Caption(), row.bep);
    // ShowsWhole requires each caption to fit inside frame content 4, with no part cut off.
    for (const Label* figure : {&frmMain.lblHisOdds, &frmMain.lblHisBEP})
      EXPECT_TRUE(ShowsWhole(*figure, frmMain.frameContent(4)));
  }
}

// Boxes 0 and 1 do not feed the opponent's odds, so its caption keeps its starting "X:1".
TEST_F(MainWindowTest, CallBoxesDoNotTouchTheOpponentsOdds) {
  Start();
  SetAmounts({{0, "10"}, {1, "5"}});
  EXPECT_EQ(frmMain.lblHisOdds.Caption(), "X:1");
}

// Each "What's this?" label opens an information box titled with its key, after its page is chosen
// with lblNav, and keeps its own caption afterwards.
TEST_F(MainWindowTest, WhatsThisShowsTheHelpTextOfItsKey) {
  struct Row {
    int index;
    int page;
    const char* key;
    const char* text;
  };
  const std::vector<Row> rows = {
      {0, 1, "Pot Size",
       "The pot size is the total amount of money currently in the pot, including whatever your "
       "opponent has bet.\r\n\r\nFor example, if the pot size is $20 and your opponent bets $15, "
       "you would enter $35 here because that is how much is currently in the pot."},
      {1, 1, "Amount To Call",
       "If you are facing a bet or a raise, this is how much it would cost you just to call. If "
       "the pot is unraised, then enter 0.\r\n\r\nFor example, you've put in $2 as the Big "
       "Blind. It is folded to the Small Blind who raises to $8. In this case, if you planned to "
       "call it would cost you $6."},
      {2, 1, "Hypothetical Call Amount",
       "If you raised ALL IN, how much would your opponent have to call?\r\n\r\nFor example, you "
       "have an $80 stack and your opponent has $25 in a $1/$2 game. You're the Big Blind and "
       "he's the Small Blind. He raises to $6. Since he started with $25 and he has already "
       "invested $6, he will have to call $19 if you go ALL IN."},
      {3, 1, "Current Range",
       "Your opponent's range contains all the possible hands that you think he can currently "
       "have. You need to estimate this based on what you know about your opponent's style, the "
       "flow of the game, etc."},
      {4, 1, "Calling Range",
       "Your opponent's calling range contains all the hands that you believe he'll call your "
       "ALL IN with."},
      {5, 0, "Call ALL IN - Pot Size",
       "The pot size is the total amount of money currently in the pot, including whatever your "
       "opponent has bet.\r\n\r\nFor example, the pot is $35 and your opponent raises all in "
       "for $80 more, the pot size is $115."},
      {6, 0, "Call ALL IN - Amount To Call",
       "This is how much you have to call. Remember that if you have more chips than your "
       "opponent, you only have to enter whatever he put in."},
      {7, 0, "Call ALL IN - Current Range",
       "Your opponent's range contains all the possible hands that you think he can currently "
       "have."},
  };
  Start();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    ClickOn(frmMain.lblNav(row.page));
    dialogs.Clear();
    dialogs.AnswerMessage(MsgResult::OK);
    ClickOn(frmMain.lblWhatsThis(row.index));
    EXPECT_EQ(frmMain.lblWhatsThis(row.index).Caption(), "What's this?");
    ExpectOneBox(row.key, row.text, MsgIcon::Information);
  }
}

}  // namespace
}  // namespace qm::test
