/*
 * Tests the analysis run over every hand class in call, raise and equity-only modes. PlainRun
 * rebuilds each figure straight from the range helpers, so a randomized test can demand the same
 * result bytes and the same doubles from RunAnalysis. Fixture runs check the EV formulas, the
 * capping of the calling range, edge ranges, which record fields a run reads or writes, and how
 * the hooks for amounts, progress and yielding are called. Amounts come from five boxes: indices 0
 * and 1 feed a call, and 2 to 4 the pot, call and shove of a raise.
 */
#include "analysis/analysis_run.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/equity_table.h"
#include "analysis/range_equity.h"
#include "analysis/results_table.h"
#include "hands/notation.h"
#include "hands/range_text.h"
#include "tests/support/range_fixtures.h"
#include "platform/number_text.h"
#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

using test::RangeOf;
using test::UniformRange;

// The run as the procedures spell it out: per class, the ranges expanded into combination
// lists with the sample holding removed, capped, summed and averaged, and every value added
// to the table with AddResultValue. The run must give the same bytes and the same doubles.
RunOutcome PlainRun(CalcInfo& info, const std::function<double(int)>& amount) {
  RunOutcome outcome;
  std::string table;
  for (int i = 0; i < kNumHands; ++i) {
    const std::string& hand = GetHandName(i);
    const std::string sample = GetSampleCards(hand);
    // GetSampleCards gives two cards split by a blank, as in "As Ac", so the cards are characters
    // 0-1 and 3-4; these are the cards removed from each range.
    const std::string card1 = sample.substr(0, 2), card2 = sample.substr(3, 2);
    double equity = 0, share = 0, ev = 0;
    if (info.Mode == kPreflopRaise) {
      ComboList current = LoadRangeCombos(info.RangeName, card1, card2, info.RangeText);
      ComboList calling =
          LoadRangeCombos(info.CallingRangeName, card1, card2, info.CallingRangeText);
      // A range that loads no combinations is replaced by the weight-0 uniform range, so the sums
      // below are 0 and not taken over an empty list.
      std::string none = UniformRange(0);
      if (current.empty()) current = LoadRangeCombos("", card1, card2, none);
      if (calling.empty()) calling = LoadRangeCombos("", card1, card2, none);
      // Each calling combination is capped at its weight in the current range, so the opponent
      // never calls with more of a holding than the current range holds.
      const ComboList capped = LimitCallingRange(current, calling);
      const double wCur = SumComboWeights(current), wCall = SumComboWeights(capped);
      // With nothing left to call with, equity is -1 and share 0; testing wCall first also avoids
      // dividing by a wCur that may be 0. For AA against current AA and KK and calling AA,
      // removing As Ac leaves wCur 1 + 6 = 7 and wCall 1, so share is 1/7.
      equity = wCall == 0 ? -1 : GetRangeEquity(hand, capped);
      share = wCall == 0 ? 0 : wCall / wCur;
      // Only the last class, index 168, records the dropped hands, so a run stopped earlier leaves
      // them unwritten.
      if (i == 168) info.DroppedHands = GetDroppedHands(current, calling);
      const double pot = amount(2), call = amount(3), shove = amount(4);
      // The called share pays equity times pot + call + 2 × shove, less call + shove; the folded
      // share wins the pot.
      ev = share * (equity * (pot + call + 2 * shove) - (call + shove)) + (1 - share) * pot;
    } else {
      const ComboList list = LoadRangeCombos(info.RangeName, card1, card2, info.RangeText);
      equity = GetRangeEquity(hand, list);
      // Equity-only leaves EV 0, and every mode but a raise leaves share 0, so the fold column
      // reads 1.
      if (info.Mode == kPreflopCall) {
        const double pot = amount(0), call = amount(1);
        // AA against KK with pot 100 and call 50: 0.819461 × 150 − 50 = 72.91915.
        ev = equity * (pot + call) - call;
      }
    }
    // Columns 1 to 3 of each class's row hold EV, equity and fold share, added in that order class
    // after class.
    table = AddResultValue(table, hand, 1, ev, 3);
    table = AddResultValue(table, hand, 2, equity, 3);
    table = AddResultValue(table, hand, 3, 1 - share, 3);
    // The raw doubles are kept so the comparison can be made bit for bit, not only through the
    // rounded text.
    outcome.figures[i] = {ev, equity, 1 - share};
  }
  outcome.completed = true;
  outcome.classesDone = kNumHands;
  outcome.results = table;
  return outcome;
}

class AnalysisRunTest : public testing::Test {
 protected:
  // Loaded before every test, because lookups read 0 until the table is loaded.
  void SetUp() override { LoadEquityTable(); }

