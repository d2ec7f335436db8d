// Speed of the "=" expressions of the amount boxes over the length of the text: the work must
// grow in proportion to it, whatever the terms look like.
#include <benchmark/benchmark.h>

#include <string>

#include "mainwindow/frm_main.h"

namespace qm {
namespace {

// "=" and length characters made of one term repeated.
std::string Expression(std::string_view term, std::int64_t length) {
  std::string text = "=";
  text.reserve(static_cast<size_t>(length) + term.size() + 1);
  while (static_cast<std::int64_t>(text.size()) <= length) text += term;
  text.resize(static_cast<size_t>(length) + 1);
  return text;
}

void EvaluateExpressions(benchmark::State& state, std::string_view term) {
  const std::string text = Expression(term, state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(FrmMain::EvalExpression(text));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Only operators: every term is empty, the most terms a text can have.
void BM_EvalExpressionOfOperators(benchmark::State& state) {
  EvaluateExpressions(state, "+");
}
BENCHMARK(BM_EvalExpressionOfOperators)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 20)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// Short amounts added and taken away.
void BM_EvalExpressionOfAmounts(benchmark::State& state) {
  EvaluateExpressions(state, "+12.5-3");
}
BENCHMARK(BM_EvalExpressionOfAmounts)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 20)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// One number as long as the text.
void BM_EvalExpressionOfOneLongNumber(benchmark::State& state) {
  EvaluateExpressions(state, "9");
}
BENCHMARK(BM_EvalExpressionOfOneLongNumber)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 20)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace qm
