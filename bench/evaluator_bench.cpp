// Speed of the table generator's evaluator: every seven-card hand of the deck in a fixed order,
// and the generator's work for one board (evaluate, sort and count the live holdings).
#include <benchmark/benchmark.h>

#include <vector>

#include "tools/equity_table/card_subsets.h"
#include "tools/equity_table/holdings.h"
#include "tools/equity_table/score_counts.h"

namespace qm {
namespace {

void BM_EvaluateEverySevenCardHand(benchmark::State& state) {
  for (auto _ : state) {
    HandValue sum = 0;
    ForEachCardSubset(CardMasks(), 7, [&sum](CardMask cards) { sum += EvaluateHand(cards); });
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 133784560);
}
BENCHMARK(BM_EvaluateEverySevenCardHand)->Unit(benchmark::kMillisecond);

// The first thousand suit-distinct boards, each with its 1,081 live holdings.
void BM_AccumulateBoards(benchmark::State& state) {
  const std::vector<Board> all = SuitDistinctBoards();
  const std::vector<Board> boards(all.begin(), all.begin() + 1000);
  ScoreAccumulator accumulator;
  for (auto _ : state)
    for (const Board& board : boards) accumulator.AddBoard(board);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(boards.size()));
}
BENCHMARK(BM_AccumulateBoards)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