  // Runs to completion with fixed amounts of the five boxes.
  RunOutcome Run(CalcInfo& info, std::vector<double> amounts = {100, 50, 30, 10, 100}) {
    bool calculating = true;
    // The hooks are, in order, the reader of a box by index, the progress report and the yield
    // between classes. Here progress and yield do nothing and calculating stays true. The defaults
    // give a call a pot of 100 and a call of 50, and a raise a pot of 30, a call of 10 and a shove
    // of 100.
    RunHooks hooks{[amounts](int index) { return amounts.at(index); }, [](int) {}, [] {}};
    return RunAnalysis(info, calculating, hooks);
  }

  static CalcInfo Raise(std::string current, std::string calling) {
    CalcInfo info;
    info.Mode = kPreflopRaise;
    info.RangeName = "Current";
    info.CallingRangeName = "Calling";
    info.RangeText = std::move(current);
    info.CallingRangeText = std::move(calling);
    return info;
  }

  static CalcInfo OneRange(std::int32_t mode, std::string text) {
    CalcInfo info;
    info.Mode = mode;
    info.RangeName = "Range";
    info.RangeText = std::move(text);
    return info;
  }

  // A temporary program folder that lasts for each test; ReadsAnEmptyRangeText saves its range
  // while it exists.
  test::TempProgramFolder folder;
};

TEST(EVFormulas, WorkedExamples) {
  EXPECT_EQ(CallEV(0.4, 100, 50), 10);
  // RaiseEV takes share, equity, pot, call and shove: 0.25 × (0.45 × 240 − 110) + 0.75 × 30 = −0.5
  // + 22.5 = 22.
  EXPECT_DOUBLE_EQ(RaiseEV(0.25, 0.45, 30, 10, 100), 22);
  // The opponent never calls: the player wins the pot.
  EXPECT_EQ(RaiseEV(0, -1, 30, 10, 100), 30);
}

// Which amount takes a figure of the run beyond a double: the largest amount when an EV is,
// the amount to call when a figure divided by it is and it is below 1.
TEST(FindAmountOutOfRange, BlamesTheAmountThatTakesAFigureBeyondADouble) {
  constexpr double kMax = std::numeric_limits<double>::max();
  struct Case {
    const char* name;
    std::int32_t mode;
    double pot, call, shove;
    RunAmount blamed;
  };
  // For example, pot 1e300 over a call of 1e-10 is 1e310, beyond a double, so the call is blamed.
  // Equity-only blames nothing even at the largest double, since it reads no amount.
  const std::vector<Case> cases = {
      {"call, usual amounts", kPreflopCall, 100, 50, 0, RunAmount::kNone},
      {"call, pot and call whose sum is beyond", kPreflopCall, 1.7e308, 1e308, 0, RunAmount::kPot},
      {"call, large but within", kPreflopCall, 1e308, 1e307, 0, RunAmount::kNone},
      {"call, the largest pot", kPreflopCall, kMax, 1, 0, RunAmount::kPot},
      {"call, odds beyond", kPreflopCall, 1e300, 1e-10, 0, RunAmount::kCall},
      {"call, ROI in percent beyond", kPreflopCall, 1e307, 0.5, 0, RunAmount::kCall},
      {"call, ROI in percent within", kPreflopCall, 5e305, 0.5, 0, RunAmount::kNone},
      {"raise, usual amounts", kPreflopRaise, 30, 10, 100, RunAmount::kNone},
      {"raise, huge shove", kPreflopRaise, 100, 0, 1e308, RunAmount::kShove},
      {"raise, huge call and shove alike", kPreflopRaise, 100, 1e308, 1e308, RunAmount::kCall},
      {"raise, final pot within but a class he never calls beyond", kPreflopRaise, 1e308, 0,
       3.5e307, RunAmount::kPot},
      {"raise, large but within", kPreflopRaise, 1e308, 0, 1e307, RunAmount::kNone},
      {"raise, pot within rounding of the largest double", kPreflopRaise, kMax, 0, 1,
       RunAmount::kPot},
      {"raise, ROI of a tiny call", kPreflopRaise, 1e300, 1e-10, 1, RunAmount::kCall},
      {"raise, no call, no ROI", kPreflopRaise, 1e300, 0, 1, RunAmount::kNone},
      {"raise, ROI in percent beyond with a call of 1", kPreflopRaise, 1e307, 1, 1e307,
       RunAmount::kPot},
      {"equity only reads no amount", kEquityOnly, kMax, kMax, kMax, RunAmount::kNone},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FindAmountOutOfRange(row.mode, row.pot, row.call, row.shove), row.blamed);
  }
}

