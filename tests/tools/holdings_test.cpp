#include "tools/equity_table/holdings.h"

#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "hands/hand_class.h"
#include "tools/equity_table/score_counts.h"

namespace qm {
namespace {

TEST(Holdings, EveryClassHasItsNumberOfHoldings) {
  std::array<int, kNumHands> counts{};
  for (const Holding& holding : AllHoldings()) {
    ASSERT_LT(holding.cards[0], holding.cards[1]);
    EXPECT_EQ(holding.mask, CardBit(holding.cards[0]) | CardBit(holding.cards[1]));
    ++counts[holding.handIndex];
  }
  ASSERT_EQ(AllHoldings().size(), static_cast<size_t>(kNumHoldings));
  for (int a = 0; a < kNumHands; ++a) EXPECT_EQ(counts[a], GetNumCombos(GetHandName(a))) << a;
}

TEST(Holdings, ClassesFollowTheCardsRanksAndSuits) {
  struct Case {
    const char* cards;
    const char* hand;
  };
  const std::vector<Case> cases = {
      {"As Ah", "AA"}, {"Kc Ad", "AKo"}, {"Ah Kh", "AKs"}, {"2s 3s", "32s"},
      {"2c 2d", "22"}, {"Tc 9h", "T9o"}, {"7d Qd", "Q7s"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.cards);
    const CardMask cards = CardsFromText(row.cards);
    int found = 0;
    for (const Holding& holding : AllHoldings()) {
      if (holding.mask != cards) continue;
      EXPECT_EQ(GetHandName(holding.handIndex), row.hand);
      EXPECT_EQ(HoldingHandIndex(holding.cards[1], holding.cards[0]), holding.handIndex);
      ++found;
    }
    EXPECT_EQ(found, 1);
  }
}

TEST(Holdings, CardTextsOutsideTheDeckAreRejected) {
  EXPECT_EQ(CardsFromText("As 2c"), CardBit(MakeCard(12, 0)) | CardBit(MakeCard(0, 3)));
  for (const char* text : {"Ax", "1s", "as", "As  Kd", "AsKd", "A"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(CardsFromText(text), std::invalid_argument);
  }
}

TEST(SuitDistinctBoards, CoverEveryBoardOnce) {
  const std::vector<Board> boards = SuitDistinctBoards();
  EXPECT_EQ(boards.size(), 134459u);
  std::int64_t weights = 0;
  std::map<int, int> boardsOfWeight;
  for (const Board& board : boards) {
    weights += board.weight;
    ++boardsOfWeight[board.weight];
  }
  EXPECT_EQ(weights, kAllBoards);
  // Weight 24: four different suit lanes; 12: two equal; 4: three equal, that is the 1,287
  // one-suit boards and the 1,014 of one rank in three suits and two cards in the fourth.
  // Two pairs of equal lanes, or four equal, would hold an even number of cards.
  const std::map<int, int> expected = {{4, 2301}, {12, 48503}, {24, 83655}};
  EXPECT_EQ(boardsOfWeight, expected);
}

TEST(SuitDistinctBoards, WeightsCountTheSuitRenamings) {
  struct Case {
    const char* cards;
    int weight;
  };
  // Suit 0 is s, 1 h, 2 d, 3 c; representatives hold their largest lane in the lowest suit.
  const std::vector<Case> cases = {
      {"As Ks Qs Js Ts", 4},   // one suit used, three empty lanes equal
      {"As Ks 2h 2d 2c", 4},   // h, d and c equal
      {"As Ks Qs Jh Th", 12},  // two used lanes differ, two empty lanes equal
      {"As Ah Ks Kh 2d", 12},  // lanes s and h equal
      {"As Ah Ad Ks Qh", 24},  // s: A K, h: A Q, d: A, c empty
      {"Ks As Qh 3d 2c", 24},
  };
  const std::vector<Board> boards = SuitDistinctBoards();
  for (const Case& row : cases) {
    SCOPED_TRACE(row.cards);
    const CardMask cards = CardsFromText(row.cards);
    int found = 0;
    for (const Board& board : boards) {
      if (board.cards != cards) continue;
      EXPECT_EQ(board.weight, row.weight);
      ++found;
    }
    EXPECT_EQ(found, 1);
  }
}

}  // namespace
}  // namespace qm
