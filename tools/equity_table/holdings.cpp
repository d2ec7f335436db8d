/*
 * Builds the holdings, the single-card masks and the suit-distinct boards, and parses card text.
 * MakeHoldings enumerates card pairs in card order and stable-sorts them by class. AllHoldings and
 * CardMasks build their data once, in function-local statics. SuitDistinctBoards keeps only the
 * five-card subsets whose suit lanes do not increase from suit 0 to suit 3, and weights each by
 * how many distinct lane orders it stands for.
 */
#include "tools/equity_table/holdings.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "hands/hand_class.h"
#include "tools/equity_table/card_subsets.h"

namespace qm {

namespace {

char RankChar(int rank) {
  // Position 0 of kRankOrder holds rank 12, the ace.
  return kRankOrder[kNumRanks - 1 - rank];
}

std::vector<Holding> MakeHoldings() {
  std::vector<Holding> holdings;
  holdings.reserve(kNumHoldings);
  for (int first = 0; first < kNumCards; ++first) {
    for (int second = first + 1; second < kNumCards; ++second) {
      holdings.push_back(
          {CardBit(first) | CardBit(second), {first, second}, HoldingHandIndex(first, second)});
    }
  }
  // Stability keeps the card order inside each class, which gives the order AllHoldings promises.
  std::stable_sort(holdings.begin(), holdings.end(),
                   [](const Holding& x, const Holding& y) { return x.handIndex < y.handIndex; });
  return holdings;
}

// The lane masks of a board as four numbers, one per suit.
std::array<unsigned, kNumSuits> SuitLanes(CardMask cards) {
  std::array<unsigned, kNumSuits> lanes{};
  for (int suit = 0; suit < kNumSuits; ++suit)
    lanes[suit] = static_cast<unsigned>(cards >> (16 * suit)) & 0x1FFF;
  return lanes;
}

// The number of distinct orders of the four lanes: 24 over the ways to order equal lanes.
int DistinctOrders(const std::array<unsigned, kNumSuits>& lanes) {
  int orders = 24;
  // Equal lanes are adjacent only because the callers pass sorted lanes; lanes (m, m, n, 0) give
  // 24 / 2 = 12.
  for (int i = 0; i < kNumSuits;) {
    int equal = 1;
    while (i + equal < kNumSuits && lanes[i + equal] == lanes[i]) ++equal;
    for (int k = 2; k <= equal; ++k) orders /= k;
    i += equal;
  }
  return orders;
}

}  // namespace

CardMask CardsFromText(std::string_view text) {
  CardMask cards = 0;
  // Each card takes three characters: rank, suit, blank.
  for (size_t i = 0; i < text.size(); i += 3) {
    const size_t rankPosition = kRankOrder.find(text[i]);
    // A rank character at the very end, with no suit, fails here.
    const size_t suit = i + 1 < text.size() ? kSuitOrder.find(text[i + 1]) : std::string_view::npos;
    if (rankPosition == std::string_view::npos || suit == std::string_view::npos ||
        (i + 2 < text.size() && text[i + 2] != ' '))
      throw std::invalid_argument("not a card list: " + std::string(text));
    const int card =
        MakeCard(kNumRanks - 1 - static_cast<int>(rankPosition), static_cast<int>(suit));
    cards |= CardBit(card);
  }
  return cards;
}

int HoldingHandIndex(int firstCard, int secondCard) {
  const int high = std::max(CardRank(firstCard), CardRank(secondCard));
  const int low = std::min(CardRank(firstCard), CardRank(secondCard));
  std::string name{RankChar(high), RankChar(low)};
  // Pairs get no suffix.
  if (high != low) name += CardSuit(firstCard) == CardSuit(secondCard) ? 's' : 'o';
  return GetHandIndex(name);
}

const std::vector<Holding>& AllHoldings() {
  // Built on the first call; C++ makes this initialisation thread-safe.
  static const std::vector<Holding> holdings = MakeHoldings();
  return holdings;
}

const std::array<CardMask, kNumCards>& CardMasks() {
  static const std::array<CardMask, kNumCards> masks = [] {
    std::array<CardMask, kNumCards> result{};
    for (int card = 0; card < kNumCards; ++card) result[card] = CardBit(card);
    return result;
  }();
  return masks;
}

std::vector<Board> SuitDistinctBoards() {
  std::vector<Board> boards;
  ForEachCardSubset(CardMasks(), 5, [&boards](CardMask cards) {
    const auto lanes = SuitLanes(cards);
    // Non-increasing lanes mark the one representative of each renaming class.
    if (std::is_sorted(lanes.begin(), lanes.end(), std::greater<>()))
      boards.push_back({cards, DistinctOrders(lanes)});
  });
  return boards;
}

}  // namespace qm
