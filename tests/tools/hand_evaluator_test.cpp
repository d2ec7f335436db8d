/*
 * Tests the hand evaluator in two ways. First it enumerates every five-card and seven-card subset
 * of the deck and compares the counts per category with the known totals. Then it compares chosen
 * hands and checks the category each is given. Hands are written as text and turned into masks by
 * CardsFromText. A higher HandValue means a better hand, and equal hands must give equal values.
 */
#include "tools/equity_table/hand_evaluator.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "tools/equity_table/card_subsets.h"
#include "tools/equity_table/holdings.h"

namespace qm {
namespace {

using CategoryCounts = std::array<std::int64_t, kNumCategories>;

// Walks all 2,598,960 five-card hands and counts the category index of each value.
TEST(HandEvaluator, CountsEveryFiveCardCategoryAndValue) {
  CategoryCounts counts{};
  std::unordered_set<HandValue> values;
  ForEachCardSubset(CardMasks(), 5, [&](CardMask cards) {
    const HandValue value = EvaluateHand(cards);
    ++counts[static_cast<int>(CategoryOf(value))];
    values.insert(value);
  });
  // The counts go from high card at index 0 up to straight flush at index 8. For example,
  // 1,302,540 high-card hands and 40 straight flushes add up, with the rest, to 2,598,960.
  const CategoryCounts expected = {1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40};
  EXPECT_EQ(counts, expected);
  // 7,462 distinct values means hands that differ only in suits must get the same value, and no
  // two different ranks may share one.
  EXPECT_EQ(values.size(), 7462u);
}

// All 133,784,560 hands: the known answers of the standard ranking.
TEST(HandEvaluator, CountsEverySevenCardCategory) {
  // Same count over seven cards: the best five of the seven decide each hand's category.
  CategoryCounts counts{};
  ForEachCardSubset(CardMasks(), 7, [&counts](CardMask cards) {
    ++counts[static_cast<int>(CategoryOf(EvaluateHand(cards)))];
  });
  // These add up to 133,784,560, so every subset is counted once; high card is 23,294,460.
  const CategoryCounts expected = {23294460, 58627800, 31433400, 6461620, 6180020,
                                   4047644,  3473184,  224848,   41584};
  EXPECT_EQ(counts, expected);
}

TEST(HandEvaluator, OrdersHandsByTheStandardRanking) {
  struct Case {
    const char* name;
    const char* better;
    const char* worse;  // "" when the two hands are equal
    const char* equal;
  };
  // Rows with five or six cards check that the evaluator also takes fewer than seven.
  const std::vector<Case> cases = {
      {"royal flush over king-high straight flush", "As Ks Qs Js Ts 2d 3c", "Ks Qs Js Ts 9s Ad Ac",
       ""},
      {"five-high straight flush over four aces", "5h 4h 3h 2h Ah Ad Ac", "As Ah Ad Ac Kh Kd Kc",
       ""},
      {"quads with the best kicker of the rest", "9s 9h 9d 9c Ks 2d 2c", "9s 9h 9d 9c Qs Qd Qc",
       ""},
      {"two trips make the higher full house", "8s 8h 8d 7s 7h 7d 2c", "8s 8h 8d 6s 6h 2d 2c", ""},
      {"a full house's pair is its higher one", "8s 8h 8d 7s 7h 2d 2c", "8s 8h 8d 6s 6h 2d 2c", ""},
      {"full house over a flush", "2s 2h 2d 3s 3h", "As Ks Qs Js 9s", ""},
      {"a flush counts its five highest cards", "As Ks Qs Js 9s 8s 2d", "As Ks Qs Js 8s 7s 6s", ""},
      {"flush over the straight in the same seven", "9h 8h 7h 6d 5h 2h Kc", "Ts 9s 8d 7c 6h", ""},
      {"six-high straight over the wheel", "6s 5h 4d 3c 2s", "As 5h 4d 3c 2s Ks Kh", ""},
      {"the wheel over three aces", "As 5h 4d 3c 2s", "As Ah Ad Kc Qs", ""},
      {"three of a kind with two kickers", "7s 7h 7d As 9h 3c 2d", "7s 7h 7d As 8h 6c 5d", ""},
      {"of three pairs the third plays as kicker", "Ks Kh Qs Qh 9s 9h 3c", "Ks Kh Qs Qh 8s 7h 3c",
       ""},
      {"two pair over one pair", "3s 3h 2s 2h 4c", "As Ah Ks Qh Jc", ""},
      {"a pair with three kickers", "Ts Th As Kh 9c 3d 2h", "Ts Th As Kh 8c 7d 6h", ""},
      {"high card, five cards deep", "As Kh Qd Jc 9s 3h 2d", "As Kh Qd Jc 8s 7h 6d", ""},
      {"the sixth and seventh cards do not count", "As Kh Qd Jc 9s 3h 2d", "",
       "As Kh Qd Jc 9s 4h 3d"},
      {"suits do not count", "As Ah Ks Kh 7d", "", "Ad Ac Kd Kc 7h"},
      {"a straight is its top card", "9s 8h 7d 6c 5s As", "", "9d 8h 7d 6c 5s 2h 2c"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const HandValue better = EvaluateHand(CardsFromText(row.better));
    // An empty text is detected by its first character, so a row checks only the comparison it
    // fills in.
    if (*row.worse != '\0') {
      EXPECT_GT(better, EvaluateHand(CardsFromText(row.worse)));
    }
    if (*row.equal != '\0') {
      EXPECT_EQ(better, EvaluateHand(CardsFromText(row.equal)));
    }
  }
}

TEST(HandEvaluator, NamesTheCategoryOfAHand) {
  struct Case {
    const char* cards;
    HandCategory category;
  };
  // Edge cases include the wheel (A-2-3-4-5) counting as a straight and quads beside trips naming
  // four of a kind, not a full house.
  const std::vector<Case> cases = {
      {"Ts Js Qs Ks As 2h 2d", HandCategory::kStraightFlush},
      {"5c 4c 3c 2c Ac", HandCategory::kStraightFlush},
      {"4s 4h 4d 4c 9s 9h 9d", HandCategory::kFourOfAKind},
      {"Qs Qh Qd 3s 3h 3d 2c", HandCategory::kFullHouse},
      {"2d 7d 9d Jd Kd Qd Ts", HandCategory::kFlush},
      {"As Kh Qd Jc Ts", HandCategory::kStraight},
      {"As 2h 3d 4c 5s 5h 5d", HandCategory::kStraight},
      {"Qs Kh Ad 2c 3s 8h 8d", HandCategory::kPair},
      {"Js Jh Jd 9c 2s 4h 6d", HandCategory::kThreeOfAKind},
      {"Js Jh 9d 9c 2s 2h 6d", HandCategory::kTwoPair},
      {"As Kh Qd Jc 9s 7h 5d", HandCategory::kHighCard},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.cards);
    // The trace names the cards, so a failure shows which row's category came out wrong.
    EXPECT_EQ(CategoryOf(EvaluateHand(CardsFromText(row.cards))), row.category);
  }
}

}  // namespace
}  // namespace qm
