#include "hands/combos.h"

#include <array>

#include "hands/hand_class.h"
#include "hands/range_text.h"

namespace qm {

namespace {

// The 52 cards of the deck text, position 0 ("As") to 51 ("2c").
std::vector<std::string> DeckCards() {
  std::vector<std::string> cards;
  for (size_t at = 0; at < kDeckText.size(); at += 3) cards.emplace_back(kDeckText.substr(at, 2));
  return cards;
}

CardCombo MakeCombo(const std::string& first, const std::string& second) {
  CardCombo combo;
  combo.Rank1 = first.substr(0, 1);
  combo.Suit1 = first.substr(1);
  combo.Rank2 = second.substr(0, 1);
  combo.Suit2 = second.substr(1);
  combo.Card1 = combo.Rank1 + combo.Suit1;
  combo.Card2 = combo.Rank2 + combo.Suit2;
  combo.Cards = combo.Card1 + " " + combo.Card2;
  // The deck runs from the highest rank down, so Rank1 is never below Rank2.
  if (combo.Rank1 == combo.Rank2) {
    combo.Hand = combo.Rank1 + combo.Rank2;
  } else {
    combo.Hand = combo.Rank1 + combo.Rank2 + (combo.Suit1 == combo.Suit2 ? "s" : "o");
  }
  return combo;
}

}  // namespace

ComboList BuildCombos(std::string_view card1, std::string_view card2) {
  static const std::vector<std::string> deck = DeckCards();
  ComboList list;
  list.reserve(1326);
  for (size_t i = 0; i + 1 < deck.size(); ++i) {
    for (size_t j = i + 1; j < deck.size(); ++j) {
      CardCombo combo = MakeCombo(deck[i], deck[j]);
      // The dead test looks for the card as a part of the holding's text, as written.
      const bool dead = (!card2.empty() && combo.Cards.find(card2) != std::string::npos) ||
                        (!card1.empty() && combo.Cards.find(card1) != std::string::npos);
      combo.Weight = dead ? 0 : 1;
      combo.Available = dead ? "0" : "1";
      list.push_back(std::move(combo));
    }
  }
  return list;
}

ComboList LoadRangeCombos(std::string_view name, std::string_view card1, std::string_view card2,
                          std::string& text) {
  if (text.empty()) text = ReadRange(name);
  if (text.empty()) return {};
  ComboList list = BuildCombos(card1, card2);
  // Every holding of a class gets the same weight: look each class up once.
  std::array<double, kNumHands> weights{};
  std::array<bool, kNumHands> known{};
  for (CardCombo& combo : list) {
    if (combo.Weight == 0) continue;
    const int hand = GetHandIndex(combo.Hand);
    if (!known[hand]) {
      weights[hand] = GetHandWeight(text, combo.Hand);
      known[hand] = true;
    }
    combo.Weight = weights[hand];
  }
  return list;
}

double SumComboWeights(const ComboList& list) {
  double sum = 0;
  for (const CardCombo& combo : list) sum += combo.Weight;
  return sum;
}

}  // namespace qm
