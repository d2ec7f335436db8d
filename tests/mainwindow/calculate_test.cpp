// The Calculate click: the input checks of each mode, complete runs with their grid colours,
// summary and result links, a stop with "< Back", and clicks that must not start a run.
#include <QApplication>
#include <QScrollBar>
#include <array>
#include <clocale>
#include <map>
#include <string>

#include "analysis/result_colors.h"
#include "analysis/results_table.h"
#include "hands/hand_class.h"
#include "hands/notation.h"
#include "platform/number_text.h"
#include "tests/mainwindow/main_window_fixture.h"
#include "tests/support/combo_pick.h"

namespace qm::test {
namespace {

// A small range of AA, KK, QQ and AKs at full weight and AKo at half weight. Preflop Call runs
// must copy this same text into LastCalc.RangeText.
const std::string kTight = RangeOf({{"AA", 1}, {"KK", 1}, {"QQ", 1}, {"AKs", 1}, {"AKo", 0.5}});
// Every class at weight 1. Its abbreviation is "[Everything]", as the Equity Only and summary
// tests expect.
const std::string kWide = UniformRange(1);

// One input-check case. The amounts are (txtNumber index, text) pairs given to SetAmounts, and the
// ranges are (chooser index, range name) pairs given to Choose. The title and text name the only
// message box the click should show.
struct CheckRow {
  const char* name;
  std::vector<std::pair<int, std::string>> amounts;
  std::vector<std::pair<int, std::string>> ranges;
  const char* title;
  const char* text;
};

// The C locale for the checks: "," between thousands and "$" as the currency, as in the
// United States.
class ScopedCLocale {
 public:
  // setlocale with nullptr only queries the locale. Its result is copied into a string because a
  // later setlocale call may overwrite the buffer it points to.
  ScopedCLocale() : saved_(std::setlocale(LC_ALL, nullptr)) { std::setlocale(LC_ALL, "C"); }
  // Restores the saved locale so that the tests which follow parse numbers as they did before.
  ~ScopedCLocale() { std::setlocale(LC_ALL, saved_.c_str()); }

 private:
  std::string saved_;
};

// Each test starts from a window with three stored ranges: Tight, Wide and Nothing. It drives the
// window through clicks, choices and typed amounts, then checks frmMain's controls and LastCalc.
class CalculateTest : public MainWindowTest {
 protected:
  // The ranges are written before Start() so the choosers can pick them by name. "Nothing" is
  // every class at weight 0 and serves as a range with no hands.
  void SetUp() override {
    WriteRange("Tight", kTight);
    WriteRange("Wide", kWide);
    WriteRange("Nothing", UniformRange(0));
    Start();
  }

  // The colour every cell should have after the run now in LastCalc.
  Color ExpectedColor(int i) {
    const std::string& table = frmMain.LastCalc.Results;
    // Mode 3 is Equity Only (button 2), so its cells are coloured by equity (field 2). The other
    // modes are coloured by EV (field 1).
    const bool equity = frmMain.LastCalc.Mode == 3;
    const int field = equity ? 2 : 1;
    // The seeds are beyond any real figure, so the first class replaces both of them.
    double max = -1e300, min = 1e300;
    for (int k = 0; k < kNumHands; ++k) {
      const double v = GetResultValue(table, GetHandName(k), field);
      max = std::max(max, v);
      min = std::min(min, v);
    }
    const double v = GetResultValue(table, GetHandName(i), field);
    // Equity is scaled linearly between the lowest and highest class. A negative EV is scaled by
    // the most negative EV: with a minimum of -10, an EV of -5 gives 0.5 with "-". A non-negative
    // EV is scaled by the largest EV in the same way.
    std::int32_t color = equity ? GetEquityColor((v - min) / (max - min))
                         : v < 0 ? GetEVColor(v / min, "-")
                                 : GetEVColor(v / max, "+");
    return Color(static_cast<std::uint32_t>(color));
  }

  // The state a finished run leaves behind. The results page and the result links are shown, "no
  // results" is hidden again, progress is at 100%, there is one result line per class, every cell
  // has its expected colour and no box was shown.
  void ExpectCompletedRun(int mode) {
    EXPECT_EQ(frmMain.LastCalc.Mode, mode);
    EXPECT_FALSE(frmMain.Calculating);
    EXPECT_EQ(VisiblePage(), 1);
    EXPECT_EQ(frmMain.SelectedNav, 3);
    EXPECT_TRUE(frmMain.lblNav(3).Visible());
    EXPECT_TRUE(frmMain.lblNav(4).Visible());
    EXPECT_FALSE(frmMain.lblNoResults.Visible());
    EXPECT_EQ(frmMain.lblNoResults.Caption(), "There are no results to display at this time.");
    EXPECT_FALSE(frmMain.lblNoResults.FontUnderline());
    EXPECT_EQ(frmMain.lblProgressPerc.Caption(), "100%");
    // 7815 is the width of the full progress bar; a stopped run checks a fraction of it.
    EXPECT_DOUBLE_EQ(frmMain.picProgBar.Width(), 7815);
    int lines = 0;
    // Every result line ends with a newline, so the count of '\n' equals the number of classes.
    for (char c : frmMain.LastCalc.Results) lines += c == '\n';
    EXPECT_EQ(lines, kNumHands);
    for (int i = 0; i < kNumHands; ++i)
      ASSERT_EQ(frmMain.shapeCardBack(i).BackColor(), ExpectedColor(i)) << GetHandName(i);
    EXPECT_TRUE(dialogs.Shown().empty());
  }

