/*
 * Checks the list of every two-card holding that BuildCombos makes from a deck, and the
 * per-holding weights that LoadRangeCombos takes from a range text or a saved range file. Holdings
 * are ordered by their pair of deck positions (i, j) with i < j, and ComboIndex maps that pair to
 * the list index. The cards "Xx" and "Yy" match no deck card, so nothing is dead. Cards that match
 * take every holding that holds them down to weight 0 and availability "0". SumComboWeights totals
 * the weights and is the main measure used throughout.
 */
#include "hands/combos.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hands/hand_class.h"
#include "tests/support/range_fixtures.h"
#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

using test::RangeOf;
using test::UniformRange;

// The deck runs As Ah Ad Ac Ks..., so index 3 pairs As with the fifth card, Ks. As pairs with 51
// later cards (indices 0 to 50), which makes index 51 the first holding of the Ah row (Ah Ad).
TEST(Combos, ListFollowsThePairsOfDeckPositions) {
  const ComboList list = BuildCombos("Xx", "Yy");
  // 52 cards taken two at a time: 52 * 51 / 2 = 1326.
  ASSERT_EQ(list.size(), 1326u);
  struct Case {
    int index;
    const char* cards;
    const char* hand;
  };
  const std::vector<Case> cases = {
      {0, "As Ah", "AA"},  {1, "As Ad", "AA"},   {2, "As Ac", "AA"},      {3, "As Ks", "AKs"},
      {4, "As Kh", "AKo"}, {51, "Ah Ad", "AA"},  {1325, "2d 2c", "22"},   {153, "Ac Kc", "AKs"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.index);
    const CardCombo& combo = list[row.index];
    EXPECT_EQ(combo.Cards, row.cards);
    EXPECT_EQ(combo.Hand, row.hand);
    // Cards is the two card texts joined by one blank, and each card text is its rank followed by
    // its suit.
    EXPECT_EQ(combo.Card1 + " " + combo.Card2, combo.Cards);
    EXPECT_EQ(combo.Rank1 + combo.Suit1, combo.Card1);
    EXPECT_EQ(combo.Rank2 + combo.Suit2, combo.Card2);
  }
  // Every holding once, at the index of its deck positions, with the right number per class.
  std::vector<int> perClass(kNumHands);
  // k counts pairs in the same order that ComboIndex must follow, so ComboIndex(1, 2) is 51, the
  // first pair after the As row.
  for (int i = 0, k = 0; i < 52; ++i) {
    for (int j = i + 1; j < 52; ++j, ++k) {
      ASSERT_EQ(ComboIndex(i, j), k);
      // Each card in kDeckText is two characters followed by a blank, so card i starts at 3 * i.
      EXPECT_EQ(list[k].Card1, kDeckText.substr(3 * i, 2));
      EXPECT_EQ(list[k].Card2, kDeckText.substr(3 * j, 2));
      EXPECT_EQ(list[k].Weight, 1);
      EXPECT_EQ(list[k].Available, "1");
      ++perClass[GetHandIndex(list[k].Hand)];
    }
  }
  // Each pair class must come out with 6 holdings, each suited class with 4 and each offsuit class
  // with 12.
  for (int h = 0; h < kNumHands; ++h) EXPECT_EQ(perClass[h], GetNumCombos(GetHandName(h)));
  // The six aces: As with Ah, Ad, Ac (0 to 2), Ah with Ad and Ac (51, 52), and Ad Ac, which starts
  // the Ad row at 51 + 50 = 101.
  for (int k : {0, 1, 2, 51, 52, 101}) EXPECT_EQ(list[k].Hand, "AA");
  // The first holding of each ace row pairs it with the king of its suit: As Ks at 3, Ah Kh at 51
  // + 3, Ad Kd at 101 + 3 and Ac Kc at 150 + 3.
  for (int k : {3, 54, 104, 153}) EXPECT_EQ(list[k].Hand, "AKs");
  for (int k = 1320; k <= 1325; ++k) EXPECT_EQ(list[k].Hand, "22");
}

