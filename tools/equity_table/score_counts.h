// Class-against-class showdown scores over every board: for hand classes a and b, twice the wins
// plus the ties of each holding of class a against each card-disjoint holding of class b.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "hands/hand_class.h"
#include "tools/equity_table/holdings.h"

namespace qm {

// 169 x 169 counts, row-major: entry a * 169 + b belongs to row class a against class b.
using ScoreMatrix = std::vector<std::int64_t>;

// Sums the scores of the boards given to it, each times its weight. Per board it evaluates the
// live holdings once, sorts them by value and walks the groups of equal value, adding to each
// holding's class row twice the holdings of every class below it plus those equal to it; pairs
// of holdings that share a card are counted apart, in the same way per card, and taken out at
// the end. One accumulator per thread: it keeps its counts and scratch space to itself.
class ScoreAccumulator {
 public:
  ScoreAccumulator();

  void AddBoard(const Board& board);

  // Adds the scores of every board given so far to totals.
  void AddTo(ScoreMatrix& totals) const;

 private:
  // Rows padded to whole vectors so that adding a row compiles to plain vector adds.
  static constexpr int kRowStride = 176;
  // A holding seen from one of its cards: 2 * the other card's rank, plus 1 when it is suited.
  static constexpr int kNumSlots = 2 * kNumRanks;
  static constexpr int kSlotStride = 32;

  struct CardListEntry {
    std::uint16_t group;
    std::uint8_t slot;
  };

  int HoldingAt(int sortedPosition) const;
  void AddToCardLists(int sortedPosition, int group);
  void AddGroupScores(int liveCount, int weight);
  void AddSharedCardScores(int weight);

  // Per holding: its class, its cards, and its slot as seen from each of its two cards.
  std::vector<std::uint8_t> handIndex_;
  std::vector<std::array<std::uint8_t, 2>> cards_;
  std::vector<std::array<std::uint8_t, 2>> slots_;
  // The class of each slot as seen from a card of each rank.
  std::array<std::array<std::uint8_t, kNumSlots>, kNumRanks> slotHandIndex_{};

  // Scores of all pairs of live holdings, card-disjoint or not, by class pair. 32 bits hold
  // them: over all 2,598,960 boards an entry stays below 2 * 12 * 12 * 2,598,960 < 2^31.
  std::vector<std::int32_t> scores_;
  // Weight times the live holdings of each class: one more tie of each holding with itself.
  std::array<std::int32_t, kNumHands> selfTies_{};
  // Scores of the pairs that share a card, by the shared card's rank and the two slots.
  std::vector<std::int32_t> sharedScores_;

  // Scratch space of one board: value << 11 | holding, as evaluated and sorted by value, and the
  // live holdings of each card in order of value with the number of their group of equal value.
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint64_t> sortedKeys_;
  std::array<std::array<CardListEntry, kNumCards>, kNumCards> cardLists_{};
  std::array<int, kNumCards> cardListSizes_{};
};

// Per ordered pair of classes, the number of card-disjoint pairs of their holdings.
ScoreMatrix CountDisjointPairs();

// Called on the thread that called CountScores, with the boards done so far and their number.
using ProgressReport = std::function<void(std::int64_t done, std::int64_t total)>;

// The scores of every class pair over the boards, on threadCount threads; reports progress
// about four times a second and once at the end.
ScoreMatrix CountScores(const std::vector<Board>& boards, int threadCount,
                        const ProgressReport& report = {});

// Whether the scores of each class pair and its mirror add up to 2 per disjoint pair of
// holdings and board, as they must when every showdown was counted exactly once.
bool ScoresAddUp(const ScoreMatrix& scores, const ScoreMatrix& pairs);

}  // namespace qm
