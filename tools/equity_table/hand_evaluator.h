// The poker hand evaluator of the table generator: the value of the best five cards out of five
// to seven, by the standard ranking; equal hands get equal values and a better hand a larger one.
#pragma once

#include <bit>
#include <cstdint>

namespace qm {

// A card is 4 * rank + suit, with rank 0 (deuce) to 12 (ace) and suit 0 to 3.
inline constexpr int kNumCards = 52;
inline constexpr int kNumRanks = 13;
inline constexpr int kNumSuits = 4;

constexpr int CardRank(int card) {
  return card >> 2;
}
constexpr int CardSuit(int card) {
  return card & 3;
}
constexpr int MakeCard(int rank, int suit) {
  return 4 * rank + suit;
}

// A set of cards, one 16-bit lane per suit: bit 16 * suit + rank.
using CardMask = std::uint64_t;

constexpr CardMask CardBit(int card) {
  return CardMask{1} << (16 * CardSuit(card) + CardRank(card));
}

enum class HandCategory {
  kHighCard,
  kPair,
  kTwoPair,
  kThreeOfAKind,
  kStraight,
  kFlush,
  kFullHouse,
  kFourOfAKind,
  kStraightFlush,
};
inline constexpr int kNumCategories = 9;

// category << 26 | major ranks << 13 | kicker ranks, both rank fields 13-bit masks: the ranks
// that make the category (quads, trips, pairs, a straight's top card) and the kickers. Masks of
// distinct ranks compare as the ranks do, highest first, so the integers order the hands.
using HandValue = std::uint32_t;

constexpr HandCategory CategoryOf(HandValue value) {
  return static_cast<HandCategory>(value >> 26);
}

namespace evaluator_detail {

inline constexpr unsigned kRankBits = 0x1FFF;

constexpr HandValue MakeValue(HandCategory category, unsigned major, unsigned kickers) {
  return static_cast<HandValue>(category) << 26 | major << 13 | kickers;
}

// The highest set bit of a non-empty rank mask.
constexpr unsigned HighestBit(unsigned ranks) {
  return 1u << (std::bit_width(ranks) - 1);
}

// The count highest ranks of a mask.
constexpr unsigned KeepHighest(unsigned ranks, int count) {
  unsigned kept = 0;
  for (; count > 0 && ranks != 0; --count) {
    const unsigned top = HighestBit(ranks);
    kept |= top;
    ranks ^= top;
  }
  return kept;
}

// The top card of the highest straight among the ranks (as a one-bit mask), 0 when there is none.
constexpr unsigned StraightTop(unsigned ranks) {
  // Shifted up by one, with the ace copied into bit 0 where it plays low in the five-high straight.
  const unsigned shifted = (ranks << 1) | (ranks >> 12);
  const unsigned runs = shifted & (shifted >> 1) & (shifted >> 2) & (shifted >> 3) & (shifted >> 4);
  // A run starting at shifted bit i ends at shifted bit i + 4, which is rank i + 3.
  return runs == 0 ? 0 : HighestBit(runs) << 3;
}

// The lanes (suits) holding five or more cards, as bit 3 of the lane; at most one for seven cards.
constexpr CardMask FlushLanes(CardMask cards) {
  CardMask counts = cards - ((cards >> 1) & 0x5555555555555555);
  counts = (counts & 0x3333333333333333) + ((counts >> 2) & 0x3333333333333333);
  counts = (counts + (counts >> 4)) & 0x0F0F0F0F0F0F0F0F;
  counts = (counts + (counts >> 8)) & 0x00FF00FF00FF00FF;
  // A lane of 5 to 7 cards reaches 8 to 10 when 3 is added, and 0 to 4 cards stay below 8.
  return (counts + 0x0003000300030003) & 0x0008000800080008;
}

constexpr HandValue FlushValue(unsigned suited) {
  const unsigned top = StraightTop(suited);
  if (top != 0) return MakeValue(HandCategory::kStraightFlush, top, 0);
  return MakeValue(HandCategory::kFlush, 0, KeepHighest(suited, 5));
}

}  // namespace evaluator_detail

// The value of the best five-card hand among five to seven cards.
constexpr HandValue EvaluateHand(CardMask cards) {
  using namespace evaluator_detail;
  // Seven cards with a flush can hold neither four of a kind nor a full house, so a flush
  // decides the hand at once.
  const CardMask flushLanes = FlushLanes(cards);
  if (flushLanes != 0) {
    const int suitShift = std::countr_zero(flushLanes) & ~15;
    return FlushValue(static_cast<unsigned>(cards >> suitShift) & kRankBits);
  }
  const unsigned s0 = static_cast<unsigned>(cards) & kRankBits;
  const unsigned s1 = static_cast<unsigned>(cards >> 16) & kRankBits;
  const unsigned s2 = static_cast<unsigned>(cards >> 32) & kRankBits;
  const unsigned s3 = static_cast<unsigned>(cards >> 48) & kRankBits;
  const unsigned ranks = s0 | s1 | s2 | s3;
  // Ranks held in at least two, at least three and all four suits.
  const unsigned twoOrMore = ((s0 | s1) & (s2 | s3)) | (s0 & s1) | (s2 & s3);
  const unsigned threeOrMore = (s0 & s1 & (s2 | s3)) | (s2 & s3 & (s0 | s1));
  const unsigned four = s0 & s1 & s2 & s3;
  if (four != 0) return MakeValue(HandCategory::kFourOfAKind, four, HighestBit(ranks ^ four));
  const unsigned trips = threeOrMore;
  const unsigned pairs = twoOrMore ^ threeOrMore;
  if (trips != 0) {
    const unsigned top = HighestBit(trips);
    const unsigned under = (trips ^ top) | pairs;
    if (under != 0) return MakeValue(HandCategory::kFullHouse, top, HighestBit(under));
  }
  const unsigned straightTop = StraightTop(ranks);
  if (straightTop != 0) return MakeValue(HandCategory::kStraight, straightTop, 0);
  if (trips != 0)
    return MakeValue(HandCategory::kThreeOfAKind, trips, KeepHighest(ranks ^ trips, 2));
  if (pairs != 0) {
    const unsigned topPairs = KeepHighest(pairs, 2);
    if (topPairs != HighestBit(pairs))
      return MakeValue(HandCategory::kTwoPair, topPairs, HighestBit(ranks ^ topPairs));
    return MakeValue(HandCategory::kPair, pairs, KeepHighest(ranks ^ pairs, 3));
  }
  return MakeValue(HandCategory::kHighCard, 0, KeepHighest(ranks, 5));
}

}  // namespace qm
