// Speed of the built-in equity table: its exact computation on one thread and on every core,
// its load at start-up, and the lookups of the analysis run.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "analysis/equity_table.h"
#include "tools/equity_table/holdings.h"
#include "tools/equity_table/score_counts.h"

namespace qm {
namespace {

// Every suit-distinct board, as the generator counts them; items are boards.
void BM_CountFullTable(benchmark::State& state) {
  const std::vector<Board> boards = SuitDistinctBoards();
  for (auto _ : state)
    benchmark::DoNotOptimize(CountScores(boards, static_cast<int>(state.range(0))));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(boards.size()));
}
BENCHMARK(BM_CountFullTable)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

void BM_LoadEquityTable(benchmark::State& state) {
  for (auto _ : state) LoadEquityTable();
}
BENCHMARK(BM_LoadEquityTable)->Unit(benchmark::kMillisecond);

// One lookup per ordered class pair, by hand index and by name.
template <typename Lookup>
void LookUpEveryPair(benchmark::State& state, Lookup lookup) {
  LoadEquityTable();
  for (auto _ : state) {
    double sum = 0;
    for (int a = 0; a < kNumHands; ++a)
      for (int b = 0; b < kNumHands; ++b) sum += lookup(a, b);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kNumHands * kNumHands);
}

void BM_GetHandEquityByIndex(benchmark::State& state) {
  LookUpEveryPair(state, [](int a, int b) { return GetHandEquity(a, b); });
}
BENCHMARK(BM_GetHandEquityByIndex);

void BM_GetHandEquityByName(benchmark::State& state) {
  LookUpEveryPair(state,
                  [](int a, int b) { return GetHandEquity(GetHandName(a), GetHandName(b)); });
}
BENCHMARK(BM_GetHandEquityByName);

}  // namespace
}  // namespace qm
