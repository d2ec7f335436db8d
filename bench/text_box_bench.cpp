// Speed of a paste into a text box of several lines, and of typing on after it, over the
// length of the text: the window must answer at once after a paste of a megabyte, whether the
// text is made of words or of one word as long as the text.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cstdlib>

#include "platform/qt/controls.h"
#include "platform/qt/form.h"

namespace qm {
namespace {

QString Repeated(const QString& piece, qsizetype length) {
  QString text;
  text.reserve(length + piece.size());
  while (text.size() < length) text += piece;
  text.truncate(length);
  return text;
}

// A box of several lines as the feedback form has it, with the focus.
struct ShownBox {
  ShownBox() {
    form.SetClientSize(7000, 3000);
    form.Show();
    box.Move(240, 240, 6240, 2160);
    box.SetMultiLine(true);
    box.SetFont({"Arial", 9});
    box.show();
    box.setFocus();
  }
  Form form{"frmBench"};
  TextBox box{&form, "txtFeedback"};
};

// The paste of length characters into the empty box, laid out as the box shows it.
void BM_PasteIntoSeveralLines(benchmark::State& state, const char* piece) {
  const QString text = Repeated(QString::fromLatin1(piece), state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    ShownBox shown;
    QGuiApplication::clipboard()->setText(text);
    state.ResumeTiming();
    QTest::keyClick(&shown.box, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// One character typed at the end of the pasted text.
void BM_TypeAfterAPaste(benchmark::State& state, const char* piece) {
  ShownBox shown;
  QGuiApplication::clipboard()->setText(Repeated(QString::fromLatin1(piece), state.range(0)));
  QTest::keyClick(&shown.box, Qt::Key_V, Qt::ControlModifier);
  for (auto _ : state) {
    QTest::keyClick(&shown.box, Qt::Key_A);
    QApplication::processEvents();
  }
  state.SetComplexityN(state.range(0));
}

// Texts of 16 KB to 1 MB; the fit must be linear.
void OverLengths(benchmark::internal::Benchmark* benchmark) {
  benchmark->RangeMultiplier(4)
      ->Range(1 << 14, 1 << 20)
      ->Unit(benchmark::kMillisecond)
      ->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(BM_PasteIntoSeveralLines, Words, "lorem ipsum dolor sit amet ")
    ->Apply(OverLengths);
BENCHMARK_CAPTURE(BM_PasteIntoSeveralLines, OneWord, "x")->Apply(OverLengths);
BENCHMARK_CAPTURE(BM_TypeAfterAPaste, Words, "lorem ipsum dolor sit amet ")->Apply(OverLengths);
BENCHMARK_CAPTURE(BM_TypeAfterAPaste, OneWord, "x")->Apply(OverLengths);

}  // namespace
}  // namespace qm

int main(int argc, char** argv) {
  // Off screen unless a display was chosen, as the tests do.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