// Amounts that pass are as large as a run can take: every figure of its classes, against
// ranges he always calls with, sometimes calls with or never calls with, is a number.
TEST_F(AnalysisRunTest, AmountsThatPassGiveFiniteFigures) {
  const std::string tight = RangeOf({{"AA", 1}, {"KK", 1}, {"AKs", 0.5}});
  struct Case {
    const char* name;
    CalcInfo info;
    std::vector<double> amounts;
  };
  // Raise cases put the pot in box 2, the call in 3 and the shove in 4; boxes a mode does not read
  // are 0. The last case calls only with 72o, which the tight range lacks, so he never calls.
  const std::vector<Case> cases = {
      {"call", OneRange(kPreflopCall, UniformRange(1)), {1e308, 1e307, 0, 0, 0}},
      {"raise, some calls", Raise(UniformRange(1), tight), {0, 0, 1e308, 0, 1e307}},
      {"raise, calls at half weight", Raise(UniformRange(0.5), tight), {0, 0, 1e308, 1e307, 1e307}},
      {"raise, never calls", Raise(tight, RangeOf({{"72o", 1}})), {0, 0, 1e308, 0, 1e307}},
  };
  // Taken by value, because Run needs a non-const CalcInfo.
  for (Case row : cases) {
    SCOPED_TRACE(row.name);
    const std::vector<double>& a = row.amounts;
    const bool call = row.info.Mode == kPreflopCall;
    // The figures are checked only for amounts the check lets through, since those are the largest
    // a run may get.
    ASSERT_EQ(FindAmountOutOfRange(row.info.Mode, call ? a[0] : a[2], call ? a[1] : a[3], a[4]),
              RunAmount::kNone);
    const RunOutcome outcome = Run(row.info, row.amounts);
    for (const ClassFigures& f : outcome.figures) {
      ASSERT_TRUE(std::isfinite(f.ev));
      const double callAmount = call ? a[1] : a[3];
      if (callAmount != 0) {
        // ROI is shown in percent, so it must stay finite after the multiplication by 100.
        ASSERT_TRUE(std::isfinite(GetROI(f.ev, callAmount) * 100));
      }
    }
  }
}

TEST_F(AnalysisRunTest, PreflopCallRatesEveryClassAgainstTheRange) {
  CalcInfo info = OneRange(kPreflopCall, RangeOf({{"KK", 1}}));
  const RunOutcome outcome = Run(info);
  ASSERT_TRUE(outcome.completed);
  // The AA row: EV 72.91915, equity 0.819461, fold 1. Values are tab-separated with a trailing
  // tab, rows end in CR LF, and AKs comes next.
  EXPECT_EQ(outcome.results.substr(0, 28), "AA\t72.91915\t0.819461\t1\t\r\nAKs");
  for (int i = 0; i < kNumHands; ++i) {
    const ClassFigures& f = outcome.figures[i];
    EXPECT_EQ(f.ev, CallEV(f.equity, 100, 50));
    EXPECT_EQ(f.fold, 1);
    // The table holds the equity as FormatNumber writes it, and the text must read back as the
    // same double.
    EXPECT_EQ(GetResultValue(outcome.results, GetHandName(i), 2),
              ReadLeadingNumber(FormatNumber(f.equity)));
  }
  EXPECT_EQ(info.DroppedHands, "");
}

TEST_F(AnalysisRunTest, PreflopRaiseCapsTheCallingRange) {
  CalcInfo info = Raise(RangeOf({{"AA", 1}, {"KK", 1}}), RangeOf({{"AA", 1}}));
  const RunOutcome outcome = Run(info);
  ASSERT_TRUE(outcome.completed);
  const ClassFigures& aa = outcome.figures[GetHandIndex("AA")];
  EXPECT_EQ(aa.equity, 0.5);  // the one live AA against AA
  // With As Ac removed, the current range has 1 AA + 6 KK = 7 combinations and the calling range
  // keeps the 1 AA, so 6/7 fold.
  EXPECT_DOUBLE_EQ(aa.fold, 6.0 / 7);
  EXPECT_EQ(aa.ev, RaiseEV(1.0 / 7, 0.5, 30, 10, 100));
  // With Ks Kc removed, 6 AA + 1 KK = 7, of which the 6 AA call, so 1/7 fold.
  EXPECT_DOUBLE_EQ(outcome.figures[GetHandIndex("KK")].fold, 1.0 / 7);
  // 72o removes no AA or KK card: 6 of 12 combinations call.
  EXPECT_EQ(outcome.figures[GetHandIndex("72o")].fold, 0.5);
  EXPECT_EQ(info.DroppedHands, "");
}

