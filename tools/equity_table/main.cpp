// equity_table: computes the built-in equity table by exact enumeration of every board for
// every card-disjoint pair of holdings, and writes it as a source file for analysis/.
//   equity_table [--threads N] [--output PATH]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "platform/files.h"
#include "tools/equity_table/table_text.h"

namespace {

struct Options {
  // hardware_concurrency may return 0; at least one thread is used.
  int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  std::string output = QM_DEFAULT_OUTPUT;
};

[[noreturn]] void ExitWithUsage(const char* problem) {
  if (problem != nullptr) std::fprintf(stderr, "equity_table: %s\n", problem);
  std::fprintf(stderr,
               "usage: equity_table [--threads N] [--output PATH]\n"
               "  --threads N    threads to count on (default: every core)\n"
               "  --output PATH  file to write (default: %s)\n",
               QM_DEFAULT_OUTPUT);
  // Exit status 0 for help, 2 for a bad command line.
  std::exit(problem != nullptr ? 2 : 0);
}

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") ExitWithUsage(nullptr);
    // Every flag except help takes a value, so a lone final flag fails here before its name is
    // checked.
    if (i + 1 >= argc) ExitWithUsage("a flag lacks its value");
    if (flag == "--threads") {
      // atoi yields 0 for text that is not a number, which the next line rejects.
      options.threads = std::atoi(argv[++i]);
      if (options.threads < 1) ExitWithUsage("--threads needs a number of 1 or more");
    } else if (flag == "--output") {
      options.output = argv[++i];
    } else {
      ExitWithUsage("unknown flag");
    }
  }
  return options;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  const auto start = std::chrono::steady_clock::now();

  const std::vector<qm::Board> boards = qm::SuitDistinctBoards();
  const qm::ScoreMatrix pairs = qm::CountDisjointPairs();
  auto report = [&start](std::int64_t done, std::int64_t total) {
    // The carriage return rewrites the same line, and the trailing blanks erase what is left of a
    // longer earlier message.
    std::fprintf(stderr, "\rCounting: %5.1f%% of %lld boards, ", 100.0 * done / total,
                 static_cast<long long>(total));
    // Too few boards done give no fair estimate yet.
    if (done * 100 < total) {
      std::fprintf(stderr, "estimating the time left   ");
    } else {
      // The time left is extrapolated linearly from the time so far. For example, 10 s for 20,000
      // of 134,459 boards gives 10 × 114,459 / 20,000 ≈ 57 s. The time so far includes building
      // the boards and pairs.
      const double left = SecondsSince(start) * static_cast<double>(total - done) / done;
      std::fprintf(stderr, "about %.0f s left             ", left);
    }
  };
  const qm::ScoreMatrix scores = qm::CountScores(boards, options.threads, report);
  const double seconds = SecondsSince(start);
  std::fprintf(stderr, "\n");
  // The check runs before any writing, so a bad count leaves the output file untouched.
  if (!qm::ScoresAddUp(scores, pairs)) {
    std::fprintf(stderr, "equity_table: the scores do not add up; nothing written\n");
    return 1;
  }

  // Each unordered pair of disjoint holdings meets on 1,712,304 boards.
  std::int64_t holdingPairs = 0;
  for (const std::int64_t count : pairs) holdingPairs += count;
  // The pair counts hold ordered pairs, so halving gives unordered ones: 1,326 × 1,225 / 2 =
  // 812,175.
  const double showdowns = static_cast<double>(holdingPairs / 2) * qm::kBoardsBesideTwoHoldings;
  std::printf(
      "Counted %zu suit-distinct boards (%lld boards) on %d %s in %.2f s: %.4g showdowns, "
      "%.4g a second\n",
      boards.size(), static_cast<long long>(qm::kAllBoards), options.threads,
      options.threads == 1 ? "thread" : "threads", seconds, showdowns, showdowns / seconds);

  // Scores and pair counts are turned into table texts, which are then wrapped as source.
  const std::string source = qm::EquityTableSource(qm::MakeEquityTexts(scores, pairs));
  if (!qm::WriteWholeFile(options.output, source)) {
    std::fprintf(stderr, "equity_table: cannot write %s\n", options.output.c_str());
    return 1;
  }
  std::printf("Wrote %s\n", options.output.c_str());
  return 0;
}
