// The analysis run in each mode on realistic ranges (the strongest 15% of holdings as the
// current range, the strongest 7% calling), beside the bare work it cannot avoid: one
// multiply-add of a weight and a table equity for each of 169 x 1326 class-holding pairs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "analysis/analysis_run.h"
#include "analysis/equity_table.h"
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
BENCHMARK(BM_RunAnalysis)->Arg(kPreflopCall)->Arg(kPreflopRaise)->Arg(kEquityOnly)
    ->Unit(benchmark::kMicrosecond);

// The reference: weights and equities of every class against every holding, multiplied and
// added, with nothing else.
void BM_ReferencePass(benchmark::State& state) {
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
}
BENCHMARK(BM_ReferencePass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm
