/*
 * Checks the score accumulator, the threaded count, the disjoint-pair counts and the sum check
 * against plain reference computations. PairwiseScores plays every live holding against every
 * card-disjoint live holding on one board, scoring 2 for a win and 1 for a tie. AccumulatedScores
 * feeds boards to a ScoreAccumulator with AddBoard and then calls AddTo into a zeroed matrix. The
 * tests compare the two on single boards and on their sum, so state left over from one AddBoard
 * call would show up as a mismatch.
 */
#include "tools/equity_table/score_counts.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "hands/hand_class.h"
#include "tools/equity_table/hand_evaluator.h"

namespace qm {
namespace {

// Plain pairwise counting on one board: every live holding against every card-disjoint one.
ScoreMatrix PairwiseScores(CardMask board, int weight) {
  struct Live {
    CardMask mask;
    int handIndex;
    HandValue value;
  };
  // Only holdings sharing no card with the board are live, and each is evaluated once here rather
  // than once per pair.
  std::vector<Live> live;
  for (const Holding& holding : AllHoldings())
    if ((holding.mask & board) == 0)
      live.push_back({holding.mask, holding.handIndex, EvaluateHand(board | holding.mask)});
  ScoreMatrix scores(kNumHands * kNumHands, 0);
  for (const Live& x : live) {
    for (const Live& y : live) {
      // A holding shares both cards with itself, so it never meets itself.
      if ((x.mask & y.mask) != 0) continue;
      const int score = x.value > y.value ? 2 : x.value == y.value ? 1 : 0;
      // Rows are x's class and columns y's class, so each showdown is counted once from each side.
      scores[x.handIndex * kNumHands + y.handIndex] += weight * score;
    }
  }
  return scores;
}

ScoreMatrix AccumulatedScores(const std::vector<Board>& boards) {
  ScoreAccumulator accumulator;
  for (const Board& board : boards) accumulator.AddBoard(board);
  // AddTo adds into the matrix, so it must start at zero.
  ScoreMatrix scores(kNumHands * kNumHands, 0);
  accumulator.AddTo(scores);
  return scores;
}

TEST(ScoreAccumulator, MatchesPairwiseCountingOnEachBoard) {
  struct Case {
    const char* name;
    const char* board;
    int weight;
  };
  const std::vector<Case> cases = {
      {"the board plays for every holding", "As Ks Qs Js Ts", 4},
      {"a full house on the board", "7h 7d 7c 2s 2h", 12},
      {"four of a kind on the board", "9s 9h 9d 9c 3s", 1},
      {"a dry rainbow board", "Ah Kd 9s 4c 2h", 24},
      {"flush and straight draws", "9s 8s 7s 2d 2c", 12},
      {"two pairs on the board", "Ac Ad Kh Ks Qc", 12},
      {"wheel and six-high straights", "5s 4h 3d 2c 9s", 24},
  };
  // The per-board expectations are summed so the final check runs all boards through one
  // accumulator.
  ScoreMatrix sum(kNumHands * kNumHands, 0);
  std::vector<Board> boards;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const Board board{CardsFromText(row.board), row.weight};
    const ScoreMatrix expected = PairwiseScores(board.cards, board.weight);
    EXPECT_EQ(AccumulatedScores({board}), expected);
    for (size_t i = 0; i < sum.size(); ++i) sum[i] += expected[i];
    boards.push_back(board);
  }
  EXPECT_EQ(AccumulatedScores(boards), sum);
}

TEST(CountScores, ThreadsShareTheBoardsAndAddUpTheirCounts) {
  const std::vector<Board> all = SuitDistinctBoards();
  // 300 boards in chunks of 64 end with a partial chunk of 44, so the last chunk's bounds get
  // exercised.
  const std::vector<Board> boards(all.begin(), all.begin() + 300);
  std::int64_t lastDone = -1;
  std::int64_t lastTotal = -1;
  const ScoreMatrix scores = CountScores(boards, 3, [&](std::int64_t done, std::int64_t total) {
    // Progress reports must never go backwards.
    EXPECT_GE(done, lastDone);
    lastDone = done;
    lastTotal = total;
  });
  EXPECT_EQ(scores, AccumulatedScores(boards));
  // The last report always carries the full total.
  EXPECT_EQ(lastDone, 300);
  EXPECT_EQ(lastTotal, 300);
}

TEST(CountDisjointPairs, CountsTheHoldingPairsOfEachClassPair) {
  struct Case {
    const char* row;
    const char* col;
    std::int64_t pairs;
  };
  // AKs against AKo: each suited holding is disjoint from 3 × 3 − 3 = 6 offsuit holdings, and 4 ×
  // 6 gives 24.
  const std::vector<Case> cases = {
      {"AA", "AA", 6},     {"AA", "KK", 36},  {"AKs", "AKo", 24}, {"AKo", "AKs", 24},
      {"AKo", "AQo", 108}, {"AA", "A6o", 36}, {"T9s", "32o", 48}, {"AKs", "AKs", 12},
  };
  const ScoreMatrix pairs = CountDisjointPairs();
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.row) + " against " + row.col);
    EXPECT_EQ(pairs[GetHandIndex(row.row) * kNumHands + GetHandIndex(row.col)], row.pairs);
  }
  std::int64_t all = 0;
  for (const std::int64_t count : pairs) all += count;
  // Each holding is disjoint from 1,225 of the others, the pairs of the 50 cards it leaves.
  EXPECT_EQ(all, 1326 * 1225);
}

TEST(ScoresAddUp, HoldsWhenEveryPairWasCountedOnEveryBoard) {
  const ScoreMatrix pairs = CountDisjointPairs();
  // Every showdown a tie: each side scores 1 per pair and board.
  ScoreMatrix scores = pairs;
  // A tie scores 1, and a pair meets on this many boards.
  for (std::int64_t& score : scores) score *= kBoardsBesideTwoHoldings;
  EXPECT_TRUE(ScoresAddUp(scores, pairs));
  // A win moved from one side to the other keeps the sum.
  scores[1] += 2;
  scores[kNumHands] -= 2;
  EXPECT_TRUE(ScoresAddUp(scores, pairs));
  scores[kNumHands] -= 1;
  EXPECT_FALSE(ScoresAddUp(scores, pairs));
}

}  // namespace
}  // namespace qm