  // For each row, with the button's choosers emptied and the row's inputs in place, a click
  // on Calculate shows the row's box and starts no run.
  void ExpectChecks(int button, const std::vector<CheckRow>& rows) {
    // The locale is held for the whole loop, so figures such as "1,500" and "2,5" are read under
    // the C locale in every row.
    const ScopedCLocale locale;
    // Both tables are indexed by button. Preflop Call uses chooser 0, Preflop Raise uses choosers
    // 1 and 2, and Equity Only uses chooser 3. kPages gives the input page of each button, which
    // must stay visible after a refused click.
    static const std::vector<int> kChoosers[] = {{0}, {1, 2}, {3}};
    static const int kPages[] = {0, 4, 6};
    ClickOn(frmMain.lblNav(button));
    for (const CheckRow& row : rows) {
      SCOPED_TRACE(row.name);
      // Emptying the choosers first keeps a range chosen in an earlier row from leaking into this
      // one. A "no range" row relies on index 0 holding no range.
      for (int chooser : kChoosers[button]) frmMain.cmboRanges(chooser).SetListIndex(0);
      SetAmounts(row.amounts);
      for (const auto& [index, name] : row.ranges) Choose(index, name);
      dialogs.Clear();
      // The queued answer lets the exclamation box return, so Calculate comes back to the test.
      dialogs.AnswerMessage(MsgResult::OK);
      Calculate(button);
      ExpectOneBox(row.title, row.text, MsgIcon::Exclamation);
      // The mode is recorded even though the check fails; Results stays empty and no run starts.
      EXPECT_EQ(frmMain.LastCalc.Mode, button + 1);
      // After a refused click the label shows "Please wait..." rather than the no-results text,
      // without underline.
      EXPECT_EQ(frmMain.lblNoResults.Caption(), "Please wait...");
      EXPECT_FALSE(frmMain.lblNoResults.FontUnderline());
      EXPECT_FALSE(frmMain.lblNav(3).Visible());
      EXPECT_EQ(VisiblePage(), kPages[button]);
      EXPECT_EQ(frmMain.LastCalc.Results, "");
    }
  }

