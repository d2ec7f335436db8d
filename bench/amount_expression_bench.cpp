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

void BM_EvalExpression(benchmark::State& state, std::string_view term) {
  const std::string text = Expression(term, state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(FrmMain::EvalExpression(text));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Texts of 4 KB to 1 MB; the fit must be linear.
void OverLengths(benchmark::internal::Benchmark* benchmark) {
  benchmark->RangeMultiplier(4)
      ->Range(1 << 12, 1 << 20)
      ->Unit(benchmark::kMicrosecond)
      ->Complexity(benchmark::oN);
}

// Only operators: every term is empty, the most terms a text can have.
BENCHMARK_CAPTURE(BM_EvalExpression, Operators, "+")->Apply(OverLengths);
// Short amounts added and taken away.
BENCHMARK_CAPTURE(BM_EvalExpression, Amounts, "+12.5-3")->Apply(OverLengths);
// One number as long as the text.
BENCHMARK_CAPTURE(BM_EvalExpression, OneLongNumber, "9")->Apply(OverLengths);

}  // namespace
}  // namespace qm
