/*
 * Checks the 169 hand classes laid out as a 13 by 13 grid, with ranks running from A down to 2
 * along rows and columns and index = row * 13 + col. The diagonal holds the pairs, cells above it
 * (col > row) the suited classes and cells below it the offsuit ones. GetHandName and GetHandIndex
 * must invert each other. The tests also cover rank characters, the holding count of each class,
 * and the deck text that the holding list is cut from.
 */
#include "hands/hand_class.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qm {
namespace {

// Index 13 is row 1, col 0, which is AKo below the diagonal; 27 is row 2, col 1 (KQo); 156 is row
// 12, col 0 (A2o); and 168 is the last diagonal cell (22).
TEST(HandClass, NamesFollowTheGrid) {
  struct Case {
    int index;
    const char* name;
  };
  const std::vector<Case> cases = {
      {0, "AA"},    {1, "AKs"},   {12, "A2s"},  {13, "AKo"},  {14, "KK"},   {26, "AQo"},
      {27, "KQo"},  {28, "QQ"},   {70, "99"},   {84, "88"},   {155, "32s"}, {156, "A2o"},
      {157, "K2o"}, {167, "32o"}, {168, "22"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetHandName(row.index), row.name);
    EXPECT_EQ(GetHandIndex(row.name), row.index);
  }
  // An index outside 0 to 168 gives an empty name rather than a class.
  EXPECT_EQ(GetHandName(-1), "");
  EXPECT_EQ(GetHandName(169), "");
}

TEST(HandClass, EveryIndexRoundTripsThroughItsName) {
  std::set<std::string> names;
  int pairs = 0, suited = 0, offsuit = 0;
  for (int i = 0; i < kNumHands; ++i) {
    const std::string& name = GetHandName(i);
    EXPECT_EQ(GetHandIndex(name), i) << name;
    names.insert(name);
    const int row = i / 13, col = i % 13;
    if (row == col) {
      ++pairs;
      EXPECT_EQ(name.size(), 2u);
    } else {
      ++(col > row ? suited : offsuit);
      EXPECT_EQ(name.back(), col > row ? 's' : 'o');
    }
  }
  EXPECT_EQ(names.size(), 169u);
  EXPECT_EQ(pairs, 13);
  EXPECT_EQ(suited, 78);
  EXPECT_EQ(offsuit, 78);
}

// Any text that is not exactly a class name returns 0, which is AA's own index, so an index of 0
// alone does not tell AA apart from a bad name. Case, order, blanks and impossible names such as
// "AAs" all count as bad.
TEST(HandClass, AnythingButAClassNameGivesIndexZero) {
  for (const char* text : {"", "aks", "AKS", "KAs", "KAo", "AKx", "A", "AAA", "AK", "AA ", " AA",
                           "AKs ", "1Ks", "AKo\n", "XX", "AAs", "AAo", "TTo"})
    EXPECT_EQ(GetHandIndex(text), 0) << '"' << text << '"';
}

TEST(HandClass, RankCharactersAndComboCounts) {
  EXPECT_EQ(GetRankChar(14), "A");
  EXPECT_EQ(GetRankChar(13), "K");
  EXPECT_EQ(GetRankChar(10), "T");
  EXPECT_EQ(GetRankChar(9), "9");
  EXPECT_EQ(GetRankChar(2), "2");
  // Ranks outside 10 to 14 come out as their decimal digits, so 1 gives "1" and 15 gives "15".
  EXPECT_EQ(GetRankChar(1), "1");
  EXPECT_EQ(GetRankChar(15), "15");
  EXPECT_EQ(GetNumCombos("TT"), 6);
  EXPECT_EQ(GetNumCombos("T9s"), 4);
  EXPECT_EQ(GetNumCombos("T9o"), 12);
  // Only a lowercase 's' marks a class as suited; "T9S" is counted like an offsuit class, with 12
  // holdings.
  EXPECT_EQ(GetNumCombos("T9S"), 12);
  int total = 0;
  for (int i = 0; i < kNumHands; ++i) total += GetNumCombos(GetHandName(i));
  // 13 pairs * 6 + 78 suited * 4 + 78 offsuit * 12 = 78 + 312 + 936 = 1326.
  EXPECT_EQ(total, kNumCombos);
}

TEST(HandClass, DeckTextHoldsEachCardOnce) {
  std::set<std::string> cards;
  // Cards sit every 3 characters, two characters and then a blank, with no blank after the last
  // card; that gives 52 * 3 - 1 = 155 characters.
  for (size_t at = 0; at < kDeckText.size(); at += 3) {
    const std::string_view card = kDeckText.substr(at, 2);
    EXPECT_EQ(card.size(), 2u);
    if (at + 2 < kDeckText.size()) {
      EXPECT_EQ(kDeckText[at + 2], ' ');
    }
    cards.emplace(card);
  }
  EXPECT_EQ(cards.size(), 52u);
  EXPECT_EQ(kDeckText.size(), 52u * 3 - 1);
  EXPECT_EQ(kDeckText.substr(0, 2), "As");
  EXPECT_EQ(kDeckText.substr(kDeckText.size() - 2), "2c");
}

}  // namespace
}  // namespace qm