TEST_F(AnalysisRunTest, PreflopRaiseEdgeRanges) {
  struct Case {
    const char* name;
    std::string current;
    std::string calling;
    double equity;  // for every class; NaN when it varies
    double fold;
    bool evIsPot;
    std::string dropped;
  };
  const double varies = std::numeric_limits<double>::quiet_NaN();
  const std::string tight = RangeOf({{"AA", 1}, {"KK", 0.5}, {"AKs", 1}});
  // When nothing is left to call with, equity is -1, fold 1 and EV the pot of 30. Equal ranges cap
  // nothing, so every combination calls and fold is 0.
  const std::vector<Case> cases = {
      {"calling range shares nothing", RangeOf({{"AA", 1}}), RangeOf({{"KK", 1}}), -1, 1, true,
       "KK"},
      {"equal ranges always call", tight, tight, varies, 0, false, ""},
      {"empty current range", "", RangeOf({{"QQ", 1}, {"AKo", 0.5}}), -1, 1, true, "QQ"},
      {"empty calling range", tight, "", -1, 1, true, ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    CalcInfo info = Raise(row.current, row.calling);
    // Names with no range stored under them, so only the texts given count.
    info.RangeName = "Missing current";
    info.CallingRangeName = "Missing calling";
    const RunOutcome outcome = Run(info);
    ASSERT_TRUE(outcome.completed);
    for (int i = 0; i < kNumHands; ++i) {
      const ClassFigures& f = outcome.figures[i];
      SCOPED_TRACE(GetHandName(i));
      EXPECT_EQ(f.fold, row.fold);
      if (!std::isnan(row.equity)) {
        EXPECT_EQ(f.equity, row.equity);
      }
      if (row.evIsPot) {
        EXPECT_EQ(f.ev, 30);
      }
    }
    EXPECT_EQ(info.DroppedHands, row.dropped);
  }
}

TEST_F(AnalysisRunTest, EquityOnlyLeavesTheOtherFieldsOfTheRecord) {
  // The raise run writes KK as dropped. The equity-only run after it must leave that value and the
  // calling fields alone, and write EV 0 and fold 1.
  CalcInfo info = Raise(RangeOf({{"AA", 1}}), RangeOf({{"AA", 1}, {"KK", 1}}));
  Run(info);
  EXPECT_EQ(info.DroppedHands, "KK");
  info.Mode = kEquityOnly;
  info.RangeText = RangeOf({{"QQ", 1}});
  const RunOutcome outcome = Run(info);
  ASSERT_TRUE(outcome.completed);
  for (int i = 0; i < kNumHands; ++i) {
    EXPECT_EQ(GetResultValue(outcome.results, GetHandName(i), 1), 0);
    EXPECT_EQ(GetResultValue(outcome.results, GetHandName(i), 3), 1);
  }
  EXPECT_EQ(info.DroppedHands, "KK");
  EXPECT_EQ(info.CallingRangeName, "Calling");
  EXPECT_EQ(info.CallingRangeText, RangeOf({{"AA", 1}, {"KK", 1}}));
}

// An empty text with a name is read from the stored range and written back into info. AA's sample
// As Ac shares no card with JJ, so its equity is the plain table value.
TEST_F(AnalysisRunTest, ReadsAnEmptyRangeTextFromItsFileAndHandsItBack) {
  const std::string stored = RangeOf({{"JJ", 1}});
  ASSERT_TRUE(SaveRange("Stored", stored));
  CalcInfo info = OneRange(kEquityOnly, "");
  info.RangeName = "Stored";
  const RunOutcome outcome = Run(info);
  EXPECT_EQ(info.RangeText, stored);
  EXPECT_EQ(outcome.figures[0].equity, GetHandEquity("AA", "JJ"));
}

// The yield hook runs after the first class and raises the pot to 200. Class 1 then using 200
// shows the amounts are read for each class, after the yield.
TEST_F(AnalysisRunTest, AmountsAreReadWhileEachClassIsComputed) {
  CalcInfo info = OneRange(kPreflopCall, RangeOf({{"KK", 1}}));
  double pot = 100;
  bool calculating = true;
  RunHooks hooks{[&pot](int index) { return index == 0 ? pot : 50.0; }, [](int) {},
                 [&pot] { pot = 200; }};
  const RunOutcome outcome = RunAnalysis(info, calculating, hooks);
  EXPECT_EQ(outcome.figures[0].ev, CallEV(outcome.figures[0].equity, 100, 50));
  EXPECT_EQ(outcome.figures[1].ev, CallEV(outcome.figures[1].equity, 200, 50));
}

// Clearing calculating during yield n still lets class n + 1 be computed and reported. A stop in
// the 169th yield finds no class left, yet the run still counts as not completed. A stopped run
// gives empty results and leaves info.Results as it was.
TEST_F(AnalysisRunTest, StopIsSeenAfterTheNextClass) {
  struct Case {
    const char* name;
    int stopDuringYield;  // the yield, counted from 1, during which "< Back" is clicked
    int classesDone;
    int progressCalls;
  };
  const std::vector<Case> cases = {
      {"after the tenth class", 10, 11, 11},
      {"after the first class", 1, 2, 2},
      {"during the last yield", 169, 169, 169},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    CalcInfo info = Raise(RangeOf({{"AA", 1}}), RangeOf({{"AA", 1}, {"KK", 1}}));
    info.Results = "earlier results";
    bool calculating = true;
    int yields = 0;
    std::vector<int> progress;
    RunHooks hooks{[](int) { return 10.0; }, [&](int done) { progress.push_back(done); },
                   [&] {
                     if (++yields == row.stopDuringYield) calculating = false;
                   }};
    const RunOutcome outcome = RunAnalysis(info, calculating, hooks);
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(outcome.classesDone, row.classesDone);
    EXPECT_EQ(outcome.results, "");
    ASSERT_EQ(static_cast<int>(progress.size()), row.progressCalls);
    EXPECT_EQ(progress.back(), row.classesDone);
    EXPECT_EQ(info.Results, "earlier results");
    // The dropped hands are written while the last class is computed, whatever follows.
    EXPECT_EQ(info.DroppedHands, row.classesDone == 169 ? "KK" : "");
  }
}

TEST_F(AnalysisRunTest, GivesTheSameBytesAndDoublesAsThePlainAlgorithm) {
  // The fixed seed gives the same ranges and amounts on every run.
  std::mt19937 random(20261214);
  // Mostly the weights a grid writes, sometimes a hand-edited one, so the order of the sums
  // matters.
  const std::vector<double> weights = {0, 0, 0, 0, 1, 1, 0.5, 0.3, 0.75};
  // Each class has a percent-in-100 chance of a weight drawn from the list, which may itself be 0.
  auto randomRange = [&](int percent) {
    std::array<double, kNumHands> w{};
    for (double& weight : w)
      if (static_cast<int>(random() % 100) < percent) weight = weights[random() % weights.size()];
    std::string text = FormatRangeText(w);
    // FormatRangeText writes only 1, 0.5 and 0: put the odd weights in by hand.
    for (int h = 0; h < kNumHands; ++h) {
      if (w[h] == 0.3 || w[h] == 0.75) {
        const std::string entry = GetHandName(h) + " (0), ";
        // The entry is found because FormatRangeText wrote 0.3 and 0.75 as weight 0.
        text.replace(text.find(entry), entry.size(),
                     GetHandName(h) + " (" + FormatNumber(w[h]) + "), ");
      }
    }
    return text;
  };
  for (int trial = 0; trial < 9; ++trial) {
    // Modes 1, 2 and 3 come three times each.
    const std::int32_t mode = trial % 3 + 1;
    CalcInfo info = Raise(randomRange(25), randomRange(12));
    info.Mode = mode;
    std::vector<double> amounts(5);
    // Multiples of 1/64 up to 99999/64 are exact doubles, so both runs get identical amounts.
    for (double& amount : amounts) amount = (random() % 100000) / 64.0;
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", mode " << mode);
    // A copy, so each run writes its own dropped hands for comparison.
    CalcInfo plainInfo = info;
    const RunOutcome plain = PlainRun(plainInfo, [&](int i) { return amounts[i]; });
    const RunOutcome fast = Run(info, amounts);
    ASSERT_TRUE(fast.completed);
    EXPECT_EQ(fast.results, plain.results);
    EXPECT_EQ(info.DroppedHands, plainInfo.DroppedHands);
    for (int i = 0; i < kNumHands; ++i) {
      SCOPED_TRACE(GetHandName(i));
      // memcmp demands identical bits, which is stricter than ==; for example, it tells −0 from 0.
      EXPECT_EQ(std::memcmp(&fast.figures[i], &plain.figures[i], sizeof(ClassFigures)), 0)
          << fast.figures[i].ev << " " << plain.figures[i].ev;
    }
  }
}

}  // namespace
}  // namespace qm
