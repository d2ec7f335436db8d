// The 1,326 two-card holdings of the deck with their hand classes, and the suit-distinct boards:
// one five-card board of each class of boards that differ only by a renaming of the suits.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/equity_table/hand_evaluator.h"

namespace qm {

inline constexpr int kNumHoldings = 1326;
// Boards of five cards from 52, from the 50 cards beside one holding, from the 48 beside two.
inline constexpr std::int64_t kAllBoards = 2598960;
inline constexpr std::int64_t kBoardsBesideOneHolding = 2118760;
inline constexpr std::int64_t kBoardsBesideTwoHoldings = 1712304;

// The suit characters in suit order: suit 0 is "s", 3 is "c".
inline constexpr std::string_view kSuitOrder = "shdc";

// The cards of a text such as "As Kd 2c" (rank character, suit character, blanks between);
// throws std::invalid_argument on anything else.
CardMask CardsFromText(std::string_view text);

struct Holding {
  CardMask mask = 0;
  std::array<int, 2> cards{};  // the lower card first
  int handIndex = 0;
};

// The hand index (0..168) of the holding of two different cards.
int HoldingHandIndex(int firstCard, int secondCard);

// Every holding, by hand index, and within a class by its first card and then its second.
const std::vector<Holding>& AllHoldings();

// The masks of the 52 single cards, in card order.
const std::array<CardMask, kNumCards>& CardMasks();

// A representative board and the number of boards (1 to 24) that are its suit renamings.
struct Board {
  CardMask cards = 0;
  int weight = 0;
};

// The 134,459 suit-distinct boards, weights summing to 2,598,960. The representative is the
// board whose suit lanes, read as numbers, do not increase from suit 0 to suit 3.
std::vector<Board> SuitDistinctBoards();

}  // namespace qm
