/*
 * Tests how a class's equity against a range is averaged from the table over the combinations left
 * live once its sample holding's cards are removed. Also covers which sample holding stands for
 * each class, and how LimitCallingRange caps calling combinations at the current weights.
 */
#include "analysis/range_equity.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/equity_table.h"
#include "tests/support/range_fixtures.h"

namespace qm {
namespace {

using test::RangeOf;

class RangeEquityTest : public testing::Test {
 protected:
  void SetUp() override { LoadEquityTable(); }
  // The class's equity against a range, with its sample holding's cards removed.
  static double EquityOf(const std::string& hand,
                         const std::vector<std::pair<std::string, double>>& range,
                         double* weightSum = nullptr) {
    const std::string sample = GetSampleCards(hand);
    std::string text = RangeOf(range);
    // The sample's cards are characters 0-1 and 3-4. The weight sum is reported only when asked
    // for.
    const ComboList list = LoadRangeCombos("", sample.substr(0, 2), sample.substr(3, 2), text);
    if (weightSum != nullptr) *weightSum = SumComboWeights(list);
    return GetRangeEquity(hand, list);
  }
};

TEST(SampleCards, StandForTheirClass) {
  struct Case {
    const char* hand;
    const char* sample;
  };
  // A pair's sample is spade and club, a suited hand's two clubs, and an offsuit hand's a club
  // then a spade.
  for (const Case& row : std::vector<Case>{{"AA", "As Ac"}, {"22", "2s 2c"}, {"AKs", "Ac Kc"},
                                           {"AKo", "Ac Ks"}, {"72o", "7c 2s"}, {"32s", "3c 2c"}})
    EXPECT_EQ(GetSampleCards(row.hand), row.sample) << row.hand;
}

TEST_F(RangeEquityTest, AveragesTheTableOverLiveCombinations) {
  struct Case {
    const char* name;
    std::string hand;
    std::vector<std::pair<std::string, double>> range;
    double weightSum;
    double equity;
  };
  // AKs is Ac Kc, so AA loses Ac and KK loses Kc, leaving 3 + 3. For QQ, 6 AA plus 6 KK at 0.5
  // gives 9. AKo is Ac Ks, which leaves only Ah Kh and Ad Kd.
  const std::vector<Case> cases = {
      {"a pair against a pair", "AA", {{"KK", 1}}, 6, 0.819461},
      {"only one holding of its own class is live", "AA", {{"AA", 1}}, 1, 0.5},
      {"card removal on two classes", "AKs", {{"AA", 1}, {"KK", 1}}, 6,
       (3 * 0.121405 + 3 * 0.341064) / 6},
      {"half weight counts half", "QQ", {{"AA", 1}, {"KK", 0.5}}, 9,
       (6 * 0.184529 + 3 * 0.180652) / 9},
      {"suited holdings that share no card", "AKo", {{"AKs", 1}}, 2, 0.475079},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    double weightSum = 0;
    // Near, not equal, since the order of summing can change the last bits.
    EXPECT_NEAR(EquityOf(row.hand, row.range, &weightSum), row.equity, 1e-15);
    EXPECT_EQ(weightSum, row.weightSum);
  }
}

TEST_F(RangeEquityTest, ListWithoutPositiveWeightHasNoEquity) {
  std::string text = RangeOf({{"AA", 0}, {"KK", -1}});
  // "Xx" and "Yy" match no card. Weights 0 and -1 leave no positive weight, just as the empty list
  // has none.
  EXPECT_EQ(GetRangeEquity("AKs", LoadRangeCombos("", "Xx", "Yy", text)), kNoEquity);
  EXPECT_EQ(GetRangeEquity("AKs", {}), kNoEquity);
}

TEST(LimitCallingRange, CapsEachCombinationAtTheCurrentWeight) {
  std::string current = RangeOf({{"AA", 1}, {"KK", 0.5}, {"AKs", 0}, {"QQ", 1}});
  std::string calling = RangeOf({{"AA", 1}, {"KK", 1}, {"AKs", 1}, {"QQ", 0.5}});
  const ComboList cur = LoadRangeCombos("", "As", "Ks", current);
  const ComboList call = LoadRangeCombos("", "As", "Ks", calling);
  const ComboList capped = LimitCallingRange(cur, call);
  // All 1326 two-card combinations stay in the list, and dead ones keep weight 0.
  ASSERT_EQ(capped.size(), 1326u);
  for (size_t k = 0; k < capped.size(); ++k) {
    SCOPED_TRACE(capped[k].Cards);
    const double expected = std::min(cur[k].Weight, call[k].Weight);
    EXPECT_EQ(capped[k].Weight, expected);
    EXPECT_EQ(capped[k].Cards, call[k].Cards);
  }
  EXPECT_EQ(capped[51].Weight, 1);     // Ah Ad
  EXPECT_EQ(capped[0].Weight, 0);      // As Ah is dead
  // AA 3 × 1 + KK 3 × min(0.5, 1) + QQ 6 × min(1, 0.5); AKs is capped at 0.
  EXPECT_EQ(SumComboWeights(capped), 3 + 3 * 0.5 + 6 * 0.5);
  // The arguments are left as they were.
  EXPECT_EQ(SumComboWeights(call), 3 + 3 + 3 + 6 * 0.5);
}

}  // namespace
}  // namespace qm
