// Recomputes a few entries of the built-in table from scratch: every card-disjoint pair of
// holdings of the two classes against every board of the other 48 cards, straight from the
// evaluator, without the generator's board symmetry or its class-wide counting.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/equity_table.h"
#include "tools/equity_table/card_subsets.h"
#include "tools/equity_table/holdings.h"
#include "tools/equity_table/table_text.h"

namespace qm {
namespace {

// 2 * wins + ties of holding x against holding y over every board of the other 48 cards.
std::int64_t ShowdownScore(CardMask x, CardMask y) {
  std::vector<CardMask> rest;
  for (const CardMask card : CardMasks())
    if ((card & (x | y)) == 0) rest.push_back(card);
  std::int64_t score = 0;
  ForEachCardSubset(rest, 5, [&](CardMask board) {
    const HandValue xValue = EvaluateHand(board | x);
    const HandValue yValue = EvaluateHand(board | y);
    score += xValue > yValue ? 2 : xValue == yValue ? 1 : 0;
  });
  return score;
}

// The cards with their suits renamed: suit s becomes suit order[s].
CardMask RenameSuits(CardMask cards, const std::array<int, kNumSuits>& order) {
  CardMask renamed = 0;
  for (int suit = 0; suit < kNumSuits; ++suit)
    renamed |= ((cards >> (16 * suit)) & 0x1FFF) << (16 * order[suit]);
  return renamed;
}

// Pairs of holdings that differ only by a renaming of the suits score alike; one of each kind
// is played out and counted as often as its kind occurs.
using HoldingPair = std::pair<CardMask, CardMask>;
HoldingPair SuitPattern(const HoldingPair& pair) {
  std::array<int, kNumSuits> order = {0, 1, 2, 3};
  HoldingPair smallest = pair;
  do {
    smallest =
        std::min(smallest, {RenameSuits(pair.first, order), RenameSuits(pair.second, order)});
  } while (std::next_permutation(order.begin(), order.end()));
  return smallest;
}

struct ClassPairScore {
  std::int64_t score = 0;
  std::int64_t pairs = 0;
};

ClassPairScore CountClassPair(int a, int b) {
  std::map<HoldingPair, int> patterns;
  for (const Holding& x : AllHoldings()) {
    if (x.handIndex != a) continue;
    for (const Holding& y : AllHoldings())
      if (y.handIndex == b && (x.mask & y.mask) == 0) ++patterns[SuitPattern({x.mask, y.mask})];
  }
  ClassPairScore total;
  for (const auto& [pair, count] : patterns) {
    total.score += count * ShowdownScore(pair.first, pair.second);
    total.pairs += count;
  }
  return total;
}

std::string TableText(int a, int b) {
  std::string_view row = EquityRows[a];
  for (int column = 0; column < b; ++column) row.remove_prefix(row.find(' ') + 1);
  return std::string(row.substr(0, row.find(' ')));
}

TEST(EquityTableRecompute, ClassPairsCountedFromScratchGiveTheTableTexts) {
  struct Case {
    const char* kind;
    const char* row;  // the row class comes first in hand-index order
    const char* col;
    const char* upper;
  };
  const std::vector<Case> cases = {
      {"pair against pair", "AA", "KK", "0.819461"},
      {"suited against the offsuit class of its ranks", "AKs", "AKo", "0.524921"},
      {"pair against an offsuit class holding its rank", "AA", "A6o", "0.935618"},
      {"two offsuit classes sharing a rank", "KQo", "QJo", nullptr},
  };
  LoadEquityTable();
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.kind) + ": " + row.row + " against " + row.col);
    const int a = GetHandIndex(row.row);
    const int b = GetHandIndex(row.col);
    ASSERT_LT(a, b);
    const ClassPairScore count = CountClassPair(a, b);
    const std::string upper = UpperValueText(count.score, count.pairs);
    if (row.upper != nullptr) {
      EXPECT_EQ(upper, row.upper);
    }
    EXPECT_EQ(TableText(a, b), upper);
    EXPECT_EQ(TableText(b, a), LowerValueText(upper));
  }
}

}  // namespace
}  // namespace qm
