// The 1326 two-card combinations of the deck as a combination list, with card removal for
// two dead cards and weights from a range text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// One two-card holding: its cards, its class and its weight in a range.
struct CardCombo {
  std::string Rank1;  // rank character of the first card ("A")
  std::string Rank2;
  std::string Suit1;  // suit character of the first card ("s", "h", "d" or "c")
  std::string Suit2;
  std::string Card1;  // "As"
  std::string Card2;  // "Ah"
  std::string Cards;  // "As Ah"
  std::string Hand;   // the class name ("AA", "AKs", "AKo")
  double Weight = 0;  // 1, 0.5 or 0; 0 for a dead holding
  std::string Available;  // "1" for a live holding, "0" for a dead one
};

// All 1326 combinations, or none at all: the empty list stands for a range without a text.
// Index k is the pair of deck positions (i, j), i < j, i the outer and j the inner count, and
// the same holding in every list, so lists are combined index by index.
using ComboList = std::vector<CardCombo>;

// The index of the holding of deck positions i < j.
constexpr int ComboIndex(int i, int j) { return 51 * i - i * (i - 1) / 2 + (j - i - 1); }

// A new list of all 1326 holdings; those that hold card1 or card2 weigh 0, the others 1.
// "Xx" and "Yy" are no cards and make no holding dead.
ComboList BuildCombos(std::string_view card1, std::string_view card2);

// The list weighted by the range: when text is empty it is first read from the range file of
// name and handed back in text. No text at all gives the empty list. Dead holdings keep 0.
ComboList LoadRangeCombos(std::string_view name, std::string_view card1, std::string_view card2,
                          std::string& text);

// The sum of the weights of a list; 0 for the empty list.
double SumComboWeights(const ComboList& list);

}  // namespace qm
