/*
 * Checks how a range text is turned into short notation and summaries. GetRangeNotation lists the
 * classes held at one given weight as runs. GetRangeAbbr combines the full (1) and half (0.5)
 * weights, with labels only when both are present. GetDroppedHands compares the holdings of a
 * current range with those of a calling range, and GetPercent rounds a ratio to a number of
 * decimals.
 */
#include "hands/notation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/range_fixtures.h"

namespace qm {
namespace {

using test::RangeOf;
using test::UniformRange;

// The notation of all 169 classes: the pairs as 22+, then each suited row and each offsuit row
// from its top class down to its lowest kicker, ending with 32s and 32o, whose rows hold a single
// class.
const std::string kEverything =
    "22+,A2s+,K2s+,Q2s+,J2s+,T2s+,92s+,82s+,72s+,62s+,52s+,42s+,32s,"
    "A2o+,K2o+,Q2o+,J2o+,T2o+,92o+,82o+,72o+,62o+,52o+,42o+,32o";

TEST(RangeNotation, AbbreviationsOfTypicalRanges) {
  struct Case {
    const char* name;
    std::string text;
    std::string abbr;
  };
  // Only weights of exactly 1 or 0.5 show. A range with one of them shows its notation alone,
  // while a range with both shows "Full: ... | Half: ...", with an empty Full part when nothing is
  // full. A run that reaches the top of its row is written with "+" (QQ+, A9s+, KTs+), any other
  // run as "top-bottom" (TT-77, KTs-K8s, even A5o-A2o down to the bottom), and a single class as
  // its name. Pairs come first, then suited, then offsuit.
  const std::vector<Case> cases = {
      {"everything", UniformRange(1), "[Everything]"},
      {"nothing", UniformRange(0), "[None]"},
      {"empty text", "", "[None]"},
      {"everything at half", UniformRange(0.5), "Full:  | Half: " + kEverything},
      {"runs of every kind",
       RangeOf({{"AA", 1},  {"KK", 1},  {"QQ", 1},   {"TT", 1},   {"99", 1},  {"88", 1},
                {"77", 1},  {"55", 1},  {"AKs", 1},  {"AQs", 1},  {"AJs", 1}, {"ATs", 1},
                {"A9s", 1}, {"KTs", 1}, {"K9s", 1},  {"K8s", 1},  {"AKo", 1}, {"JJ", 0.5},
                {"QJs", 0.5}, {"AQo", 0.5}}),
       "Full: QQ+,TT-77,55,A9s+,KTs-K8s,AKo | Half: JJ,QJs,AQo"},
      {"half above full", RangeOf({{"AA", 0.5}, {"KK", 1}}), "Full: KK | Half: AA"},
      {"tops and bottoms",
       RangeOf({{"AKs", 1}, {"AQs", 1}, {"KQs", 1}, {"KJs", 1}, {"KTs", 1}, {"K8s", 1},
                {"A5o", 1}, {"A4o", 1}, {"A3o", 1}, {"A2o", 1}, {"32s", 1}, {"32o", 0.5}}),
       "Full: AQs+,KTs+,K8s,32s,A5o-A2o | Half: 32o"},
      {"one class at the top", RangeOf({{"AKs", 1}}), "AKs"},
      {"the top pair alone", RangeOf({{"AA", 1}}), "AA"},
      {"every pair", RangeOf({{"AA", 1}, {"KK", 1}, {"QQ", 1}, {"JJ", 1}, {"TT", 1},
                              {"99", 1}, {"88", 1}, {"77", 1}, {"66", 1}, {"55", 1},
                              {"44", 1}, {"33", 1}, {"22", 1}}),
       "22+"},
      {"a run to the bottom", RangeOf({{"K3s", 1}, {"K2s", 1}, {"22", 1}}), "22,K3s-K2s"},
      {"odd weights are neither", RangeOf({{"AA", 0.25}}), "[None]"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetRangeAbbr(row.text), row.abbr);
  }
  // Every class at 1 written at weight 1 gives the full list, and asked at 0.5 it gives an empty
  // string.
  EXPECT_EQ(GetRangeNotation(UniformRange(1), 1), kEverything);
  EXPECT_EQ(GetRangeNotation(UniformRange(1), 0.5), "");
}

// Classes of the calling range that are absent from the current range are listed by name, and
// those the current range holds at half are listed with the mark. With nothing dead, A2s's first
// holding As 2s (index 47) precedes A2o's As 2h (48). With 2s and 2c dead, A2o still starts at As
// 2h (48), but A2s only at Ah 2h (98).
TEST(DroppedHands, ListsClassesTheCurrentRangeLeavesOutOrHalves) {
  std::string current = RangeOf({{"AA", 1}, {"KK", 0.5}});
  std::string calling = RangeOf({{"AA", 1}, {"KK", 1}, {"AKs", 1}, {"A2s", 1}, {"A2o", 1}});
  struct Case {
    const char* card1;
    const char* card2;
    std::string dropped;
  };
  const std::vector<Case> cases = {
      {"Xx", "Yy", "AKs, A2s, A2o, KK (\u00BD'd)"},
      // With 2s and 2c gone, the first live A2o holding comes before the first live A2s.
      {"2s", "2c", "AKs, A2o, A2s, KK (\u00BD'd)"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.card1);
    // An empty name with a text that is not empty reads no file.
    const ComboList cur = LoadRangeCombos("", row.card1, row.card2, current);
    const ComboList call = LoadRangeCombos("", row.card1, row.card2, calling);
    EXPECT_EQ(GetDroppedHands(cur, call), row.dropped);
  }
  const std::string mark = " (\u00BD'd)";
  EXPECT_EQ(mark.size(), 7u);  // blank, "(", the two bytes of one half, "'", "d", ")"

  const ComboList cur = LoadRangeCombos("", "Xx", "Yy", current);
  std::string inside = RangeOf({{"AA", 1}, {"KK", 0.5}});
  // A calling range held fully or at the same half weight drops nothing, and an empty list on
  // either side gives an empty string.
  EXPECT_EQ(GetDroppedHands(cur, LoadRangeCombos("", "Xx", "Yy", inside)), "");
  EXPECT_EQ(GetDroppedHands(cur, {}), "");
  EXPECT_EQ(GetDroppedHands({}, cur), "");
}

// GetPercent(part, whole, decimals): 663 / 1326 is 50, 600 / 1326 = 45.248... gives 45.2, and 6 /
// 1326 = 0.4525... gives 0.5. Exact halves go to the even digit, as the two rows marked "exactly"
// show.
TEST(Percent, RoundsToEvenOnExactHalves) {
  EXPECT_EQ(GetPercent(663, 1326, 1), 50);
  EXPECT_EQ(GetPercent(1, 3, 2), 33.33);
  EXPECT_EQ(GetPercent(600, 1326, 1), 45.2);
  EXPECT_EQ(GetPercent(6, 1326, 1), 0.5);
  EXPECT_EQ(GetPercent(49, 400, 1), 12.2);   // exactly 12.25
  EXPECT_EQ(GetPercent(51, 400, 1), 12.8);   // exactly 12.75
  EXPECT_EQ(GetPercent(1, 169, 0), 1);
  EXPECT_EQ(GetPercent(169, 169, 0), 100);
}

}  // namespace
}  // namespace qm