// With As and Ac dead, 51 + 51 - 1 = 101 holdings hold one of them (As Ac is counted once), which
// leaves 50 * 49 / 2 = 1225 live.
TEST(Combos, DeadCardsTakeOutEveryHoldingThatHoldsThem) {
  const ComboList list = BuildCombos("As", "Ac");
  int dead = 0;
  for (const CardCombo& combo : list) {
    const bool holds = combo.Card1 == "As" || combo.Card2 == "As" || combo.Card1 == "Ac" ||
                       combo.Card2 == "Ac";
    EXPECT_EQ(combo.Weight, holds ? 0 : 1) << combo.Cards;
    EXPECT_EQ(combo.Available, holds ? "0" : "1") << combo.Cards;
    dead += holds;
  }
  EXPECT_EQ(dead, 101);
  EXPECT_EQ(SumComboWeights(list), 1225);
  // Indices 0, 1, 2, 52 and 101 are As Ah, As Ad, As Ac, Ah Ac and Ad Ac, and each of them holds
  // As or Ac.
  for (int k : {0, 1, 2, 52, 101}) EXPECT_EQ(list[k].Weight, 0);
  EXPECT_EQ(list[51].Weight, 1);  // Ah Ad, the one live AA
  EXPECT_EQ(SumComboWeights(BuildCombos("Xx", "Yy")), 1326);
}

// Given a text that is not empty, the name "unused" is never read as a file.
TEST(Combos, LoadRangeCombosWeightsLiveHoldingsByTheirClass) {
  std::string half = RangeOf({{"AKs", 0.5}});
  const ComboList list = LoadRangeCombos("unused", "Xx", "Yy", half);
  for (int k : {3, 54, 104, 153}) EXPECT_EQ(list[k].Weight, 0.5);
  // AKs has 4 holdings at 0.5, which gives 2; every other class is 0.
  EXPECT_EQ(SumComboWeights(list), 2);
  // A class at weight 0 weighs 0 but stays available.
  EXPECT_EQ(list[0].Weight, 0);
  EXPECT_EQ(list[0].Available, "1");

  std::string all = UniformRange(1);
  const ComboList dead = LoadRangeCombos("unused", "As", "Ac", all);
  // A dead holding stays at 0 even when its class is at weight 1, so the total matches the 1225
  // live holdings.
  EXPECT_EQ(SumComboWeights(dead), 1225);
  EXPECT_EQ(dead[0].Weight, 0);
  EXPECT_EQ(dead[0].Available, "0");

  // A damaged text that lacks a class gives it 0 and keeps the others.
  std::string damaged = "AA (1), KK (0.5), ";
  // AA gives 6 * 1 and KK gives 6 * 0.5, so the sum is 9.
  EXPECT_EQ(SumComboWeights(LoadRangeCombos("unused", "Xx", "Yy", damaged)), 9);
}

// An empty text makes LoadRangeCombos read the named file and store what it read in that text; a
// missing file gives an empty list and leaves the text empty.
TEST(Combos, LoadRangeCombosReadsTheFileOnlyWhenGivenNoText) {
  test::TempProgramFolder folder;
  std::string text;
  EXPECT_TRUE(LoadRangeCombos("Missing", "Xx", "Yy", text).empty());
  EXPECT_EQ(text, "");
  EXPECT_EQ(SumComboWeights({}), 0);

  const std::string stored = RangeOf({{"AA", 1}, {"KK", 1}});
  ASSERT_TRUE(SaveRange("Pairs", stored));
  // AA and KK at 1 give 6 + 6 = 12 holdings.
  EXPECT_EQ(SumComboWeights(LoadRangeCombos("Pairs", "Xx", "Yy", text)), 12);
  EXPECT_EQ(text, stored);
  // With the text in hand the file is not read again: removing it changes nothing.
  std::filesystem::remove(GetRangePath("Pairs"));
  EXPECT_EQ(SumComboWeights(LoadRangeCombos("Pairs", "Xx", "Yy", text)), 12);
}

// A ComboList copy holds its own elements, so changing the copy leaves the original at its built
// weight.
TEST(Combos, CopiesAreIndependent) {
  const ComboList original = BuildCombos("Xx", "Yy");
  ComboList copy = original;
  copy[0].Weight = 0;
  EXPECT_EQ(original[0].Weight, 1);
}

}  // namespace
}  // namespace qm
