// The analysis run in each mode on realistic ranges (the strongest 15% of holdings as the
// current range, the strongest 7% calling), beside two passes of bare arithmetic on the same
// ranges: the reference, the work a run cannot avoid (for each class, only the holdings that
// share no card with its sample holding and carry weight), and a pass over every one of the
// 1,326 holdings for each class, weight 0 or not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "analysis/analysis_run.h"
#include "analysis/equity_table.h"
#include "analysis/range_equity.h"
#include "hands/combos.h"
#include "hands/range_text.h"

namespace qm {
namespace {

// The classes ordered by their equity against every holding, strongest first.
std::vector<int> ClassesByStrength() {
  std::vector<double> strength(kNumHands, 0);
  for (int a = 0; a < kNumHands; ++a)
    for (int b = 0; b < kNumHands; ++b)
      strength[a] += GetNumCombos(GetHandName(b)) * GetHandEquity(a, b);
  std::vector<int> order(kNumHands);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int x, int y) { return strength[x] > strength[y]; });
  return order;
}

// The strongest classes up to the given share of the 1326 holdings.
std::string TopRange(double share) {
  std::array<double, kNumHands> weights{};
  int combos = 0;
  for (int hand : ClassesByStrength()) {
    if (combos >= share * kNumCombos) break;
    weights[hand] = 1;
    combos += GetNumCombos(GetHandName(hand));
  }
  return FormatRangeText(weights);
}

void BM_RunAnalysis(benchmark::State& state) {
  LoadEquityTable();
  CalcInfo info;
  info.Mode = static_cast<std::int32_t>(state.range(0));
  info.RangeText = TopRange(0.15);
  info.CallingRangeText = TopRange(0.07);
  const bool calculating = true;
  const RunHooks hooks{[](int) { return 100.0; }, [](int) {}, [] {}};
  for (auto _ : state) benchmark::DoNotOptimize(RunAnalysis(info, calculating, hooks));
}
BENCHMARK(BM_RunAnalysis)
    ->Arg(kPreflopCall)
    ->Arg(kPreflopRaise)
    ->Arg(kEquityOnly)
    ->Unit(benchmark::kMicrosecond);

// One holding that a pass visits: its weight and its class.
struct WeightedHolding {
  double weight = 0;
  int hand = 0;
};
using Holdings = std::vector<WeightedHolding>;

// The holdings of a list that are live and carry weight.
Holdings LiveWeighted(const ComboList& list) {
  Holdings holdings;
  for (const CardCombo& combo : list)
    if (combo.Weight > 0) holdings.push_back({combo.Weight, GetHandIndex(combo.Hand)});
  return holdings;
}

// What a run of one class cannot do without: the weights of the range it averages over added,
// and multiplied by the table's equities and added; in Preflop Raise that range is the calling
// range capped at the current range, and the current range's weights are added as well, for
// the share that calls.
struct ClassWork {
  Holdings averaged;
  Holdings shared;  // Preflop Raise: the current range
};

// The reference: for each class only its live, weighted holdings, gathered before the timing.
void BM_ReferencePass(benchmark::State& state) {
  LoadEquityTable();
  std::string current = TopRange(0.15);
  std::string calling = TopRange(0.07);
  const bool raise = state.range(0) == kPreflopRaise;
  std::vector<ClassWork> work(kNumHands);
  double visited = 0;
  for (int a = 0; a < kNumHands; ++a) {
    const std::string sample = GetSampleCards(GetHandName(a));
    const std::string card1 = sample.substr(0, 2), card2 = sample.substr(3, 2);
    const ComboList currentList = LoadRangeCombos("", card1, card2, current);
    if (raise) {
      const ComboList callingList = LoadRangeCombos("", card1, card2, calling);
      work[a] = {LiveWeighted(LimitCallingRange(currentList, callingList)),
                 LiveWeighted(currentList)};
    } else {
      work[a].averaged = LiveWeighted(currentList);
    }
    visited += work[a].averaged.size() + work[a].shared.size();
  }
  for (auto _ : state) {
    double total = 0;
    for (int a = 0; a < kNumHands; ++a) {
      double weightSum = 0, equitySum = 0, sharedSum = 0;
      for (const WeightedHolding& holding : work[a].averaged) {
        weightSum += holding.weight;
        equitySum += holding.weight * GetHandEquity(a, holding.hand);
      }
      for (const WeightedHolding& holding : work[a].shared) sharedSum += holding.weight;
      total += weightSum + equitySum + sharedSum;
    }
    benchmark::DoNotOptimize(total);
  }
  state.counters["holdings"] = visited;
}
BENCHMARK(BM_ReferencePass)
    ->Arg(kPreflopCall)
    ->Arg(kPreflopRaise)
    ->Arg(kEquityOnly)
    ->Unit(benchmark::kMicrosecond);

// Weights and equities of every class against every one of the 1,326 holdings multiplied and
// added, weight 0 or not: far more than a run must do, as most holdings carry no weight.
void BM_EveryHoldingPass(benchmark::State& state) {
  LoadEquityTable();
  std::string text = TopRange(0.15);
  const ComboList list = LoadRangeCombos("", "Xx", "Yy", text);
  std::vector<double> weights;
  std::vector<int> hands;
  for (const CardCombo& combo : list) {
    weights.push_back(combo.Weight);
    hands.push_back(GetHandIndex(combo.Hand));
  }
  for (auto _ : state) {
    double total = 0;
    for (int a = 0; a < kNumHands; ++a) {
      double sum = 0;
      for (int k = 0; k < kNumCombos; ++k) sum += weights[k] * GetHandEquity(a, hands[k]);
      total += sum;
    }
    benchmark::DoNotOptimize(total);
  }
  state.counters["holdings"] = double{kNumHands} * kNumCombos;
}
BENCHMARK(BM_EveryHoldingPass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm
