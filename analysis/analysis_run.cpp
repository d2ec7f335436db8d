#include "analysis/analysis_run.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/equity_table.h"
#include "analysis/range_equity.h"
#include "analysis/results_table.h"
#include "hands/combos.h"
#include "hands/notation.h"
#include "hands/range_text.h"

namespace qm {

namespace {

// The run does per class exactly what expanding the ranges into combination lists, capping
// and averaging does, in the same order of floating-point operations, but on a fixed table
// of the 1326 holdings (their cards as a bit mask and their class), with the class weights
// of each range read once per run, and visiting only the holdings that carry weight: the
// others add nothing but zeros to any sum.
struct Holding {
  std::uint64_t cards = 0;
  int hand = 0;
};

int DeckPosition(std::string_view card) { return static_cast<int>(kDeckText.find(card) / 3); }

const std::array<Holding, kNumCombos>& Holdings() {
  static const std::array<Holding, kNumCombos> holdings = [] {
    std::array<Holding, kNumCombos> table{};
    const ComboList list = BuildCombos("Xx", "Yy");
    for (size_t k = 0; k < list.size(); ++k) {
      table[k].cards = (std::uint64_t{1} << DeckPosition(list[k].Card1)) |
                       (std::uint64_t{1} << DeckPosition(list[k].Card2));
      table[k].hand = GetHandIndex(list[k].Hand);
    }
    return table;
  }();
  return holdings;
}

// The cards of each class's sample holding.
const std::array<std::uint64_t, kNumHands>& SampleCards() {
  static const std::array<std::uint64_t, kNumHands> samples = [] {
    std::array<std::uint64_t, kNumHands> table{};
    for (int h = 0; h < kNumHands; ++h) {
      const std::string sample = GetSampleCards(GetHandName(h));
      table[h] = (std::uint64_t{1} << DeckPosition(sample.substr(0, 2))) |
                 (std::uint64_t{1} << DeckPosition(sample.substr(3, 2)));
    }
    return table;
  }();
  return samples;
}

using ClassWeights = std::array<double, kNumHands>;

// A holding that carries weight in one of the run's ranges, with the weight of its class in
// each (calling 0 when the mode has no calling range).
struct WeightedHolding {
  std::uint64_t cards = 0;
  int hand = 0;
  double current = 0;
  double calling = 0;
};

// The holdings whose weight is not 0 in the current or the calling range, in holding order,
// so every sum adds the same terms in the same order as over all 1326.
std::vector<WeightedHolding> HoldingsWithWeight(const ClassWeights& current,
                                                const ClassWeights& calling) {
  std::vector<WeightedHolding> weighted;
  for (const Holding& holding : Holdings()) {
    const double cur = current[holding.hand], call = calling[holding.hand];
    if (cur != 0 || call != 0) weighted.push_back({holding.cards, holding.hand, cur, call});
  }
  return weighted;
}

// The range's text, read from its file when the record holds none yet.
void FillRangeText(std::string_view name, std::string& text) {
  if (text.empty()) text = ReadRange(name);
}

// Equity against one range (Preflop Call, Equity Only): -1 when no holding has weight.
double EquityAgainst(int hand, std::uint64_t dead, const std::vector<WeightedHolding>& weighted) {
  double weightSum = 0;
  double equitySum = 0;
  for (const WeightedHolding& holding : weighted) {
    if (holding.cards & dead) continue;
    const double weight = holding.current;
    if (!(weight > 0)) continue;
    weightSum += weight;
    equitySum += weight * GetHandEquity(hand, holding.hand);
  }
  return weightSum > 0 ? equitySum / weightSum : kNoEquity;
}

struct RaiseFigures {
  double equity = kNoEquity;
  double share = 0;  // the share of the current range that calls
};

// Preflop Raise: the calling range capped at the current range, its share of the current
// range, and the equity against it.
RaiseFigures RaiseAgainst(int hand, std::uint64_t dead,
                          const std::vector<WeightedHolding>& weighted) {
  double currentSum = 0;
  double cappedSum = 0;
  double weightSum = 0;
  double equitySum = 0;
  for (const WeightedHolding& holding : weighted) {
    if (holding.cards & dead) continue;  // weighs 0 in both ranges: adds nothing
    const double cur = holding.current;
    const double call = holding.calling;
    const double capped = call > cur ? cur : call;
    currentSum += cur;
    cappedSum += capped;
    if (capped > 0) {
      weightSum += capped;
      equitySum += capped * GetHandEquity(hand, holding.hand);
    }
  }
  if (cappedSum == 0) return {};
  return {weightSum > 0 ? equitySum / weightSum : kNoEquity, cappedSum / currentSum};
}

// The dropped classes for the holding of one class, from the class weights of the two ranges
// as the expanded lists would hold them.
std::string DroppedHandsFor(std::uint64_t dead, const ClassWeights& current,
                            const ClassWeights& calling) {
  std::array<int, kNumCombos> hands{};
  std::array<double, kNumCombos> currentWeights{}, callingWeights{};
  for (int k = 0; k < kNumCombos; ++k) {
    const Holding& holding = Holdings()[k];
    const bool live = (holding.cards & dead) == 0;
    hands[k] = holding.hand;
    currentWeights[k] = live ? current[holding.hand] : 0;
    callingWeights[k] = live ? calling[holding.hand] : 0;
  }
  return ListDroppedHands(hands, currentWeights, callingWeights);
}

}  // namespace

double CallEV(double equity, double pot, double call) { return equity * (pot + call) - call; }

double RaiseEV(double share, double equity, double pot, double call, double shove) {
  return share * (equity * (pot + call + 2 * shove) - (call + shove)) + (1 - share) * pot;
}

double GetPotOdds(double pot, double call) { return pot / call; }

double GetBreakEven(double odds) { return 1 / (odds + 1); }

double GetROI(double ev, double call) { return ev / call; }

namespace {

// The EV of a Preflop Raise class mixes its EV when called and the pot by the calling share;
// the mix stays within the larger of the two but for the rounding of its products and their
// sum, well within this margin.
constexpr double kMixRounding = 1 + 0x1p-50;

bool IsFinitePercent(double fraction) { return std::isfinite(fraction * 100); }

// The largest in size of the mode's amounts; the earlier box on a tie.
RunAmount LargestAmount(std::int32_t mode, double pot, double call, double shove) {
  RunAmount largest = RunAmount::kPot;
  double size = std::fabs(pot);
  if (std::fabs(call) > size) largest = RunAmount::kCall, size = std::fabs(call);
  if (mode == kPreflopRaise && std::fabs(shove) > size) largest = RunAmount::kShove;
  return largest;
}

}  // namespace

RunAmount FindAmountOutOfRange(std::int32_t mode, double pot, double call, double shove) {
  if (mode != kPreflopCall && mode != kPreflopRaise) return RunAmount::kNone;
  // The EV of a class lies between its values at the extremes: equity 0 and 1 and, in Preflop
  // Raise, calling share 0 and 1, and the equity of a class he never calls (share 0).
  // The run asks this for every class: the values are taken in as they come, kept nowhere.
  bool finite = true;
  double largest = 0;
  auto take = [&](double ev) {
    finite = finite && std::isfinite(ev);
    largest = std::max(largest, std::fabs(ev));
  };
  if (mode == kPreflopCall) {
    take(CallEV(0, pot, call));
    take(CallEV(1, pot, call));
  } else {
    take(RaiseEV(0, kNoEquity, pot, call, shove));
    for (const double share : {0.0, 1.0})
      for (const double equity : {0.0, 1.0}) take(RaiseEV(share, equity, pot, call, shove));
  }
  if (mode == kPreflopRaise) largest *= kMixRounding;
  if (!finite || !std::isfinite(largest)) return LargestAmount(mode, pot, call, shove);

  // The figures divided by the amount to call; one below 1 makes them larger.
  bool divided = call == 0 || IsFinitePercent(GetROI(largest, call));
  if (mode == kPreflopCall) {
    const double odds = GetPotOdds(pot, call);
    divided = divided && std::isfinite(odds) && IsFinitePercent(GetBreakEven(odds));
  }
  if (divided) return RunAmount::kNone;
  return std::fabs(call) < 1 ? RunAmount::kCall : LargestAmount(mode, pot, call, shove);
}

namespace {

struct ClassAmounts {
  double pot = 0;
  double call = 0;
  double shove = 0;
};

// The amounts of the mode as the boxes hold them while a class is computed. A box changed
// during the run into an amount that would take the figures beyond a double leaves the run
// with the amounts it began with.
ClassAmounts ReadClassAmounts(const CalcInfo& LastCalc, const RunHooks& hooks) {
  const bool raise = LastCalc.Mode == kPreflopRaise;
  const ClassAmounts now{hooks.amount(raise ? 2 : 0), hooks.amount(raise ? 3 : 1),
                         raise ? hooks.amount(4) : 0};
  if (FindAmountOutOfRange(LastCalc.Mode, now.pot, now.call, now.shove) == RunAmount::kNone)
    return now;
  return {LastCalc.Pot, LastCalc.CallAmount, LastCalc.ShoveAmount};
}

}  // namespace

RunOutcome RunAnalysis(CalcInfo& LastCalc, const bool& calculating, const RunHooks& hooks) {
  const std::int32_t mode = LastCalc.Mode;
  FillRangeText(LastCalc.RangeName, LastCalc.RangeText);
  const ClassWeights range = ReadHandWeights(LastCalc.RangeText);
  ClassWeights calling{};
  if (mode == kPreflopRaise) {
    FillRangeText(LastCalc.CallingRangeName, LastCalc.CallingRangeText);
    calling = ReadHandWeights(LastCalc.CallingRangeText);
  }
  const std::vector<WeightedHolding> weighted = HoldingsWithWeight(range, calling);

  RunOutcome outcome;
  outcome.results.reserve(kNumHands * 48);
  for (int i = 0; i < kNumHands; ++i) {
    const std::uint64_t dead = SampleCards()[i];
    ClassFigures& figures = outcome.figures[i];
    if (mode == kPreflopRaise) {
      const RaiseFigures raise = RaiseAgainst(i, dead, weighted);
      const ClassAmounts amounts = ReadClassAmounts(LastCalc, hooks);
      figures.equity = raise.equity;
      figures.ev = RaiseEV(raise.share, raise.equity, amounts.pot, amounts.call, amounts.shove);
      figures.fold = 1 - raise.share;
      if (i == kNumHands - 1) LastCalc.DroppedHands = DroppedHandsFor(dead, range, calling);
    } else {
      figures.equity = EquityAgainst(i, dead, weighted);
      if (mode == kPreflopCall) {
        const ClassAmounts amounts = ReadClassAmounts(LastCalc, hooks);
        figures.ev = CallEV(figures.equity, amounts.pot, amounts.call);
      } else {
        figures.ev = 0;
      }
      figures.fold = 1 - 0.0;
    }
    outcome.results += FormatResultLine(GetHandName(i), figures.ev, figures.equity, figures.fold);
    outcome.classesDone = i + 1;
    hooks.progress(i + 1);
    if (!calculating) {
      outcome.results.clear();
      return outcome;
    }
    hooks.yield();
  }
  outcome.completed = calculating;
  if (!outcome.completed) outcome.results.clear();
  return outcome;
}

}  // namespace qm