  // The profitable share as the summary counts it.
  std::string Profitable() {
    // Each class counts with its number of combinations, for example 6 for AA. An EV of exactly 0
    // counts as profitable.
    double count = 0;
    for (int i = 0; i < kNumHands; ++i)
      if (GetResultValue(frmMain.LastCalc.Results, GetHandName(i), 1) >= 0)
        count += GetNumCombos(GetHandName(i));
    // The share is of all 1326 starting combinations, with 0 decimals. For example, 232
    // combinations give 17.496%, which is written as "17".
    return FormatNumber(GetPercent(count, 1326, 0));
  }
};

// Each row gets past one more check than the row before, which shows the order of the checks. The
// range comes first, then the range's hands, then pot greater than call, then pot above zero, then
// call above zero, then the text being numeric. "abc" holds no digits and is read as 0, so it
// fails on pot versus call, while "12abc" reaches the numeric check. A pot of 0 with a call of -5
// passes pot greater than call (0 > -5) and then fails on the pot being above zero.
TEST_F(CalculateTest, CallChecksReportTheFirstFailingInput) {
  const std::vector<CheckRow> rows = {
      {"no range", {{0, "100"}, {1, "50"}}, {}, "Missing Range",
       "Please choose a range for your opponent."},
      {"range without hands even with bad amounts", {{0, "0"}, {1, "-5"}}, {{0, "Nothing"}},
       "No Hands in Range", "No hands in your opponent's current range."},
      {"call equal to pot", {{0, "100"}, {1, "100"}}, {{0, "Tight"}}, "Pot Size Error",
       "The pot size must be greater than the amount you have to call."},
      {"call above pot", {{0, "100"}, {1, "150"}}, {{0, "Tight"}}, "Pot Size Error",
       "The pot size must be greater than the amount you have to call."},
      {"letters read as 0", {{0, "abc"}, {1, "10"}}, {{0, "Tight"}}, "Pot Size Error",
       "The pot size must be greater than the amount you have to call."},
      {"pot 0, call -5", {{0, "0"}, {1, "-5"}}, {{0, "Tight"}}, "Pot Size Error",
       "The pot size must be greater than zero."},
      {"call 0", {{0, "10"}, {1, "0"}}, {{0, "Tight"}}, "Call Size Error",
       "The amount to call must be greater than zero."},
      {"pot text not numeric", {{0, "12abc"}, {1, "5"}}, {{0, "Tight"}}, "Pot Size Error",
       "The pot size contains non-numeric characters"},
      {"call text not numeric", {{0, "12"}, {1, "5x"}}, {{0, "Tight"}}, "Call Size Error",
       "The call size contains non-numeric characters"},
      // Figures that would be read as another number than they show.
      {"pot with a thousands separator", {{0, "1,500"}, {1, "0.5"}}, {{0, "Tight"}},
       "Pot Size Error", "The pot size contains non-numeric characters"},
      {"call with a decimal comma", {{0, "100"}, {1, "2,5"}}, {{0, "Tight"}}, "Call Size Error",
       "The call size contains non-numeric characters"},
  };
  ExpectChecks(0, rows);
  // The idle Progress page is reachable through "Please wait..." after a failed check.
  ClickOn(frmMain.lblNoResults);
  EXPECT_EQ(VisiblePage(), 3);
  EXPECT_EQ(frmMain.lblProgressMsg.Caption(), "Quillmoor...");
}

// Chooser 1 holds the current range and chooser 2 the calling range. A call of 0 passes here,
// where Preflop Call refuses it. In the last row an empty call box passes, while a call of blanks
// in the row before it is refused.
TEST_F(CalculateTest, RaiseChecksReportTheFirstFailingInput) {
  const std::vector<CheckRow> rows = {
      {"no current range", {{2, "10"}, {3, "0"}, {4, "20"}}, {{2, "Tight"}}, "Missing Range",
       "You must assign or create a range of hands for your opponent."},
      {"no calling range", {{2, "10"}, {3, "0"}, {4, "20"}}, {{1, "Tight"}}, "Missing Range",
       "You must assign or create a range of hands for your opponent to call with."},
      {"pot 0", {{2, "0"}, {3, "0"}, {4, "20"}}, {{1, "Tight"}, {2, "Tight"}}, "Pot Size",
       "The pot size must be greater than zero."},
      {"call -1", {{2, "10"}, {3, "-1"}, {4, "20"}}, {{1, "Tight"}, {2, "Tight"}}, "Call Amount",
       "The amount you must call cannot be a negative number."},
      {"opponent's call 0", {{2, "10"}, {3, "0"}, {4, "0"}}, {{1, "Tight"}, {2, "Tight"}},
       "Shove Size", "The amount your opponent must call must be greater than zero."},
      {"pot text", {{2, "10a"}, {3, "0"}, {4, "20"}}, {{1, "Tight"}, {2, "Tight"}}, "Pot Size",
       "The pot size contains non-numeric characters"},
      {"call of blanks", {{2, "10"}, {3, "  "}, {4, "20"}}, {{1, "Tight"}, {2, "Tight"}},
       "Call Size", "The call size contains illegal characters"},
      {"opponent's call text", {{2, "10"}, {3, ""}, {4, "20x"}}, {{1, "Tight"}, {2, "Tight"}},
       "Shove Size",
       "The amount your opponent must call when you shove contains illegal characters."},
      // Figures that would be read as another number than they show.
      {"pot with a thousands separator", {{2, "1,500"}, {3, "0"}, {4, "20"}},
       {{1, "Tight"}, {2, "Tight"}}, "Pot Size", "The pot size contains non-numeric characters"},
      {"call too large for a double", {{2, "10"}, {3, "1e400"}, {4, "20"}},
       {{1, "Tight"}, {2, "Tight"}}, "Call Size", "The call size contains illegal characters"},
      {"opponent's call with a thousands separator", {{2, "10"}, {3, "0"}, {4, "1,000"}},
       {{1, "Tight"}, {2, "Tight"}}, "Shove Size",
       "The amount your opponent must call when you shove contains illegal characters."},
  };
  ExpectChecks(1, rows);
}

// Amounts beyond the range of a double, or whose run would give figures beyond it (an EV, the
// pot odds, the ROI the hover box shows as a percentage), are refused with the numeric message
// of a box: the largest amount's when an EV is too large, the call's when a figure divided by
// the call is. No run starts.
TEST_F(CalculateTest, CallChecksRefuseAmountsWhoseFiguresAreBeyondADouble) {
  // The sums and quotients that overflow are as follows. 1.7e308 + 1e308 exceeds the largest
  // double and is reported on the pot. 1e300 / 1e-10 = 1e310 gives odds beyond a double. 1e307 /
  // 0.5 = 2e307 becomes 2e309 as a percentage; both of these are reported on the call.
  const std::vector<CheckRow> rows = {
      {"pot beyond a double", {{0, "1e999"}, {1, "10"}}, {{0, "Tight"}}, "Pot Size Error",
       "The pot size contains non-numeric characters"},
      {"call beyond a double", {{0, "100"}, {1, "1e999"}}, {{0, "Tight"}}, "Call Size Error",
       "The call size contains non-numeric characters"},
      {"call beyond a double below zero", {{0, "100"}, {1, "-1e999"}}, {{0, "Tight"}},
       "Call Size Error", "The call size contains non-numeric characters"},
      {"pot and call whose sum is beyond a double", {{0, "1.7e308"}, {1, "1e308"}},
       {{0, "Tight"}}, "Pot Size Error", "The pot size contains non-numeric characters"},
      {"odds beyond a double", {{0, "1e300"}, {1, "1e-10"}}, {{0, "Tight"}}, "Call Size Error",
       "The call size contains non-numeric characters"},
      {"ROI in percent beyond a double", {{0, "1e307"}, {1, "0.5"}}, {{0, "Tight"}},
       "Call Size Error", "The call size contains non-numeric characters"},
  };
  ExpectChecks(0, rows);
}

// These are the Preflop Raise rows. Here an overflowing quotient by the call, 1e300 / 1e-10 =
// 1e310, is reported on the call box with its "illegal characters" text.
TEST_F(CalculateTest, RaiseChecksRefuseAmountsWhoseFiguresAreBeyondADouble) {
  // Both choosers are filled, so every row gets past the range checks. The one row that swaps in
  // Nothing as the calling range does so explicitly.
  const std::vector<std::pair<int, std::string>> ranges = {{1, "Tight"}, {2, "Tight"}};
  // The next-to-last row uses the largest finite double as the pot, which is still refused.
  const std::vector<CheckRow> rows = {
      {"pot beyond a double below zero", {{2, "-1e999"}, {3, "0"}, {4, "20"}}, ranges,
       "Pot Size", "The pot size contains non-numeric characters"},
      {"opponent's call beyond a double", {{2, "10"}, {3, "0"}, {4, "1e999"}}, ranges,
       "Shove Size",
       "The amount your opponent must call when you shove contains illegal characters."},
      {"final pot beyond a double by a huge shove", {{2, "100"}, {3, "0"}, {4, "1e308"}},
       ranges, "Shove Size",
       "The amount your opponent must call when you shove contains illegal characters."},
      {"final pot beyond a double by a huge call", {{2, "100"}, {3, "1e308"}, {4, "1e308"}},
       ranges, "Call Size", "The call size contains illegal characters"},
      {"EV of a class he never calls beyond a double", {{2, "1e308"}, {3, "0"}, {4, "3.5e307"}},
       {{1, "Tight"}, {2, "Nothing"}}, "Pot Size",
       "The pot size contains non-numeric characters"},
      {"pot within rounding of the largest double", {{2, "1.7976931348623157e308"}, {3, "0"},
       {4, "1"}}, ranges, "Pot Size", "The pot size contains non-numeric characters"},
      {"ROI of a tiny call beyond a double", {{2, "1e300"}, {3, "1e-10"}, {4, "1"}}, ranges,
       "Call Size", "The call size contains illegal characters"},
  };
  ExpectChecks(1, rows);
}

// Amounts as large as the figures allow still run, and every figure of the run is a number.
TEST_F(CalculateTest, LargeAmountsWithinRangeRunWithFiniteFigures) {
  struct Row {
    const char* name;
    int button;
    std::vector<std::pair<int, std::string>> amounts;
    std::vector<std::pair<int, std::string>> ranges;
  };
  // 1e307 and 1e306 are close to the largest double but still run. The last row runs against a
  // calling range with no hands.
  const std::vector<Row> rows = {
      {"Preflop Call", 0, {{0, "1e307"}, {1, "1e306"}}, {{0, "Wide"}}},
      {"Preflop Raise", 1, {{2, "1e307"}, {3, "1e306"}, {4, "1e307"}}, {{1, "Tight"}, {2, "Wide"}}},
      {"Preflop Raise against a range that never calls", 1,
       {{2, "1e307"}, {3, "0"}, {4, "1e307"}}, {{1, "Tight"}, {2, "Nothing"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row opens its mode's page before filling it, so the amounts go to the boxes of the mode
    // being run.
    ClickOn(frmMain.lblNav(row.button));
    SetAmounts(row.amounts);
    for (const auto& [index, name] : row.ranges) Choose(index, name);
    Calculate(row.button);
    ExpectCompletedRun(row.button + 1);
    // A figure beyond a double would be written as inf or nan.
    for (const std::string& text : {frmMain.LastCalc.Results, frmMain.txtHandInfo.Text(),
                                    frmMain.lblResults.Caption()}) {
      // An overflowed or undefined figure printed as text shows as "inf" or "nan", so the search
      // fails on either one.
      EXPECT_EQ(text.find("inf"), std::string::npos) << text;
      EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    }
  }
}

// A box changed while the run yields changes the EV of the later classes, unless its amount
// would take their figures beyond a double: then the run goes on with the amounts it began
// with.
TEST_F(CalculateTest, AnAmountChangedDuringARunNeverTakesItsFiguresBeyondADouble) {
  // The box is the txtNumber index that is changed during the run. The pot and call are the
  // amounts CallEV must reproduce for the later classes.
  struct Row {
    const char* name;
    int box;
    const char* changed;
    double pot;  // the amounts the later classes get
    double call;
  };
  // Only the first row's change is taken up, so its later classes use 200 and 50. In the other
  // rows the new amount would overflow, for example 150 / 1e-310 for the odds or 1.797e308 / 50 ×
  // 100 for the ROI, so 150 and 50 remain.
  const std::vector<Row> rows = {
      {"a pot within range counts", 0, "200", 200, 50},
      {"a pot beyond a double", 0, "1e999", 150, 50},
      {"a call beyond a double", 1, "-1e999", 150, 50},
      {"a pot that takes the ROI in percent beyond", 0, "1.797e308", 150, 50},
      {"a call that takes the odds beyond", 1, "1e-310", 150, 50},
  };
  // The range is chosen once, and the choice holds for every row.
  Choose(0, "Wide");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ClickOn(frmMain.lblNav(0));
    SetAmounts({{0, "150"}, {1, "50"}});
    // The callback runs at the run's first yield, after the first class has been computed with the
    // starting amounts.
    AtNextYield([&] { frmMain.txtNumber(row.box).SetText(row.changed); });
    Calculate(0);
    ExpectCompletedRun(1);
    // LastCalc keeps the pot the run began with, even in the row whose later classes use 200.
    EXPECT_EQ(frmMain.LastCalc.Pot, 150);
    const std::string& table = frmMain.LastCalc.Results;
    // Class 0 is skipped because it was computed before the change.
    for (int i = 1; i < kNumHands; ++i) {
      const std::string& hand = GetHandName(i);
      // The table holds 15 digits of each figure.
      const double expected = CallEV(GetResultValue(table, hand, 2), row.pot, row.call);
      ASSERT_NEAR(GetResultValue(table, hand, 1), expected, 1e-9 * std::fabs(expected)) << hand;
    }
    EXPECT_EQ(table.find("inf"), std::string::npos);
    EXPECT_EQ(table.find("nan"), std::string::npos);
  }
}

// Equity Only checks only chooser 3: first that a range is chosen, then that it holds hands.
TEST_F(CalculateTest, EquityChecksReportTheFirstFailingInput) {
  const std::vector<CheckRow> rows = {
      {"no range", {}, {}, "Select Range", "Please select a range for your opponent."},
      {"empty range", {}, {{3, "Nothing"}}, "Empty Range",
       "Your opponent's range is empty. Please select another range."},
  };
  ExpectChecks(2, rows);
}

TEST_F(CalculateTest, PreflopCallRunColoursTheGridAndWritesTheSummary) {
  ClickOn(frmMain.lblNav(0));
  // A pot of 150 and a call of 50 give odds of 150:50 = 3:1. The equity needed is 50 / (150 + 50)
  // = 25%, and both figures appear in the summary below.
  SetAmounts({{0, "150"}, {1, "50"}});
  Choose(0, "Tight");
  Calculate(0);

  ExpectCompletedRun(1);
  EXPECT_DOUBLE_EQ(frmMain.LastCalc.Pot, 150);
  EXPECT_DOUBLE_EQ(frmMain.LastCalc.CallAmount, 50);
  EXPECT_EQ(frmMain.LastCalc.RangeName, "Tight");
  EXPECT_EQ(frmMain.LastCalc.RangeText, kTight);
  EXPECT_EQ(frmMain.lblProgressMsg.Caption(),
            "Please wait while we determine what hands you should go ALL IN with...");
  // The text box holds each CR LF as one line break.
  EXPECT_EQ(frmMain.txtHandInfo.Text(),
            "Pot Size: 150 | Call Amount: 50 | Odds: 3:1\nHis Range: " + GetRangeAbbr(kTight));
  EXPECT_EQ(frmMain.lblResults.Caption(),
            "If you call with all of the hands in green you will profit in the long run. You "
            "should fold everything else.\r\n\r\nSince you are getting 3:1 odds, you need 25% "
            "equity in order to call.\r\n\r\nIn this situation, " +
                Profitable() + "% of hands are profitable.");
  EXPECT_EQ(frmMain.lblGridTitle.Caption(), "ALL IN Grid");
  EXPECT_TRUE(frmMain.frameLegend.Visible());
}

TEST_F(CalculateTest, PreflopRaiseRunShowsTheCallingRange) {
  ClickOn(frmMain.lblNav(1));
  // The raise summary names the calling range (chooser 2, Tight) and the shove, but gives no odds
  // line.
  SetAmounts({{2, "30"}, {3, "10"}, {4, "100"}});
  Choose(1, "Wide");
  Choose(2, "Tight");
  Calculate(1);

  ExpectCompletedRun(2);
  EXPECT_DOUBLE_EQ(frmMain.LastCalc.ShoveAmount, 100);
  EXPECT_EQ(frmMain.LastCalc.CallingRangeName, "Tight");
  EXPECT_EQ(frmMain.txtHandInfo.Text(),
            "Pot Size: 30 | Call Amount: 10 | Shove Amount: 100\nHis Calling Range: " +
                GetRangeAbbr(kTight));
  EXPECT_EQ(frmMain.lblResults.Caption(),
            "If you raise with all of the hands in green you will profit in the long run. For "
            "any hand, you should also consider how well you and your opponent play after the "
            "flop to decide whether or not calling is an option.\r\n\r\nIn this situation, " +
                Profitable() + "% of hands are profitable.");
  EXPECT_TRUE(frmMain.frameLegend.Visible());
}

TEST_F(CalculateTest, EquityOnlyRunColoursByEquityWithoutLegend) {
  ClickOn(frmMain.lblNav(2));
  Choose(3, "Wide");
  Calculate(2);

  ExpectCompletedRun(3);
  EXPECT_EQ(frmMain.lblProgressMsg.Caption(),
            "Quillmoor is determing your equity vs the following range: \r\nWide");
  EXPECT_EQ(frmMain.txtHandInfo.Text(), "His Range: [Everything]");
  EXPECT_EQ(frmMain.lblGridTitle.Caption(), "Equity Grid");
  EXPECT_FALSE(frmMain.frameLegend.Visible());
  // Against every class at full weight, AA has the highest equity, so it takes the top of the
  // equity scale.
  EXPECT_EQ(frmMain.shapeCardBack(0).BackColor(), Color(0x814100));  // AA, the best
}

TEST_F(CalculateTest, EquityOnlyFiguresAreWrittenInDecimal) {
  WriteRange("Aces", RangeOf({{"AA", 1}}));
  ClickOn(frmMain.lblNav(2));
  Choose(3, "Aces");
  Calculate(2);
  // The Details link builds the report, whose lines are checked next to the table's.
  ClickOn(frmMain.lblNav(4));

  // A6o against AA is the table's 6.43820000000001E-02, which a text writes in full.
  const std::string& table = frmMain.LastCalc.Results;
  // The table's line holds the class, EV 0, the equity and a 1, with CR LF endings.
  EXPECT_NE(table.find("\r\nA6o\t0\t0.0643820000000001\t1\t\r\n"), std::string::npos);
  EXPECT_EQ(table.find("E-"), std::string::npos) << table;
  const std::string report = frmMain.rtfSummary.Text();
  // The report's line puts 12, the number of offsuit combinations, in place of the EV.
  EXPECT_NE(report.find("\nA6o\t12\t0.0643820000000001\n"), std::string::npos);
  EXPECT_EQ(report.find("E-"), std::string::npos) << report;
}

TEST_F(CalculateTest, ALongRangeSummaryScrolls) {
  // Every third class in the range: its abbreviation runs over many lines.
  std::array<double, kNumHands> weights{};
  // Classes 0, 3, 6 and so on, 57 classes in all, are scattered enough that the abbreviation grows
  // long.
  for (int i = 0; i < kNumHands; i += 3) weights[i] = 1;
  WriteRange("Scattered", FormatRangeText(weights));
  ClickOn(frmMain.lblNav(2));
  // Wide's short abbreviation fits without a scroll bar, while Scattered's needs one.
  for (const auto& [name, scrolls] : {std::pair{"Wide", false}, std::pair{"Scattered", true}}) {
    SCOPED_TRACE(name);
    Choose(3, name);
    Calculate(2);
    // Pending events are processed so the scroll bar's visibility reflects the new text.
    QApplication::processEvents();
    EXPECT_EQ(frmMain.txtHandInfo.Text(), "His Range: " + GetRangeAbbr(ReadRange(name)));
    EXPECT_EQ(frmMain.txtHandInfo.verticalScrollBar()->isVisible(), scrolls);
    // Each row returns to the Equity Only page so the next Choose and Calculate act on it.
    ClickOn(frmMain.lblNav(2));
  }
}

TEST_F(CalculateTest, DetailsLinkAfterARunShowsPlainText) {
  ClickOn(frmMain.lblNav(2));
  Choose(3, "Wide");
  Calculate(2);
  // The output type is set to index 1 before the link, to show that the Details link resets it to
  // Plain Text.
  frmMain.cmboOutputType.SetListIndex(1);
  ClickOn(frmMain.lblNav(4));
  EXPECT_EQ(VisiblePage(), 2);
  EXPECT_EQ(frmMain.cmboOutputType.ListIndex(), 0);
  // The specific-hand chooser appears only for the 2+2 output type (index 1), as the lines after
  // this one show.
  EXPECT_FALSE(frmMain.cmbo169.Visible());
  // The Plain Text report of the Equity Only run, rebuilt.
  EXPECT_NE(frmMain.rtfSummary.Text().find("Wide"), std::string::npos);
  frmMain.cmboOutputType.SetListIndex(1);
  EXPECT_TRUE(frmMain.cmbo169.Visible());
  EXPECT_TRUE(frmMain.lblSpecificHand.Visible());
  EXPECT_EQ(frmMain.lblNav(4).ForeColor(), Color(0x404040));
  EXPECT_EQ(frmMain.lblNav(3).ForeColor(), Color(0xC0FFFF));
}

// Each build shows the report from its first line, while the caret stays after the last, where
// "Add Specific Hand:" adds its line.
TEST_F(CalculateTest, TheReportShowsFromItsFirstLineAfterEachBuild) {
  ClickOn(frmMain.lblNav(2));
  Choose(3, "Wide");
  Calculate(2);
  RichTextBox& box = frmMain.rtfSummary;
  // Processing events lets the scroll ranges settle before they are read. A maximum above zero
  // ensures that a value of 0 means "from the top" and not "nothing to scroll". SelStart is
  // counted in QString units, so the end is measured on the QString and not on the UTF-8 bytes.
  auto expectShownFromTheTop = [&box] {
    QApplication::processEvents();
    EXPECT_GT(box.verticalScrollBar()->maximum(), 0) << "the report is longer than the box";
    EXPECT_EQ(box.verticalScrollBar()->value(), 0);
    EXPECT_EQ(box.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(box.SelStart(), static_cast<int>(QString::fromStdString(box.Text()).size()));
  };
  ClickOn(frmMain.lblNav(4));
  {
    SCOPED_TRACE("the Details link");
    expectShownFromTheTop();
  }
  // Picking 2+2 rebuilds the report, which must again open at the top.
  frmMain.cmboOutputType.SetListIndex(1);
  {
    SCOPED_TRACE("2+2 picked");
    expectShownFromTheTop();
  }
  const std::string report = box.Text();
  // Picking AA (index 1) appends its equity line at the caret, which sits at the end.
  frmMain.cmbo169.SetListIndex(1);
  EXPECT_EQ(box.Text(), report + "\n[COLOR=\"DimGray\"]Equity for AA :\t " +
                            FormatNumber(GetResultValue(frmMain.LastCalc.Results, "AA", 2)) +
                            "[/COLOR]\n");
}

// PickEntry acts as a user's pick, so picking the entry already shown still triggers its action.
// The two AA picks below prove this by adding two lines.
TEST_F(CalculateTest, EveryPickOnTheDetailsPageActsAlsoOfTheChosenItem) {
  ClickOn(frmMain.lblNav(2));
  Choose(3, "Wide");
  Calculate(2);
  ClickOn(frmMain.lblNav(4));
  PickEntry(frmMain.cmboOutputType, 1);
  const std::string report = frmMain.rtfSummary.Text();
  ASSERT_TRUE(report.starts_with("[URL="));
  const std::string aaLine = "\n[COLOR=\"DimGray\"]Equity for AA :";
  // The search resumes one character past each match, so overlapping matches would also be
  // counted.
  auto count = [this](const std::string& part) {
    const std::string text = frmMain.rtfSummary.Text();
    int found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
  };
  // "Add Specific Hand:": each pick of AA adds its line, the second one too.
  frmMain.rtfSummary.SetSelStart(static_cast<int>(report.size()));
  PickEntry(frmMain.cmbo169, 1);
  PickEntry(frmMain.cmbo169, 1);
  EXPECT_EQ(frmMain.cmbo169.Text(), "AA");
  EXPECT_EQ(count(aaLine), 2);
  // Picking "2+2" again builds the report afresh, without the added lines.
  PickEntry(frmMain.cmboOutputType, 1);
  EXPECT_EQ(frmMain.rtfSummary.Text(), report);
  EXPECT_EQ(count(aaLine), 0);
}

TEST_F(CalculateTest, ACompletedRunHidesTheHoverBox) {
  ClickOn(frmMain.lblNav(2));
  Choose(3, "Wide");
  Calculate(2);
  // Hovering a cell opens the hover box, and it stays open when the next run starts from the
  // links.
  MoveOnto(frmMain.lblCards(0));
  ASSERT_TRUE(frmMain.frameHover.Visible());
  // The pointer leaves the grid for the links without crossing the page.
  ClickOn(frmMain.lblNav(2));
  Calculate(2);
  ASSERT_EQ(VisiblePage(), 1);
  EXPECT_FALSE(frmMain.frameHover.Visible()) << "the box of the last run is gone";
  // Hovering a cell after the new run opens the box again, for lblCards(12), A2s.
  MoveOnto(frmMain.lblCards(12));
  EXPECT_TRUE(frmMain.frameHover.Visible());
  EXPECT_EQ(frmMain.lblHov_Cards.Caption(), "A2s");
}

TEST_F(CalculateTest, BackStopsTheRunAndReturnsToTheInputPage) {
  struct Row {
    const char* name;
    int button;
    int page;
  };
  const std::vector<Row> rows = {{"Preflop Call", 0, 0}, {"Preflop Raise", 1, 4},
                                 {"Equity Only", 2, 6}};
  // All five boxes and four choosers are filled once, so each mode's check passes and its run
  // reaches its first yield.
  SetAmounts({{0, "100"}, {1, "50"}, {2, "30"}, {3, "10"}, {4, "100"}});
  Choose(0, "Tight");
  Choose(1, "Wide");
  Choose(2, "Tight");
  Choose(3, "Wide");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ClickOn(frmMain.lblNav(row.button));
    // During the first yield: away to another page, back to Progress through "Please wait...",
    // then "< Back".
    bool sawProgress = false;
    // This runs during the first yield, while Calculating is true and "Please wait..." is
    // underlined as a link. Clicking the logo leaves the Progress page, clicking the link returns
    // to it, and "< Back" (lblStopCalc) stops the run.
    AtNextYield([&] {
      EXPECT_TRUE(frmMain.Calculating);
      EXPECT_TRUE(frmMain.lblNoResults.FontUnderline());
      ClickOn(frmMain.picLogo);
      ClickOn(frmMain.lblNoResults);
      sawProgress = VisiblePage() == 3;
      ClickOn(frmMain.lblStopCalc);
    });
    Calculate(row.button);
    EXPECT_TRUE(sawProgress);
    EXPECT_FALSE(frmMain.Calculating);
    EXPECT_EQ(VisiblePage(), row.page);
    // The click came after class 1; class 2 was still computed and reported.
    EXPECT_EQ(frmMain.lblProgressPerc.Caption(), "1%");
    EXPECT_DOUBLE_EQ(frmMain.picProgBar.Width(), 2.0 / 169 * 7815);
    // A stopped run keeps no results and leaves the result links hidden, as before any run.
    EXPECT_EQ(frmMain.LastCalc.Results, "");
    EXPECT_FALSE(frmMain.lblNav(3).Visible());
    EXPECT_TRUE(frmMain.lblNoResults.Visible());
    EXPECT_EQ(frmMain.lblNoResults.Caption(), "There are no results to display at this time.");
    EXPECT_FALSE(frmMain.lblNoResults.FontUnderline());
  }
}

TEST_F(CalculateTest, CalculateDuringARunIsIgnored) {
  ClickOn(frmMain.lblNav(2));
  Choose(3, "Wide");
  // This runs during the first yield of the Equity Only run. Neither nested click may start a
  // check or a second run.
  AtNextYield([&] {
    // A Preflop Call click with no range chosen would show "Missing Range" if it ran.
    ClickOn(frmMain.lblNav(0));
    Calculate(0);
    ClickOn(frmMain.lblNav(2));
    Calculate(2);
  });
  Calculate(2);
  EXPECT_TRUE(dialogs.Shown().empty());
  // Mode stays 3, so the nested Preflop Call click did not even record its mode.
  EXPECT_EQ(frmMain.LastCalc.Mode, 3);
  ExpectCompletedRun(3);
}

TEST_F(CalculateTest, GridColoursNeverDivideByAZeroScale) {
  struct Row {
    const char* name;
    int mode;
    double ev, equity;
    Color expected;
  };
  // In the first row every class has the same equity, so the highest equals the lowest. In the
  // second every EV is 0, so both the largest and the most negative EV are 0. Either row would
  // divide by zero if the colour were scaled as usual.
  const std::vector<Row> rows = {
      {"every equity the same", 3, 0, 0.5, Color(0xFFFFFF)},
      {"every EV exactly 0", 2, 0, 0.5, Color(static_cast<std::uint32_t>(GetEVColor(0, "+")))},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string table;
    for (int i = 0; i < kNumHands; ++i)
      table += FormatResultLine(GetHandName(i), row.ev, row.equity, 1);
    // LastCalc is filled directly and the grid is coloured without a run, so the table can hold
    // figures no real run would give.
    frmMain.LastCalc.Mode = row.mode;
    frmMain.LastCalc.Results = table;
    frmMain.ColorResultsGrid();
    for (int i = 0; i < kNumHands; ++i)
      ASSERT_EQ(frmMain.shapeCardBack(i).BackColor(), row.expected) << i;
  }
}

// A results table with the given EV for the classes named and fill for every other class.
std::string EvTable(const std::map<std::string, double>& evs, double fill) {
  std::string table;
  for (int i = 0; i < kNumHands; ++i) {
    const auto it = evs.find(GetHandName(i));
    table += FormatResultLine(GetHandName(i), it == evs.end() ? fill : it->second, 0.5, 1);
  }
  return table;
}

TEST_F(CalculateTest, SummaryTextsByMode) {
  // 19 offsuit classes (228 combinations) at EV exactly 0 and one suited class above it: a
  // profitable set of 232 combinations, 17.496%.
  std::map<std::string, double> share232 = {{"AKs", 3}};
  // Scans the classes in order and sets the first 19 offsuit ones to EV 0. A name ending in 'o'
  // marks an offsuit class.
  for (int i = 0, offsuit = 0; i < kNumHands && offsuit < 19; ++i)
    if (GetHandName(i).back() == 'o') share232[GetHandName(i)] = 0, ++offsuit;
  struct Row {
    const char* name;
    int mode;
    double pot, call, shove;
    std::string range, table, handInfo, results, title;
    bool legend;
  };
  const std::string callAdvice =
      "If you call with all of the hands in green you will profit in the long run. You should "
      "fold everything else.\r\n\r\n";
  const std::string raiseAdvice =
      "If you raise with all of the hands in green you will profit in the long run. For any "
      "hand, you should also consider how well you and your opponent play after the flop to "
      "decide whether or not calling is an option.\r\n\r\n";
  // In the call row the odds are 100 / 30 = 3.33…:1 and the equity needed is 30 / 130 = 23.08%.
  // From the rounded 3.33 it would be 1 / 4.33 = 23.09%. In the first raise row 10.375 becomes
  // 10.38 and 0.125 becomes 0.12, each rounded to the even last digit, and an EV of 0 everywhere
  // counts as 100% profitable.
  const std::vector<Row> rows = {
      {"call: the equity needed comes from the unrounded odds", 1, 100, 30, 0, UniformRange(1),
       EvTable(share232, -1),
       "Pot Size: 100 | Call Amount: 30 | Odds: 3.33:1\nHis Range: [Everything]",
       callAdvice + "Since you are getting 3.33:1 odds, you need 23.08% equity in order to "
                    "call.\r\n\r\nIn this situation, 17% of hands are profitable.",
       "ALL IN Grid", true},
      {"raise: amounts rounded half to even, every class profitable", 2, 10.375, 0.125, 2.5,
       UniformRange(0), EvTable({}, 0),
       "Pot Size: 10.38 | Call Amount: 0.12 | Shove Amount: 2.5\nHis Calling Range: [None]",
       raiseAdvice + "In this situation, 100% of hands are profitable.", "ALL IN Grid", true},
      {"raise: no class profitable", 2, 30, 10, 100, UniformRange(1), EvTable({}, -0.5),
       "Pot Size: 30 | Call Amount: 10 | Shove Amount: 100\nHis Calling Range: [Everything]",
       raiseAdvice + "In this situation, 0% of hands are profitable.", "ALL IN Grid", true},
      {"equity only: no share, no legend", 3, 0, 0, 0, UniformRange(1), EvTable({}, 0),
       "His Range: [Everything]",
       "Equity is a meausrement of how much value you have in the current hand. In other words, "
       "it is what percentage you will win against your opponent's range.",
       "Equity Grid", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CalcInfo calc;
    calc.Mode = row.mode;
    calc.Pot = row.pot;
    calc.CallAmount = row.call;
    calc.ShoveAmount = row.shove;
    // The calling range is summarised in Preflop Raise, the current range otherwise.
    (row.mode == 2 ? calc.CallingRangeText : calc.RangeText) = row.range;
    (row.mode == 2 ? calc.RangeText : calc.CallingRangeText) = kTight;
    frmMain.ShowSummary(row.table, calc);
    EXPECT_EQ(frmMain.txtHandInfo.Text(), row.handInfo);
    EXPECT_EQ(frmMain.lblResults.Caption(), row.results);
    EXPECT_EQ(frmMain.lblGridTitle.Caption(), row.title);
    EXPECT_EQ(frmMain.frameLegend.Visible(), row.legend);
  }
}

TEST_F(CalculateTest, AnExpressionLeftInABoxIsEvaluatedBeforeTheRunReadsIt) {
  struct Row {
    const char* name;
    int button;
    std::vector<std::pair<int, std::string>> amounts;
    int box;
    const char* typed;
    const char* value;
    // Points to the LastCalc amount that must hold the evaluated value.
    double CalcInfo::*field;
  };
  const std::vector<Row> rows = {
      {"Preflop Call pot", 0, {{1, "50"}}, 0, "=100+50", "150", &CalcInfo::Pot},
      {"Preflop Raise opponent's call", 1, {{2, "30"}, {3, "10"}}, 4, "=60+40", "100",
       &CalcInfo::ShoveAmount},
  };
  Choose(0, "Tight");
  Choose(1, "Wide");
  Choose(2, "Tight");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ClickOn(frmMain.lblNav(row.button));
    // The window is activated so the box can take keyboard focus when clicked.
    frmMain.activateWindow();
    SetAmounts(row.amounts);
    TextBox& box = frmMain.txtNumber(row.box);
    // The box is emptied so the typed expression is its whole text.
    box.SetText("");
    ClickOn(box);
    ASSERT_TRUE(box.hasFocus());
    QTest::keyClicks(&box, row.typed);
    // Clicking the picture button takes the focus from the box, which evaluates it first.
    Calculate(row.button);
    EXPECT_EQ(box.Text(), row.value);
    // The stored amount equals the evaluated text, so the run read the box after the evaluation
    // and not the typed expression.
    EXPECT_DOUBLE_EQ(frmMain.LastCalc.*row.field, std::stod(row.value));
    ExpectCompletedRun(row.button + 1);
  }
}

TEST_F(CalculateTest, ChangingAnAmountHidesTheResultLinks) {
  ClickOn(frmMain.lblNav(2));
  Choose(3, "Wide");
  Calculate(2);
  ASSERT_TRUE(frmMain.lblNav(3).Visible());
  // Changing only the text of box 1 hides the links even after an Equity Only run, which does not
  // use that amount.
  frmMain.txtNumber(1).SetText("7");
  EXPECT_FALSE(frmMain.lblNav(3).Visible());
  EXPECT_FALSE(frmMain.lblNav(4).Visible());
  EXPECT_TRUE(frmMain.lblNoResults.Visible());
  // The results are hidden, not discarded: LastCalc still holds the table.
  EXPECT_NE(frmMain.LastCalc.Results, "");
}

}  // namespace
}  // namespace qm::test
