#include "tools/equity_table/score_counts.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

namespace qm {

namespace {

constexpr int kHoldingBits = 11;  // holding numbers below 2,048 in a sort key
constexpr std::uint64_t kHoldingMask = (1u << kHoldingBits) - 1;

// Sorts sort keys by their value (the bits above the holding), least significant digit first:
// three counting passes of ten bits each over the 30 bits of a hand value. The keys end up in
// scratch; keys is left in some other order.
void SortByValue(std::uint64_t* keys, std::uint64_t* scratch, int count) {
  constexpr int kDigitBits = 10;
  constexpr int kPasses = 3;
  constexpr std::uint64_t kDigitMask = (1u << kDigitBits) - 1;
  static_assert(kDigitBits * kPasses >= 30 && kPasses % 2 == 1);
  std::array<std::array<int, 1 << kDigitBits>, kPasses> starts{};
  for (int i = 0; i < count; ++i)
    for (int pass = 0; pass < kPasses; ++pass)
      ++starts[pass][(keys[i] >> (kHoldingBits + kDigitBits * pass)) & kDigitMask];
  for (auto& digitStarts : starts) {
    int start = 0;
    for (int& digitStart : digitStarts) start += std::exchange(digitStart, start);
  }
  for (int pass = 0; pass < kPasses; ++pass) {
    const int shift = kHoldingBits + kDigitBits * pass;
    for (int i = 0; i < count; ++i)
      scratch[starts[pass][(keys[i] >> shift) & kDigitMask]++] = keys[i];
    std::swap(keys, scratch);
  }
}

int SlotOf(int card, int otherCard) {
  return 2 * CardRank(otherCard) + (CardSuit(otherCard) == CardSuit(card) ? 1 : 0);
}

}  // namespace

ScoreAccumulator::ScoreAccumulator()
    : scores_(kNumHands * kRowStride, 0),
      sharedScores_(kNumRanks * kNumSlots * kSlotStride, 0),
      keys_(kNumHoldings, 0),
      sortedKeys_(kNumHoldings, 0) {
  for (const Holding& holding : AllHoldings()) {
    const auto [first, second] = holding.cards;
    handIndex_.push_back(static_cast<std::uint8_t>(holding.handIndex));
    cards_.push_back({static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)});
    slots_.push_back({static_cast<std::uint8_t>(SlotOf(first, second)),
                      static_cast<std::uint8_t>(SlotOf(second, first))});
  }
  for (int rank = 0; rank < kNumRanks; ++rank) {
    for (int slot = 0; slot < kNumSlots; ++slot) {
      // A suited pair cannot occur; its slot stays empty and is given the pair's class.
      const int otherRank = slot / 2;
      const bool suited = slot % 2 == 1 && otherRank != rank;
      slotHandIndex_[rank][slot] = static_cast<std::uint8_t>(
          HoldingHandIndex(MakeCard(rank, 0), MakeCard(otherRank, suited ? 0 : 1)));
    }
  }
}

int ScoreAccumulator::HoldingAt(int sortedPosition) const {
  return static_cast<int>(sortedKeys_[sortedPosition] & kHoldingMask);
}

void ScoreAccumulator::AddBoard(const Board& board) {
  const std::vector<Holding>& holdings = AllHoldings();
  int liveCount = 0;
  for (int h = 0; h < kNumHoldings; ++h) {
    if ((holdings[h].mask & board.cards) != 0) continue;
    const HandValue value = EvaluateHand(board.cards | holdings[h].mask);
    keys_[liveCount++] = static_cast<std::uint64_t>(value) << kHoldingBits | h;
  }
  SortByValue(keys_.data(), sortedKeys_.data(), liveCount);
  AddGroupScores(liveCount, board.weight);
  AddSharedCardScores(board.weight);
}

void ScoreAccumulator::AddToCardLists(int sortedPosition, int group) {
  const int h = HoldingAt(sortedPosition);
  for (int side = 0; side < 2; ++side) {
    const int card = cards_[h][side];
    cardLists_[card][cardListSizes_[card]++] = {static_cast<std::uint16_t>(group), slots_[h][side]};
  }
}

void ScoreAccumulator::AddGroupScores(int liveCount, int weight) {
  // Per class, weight times 2 for each live holding valued below the current group and 1 for
  // each in it: what a holding of the group scores against that class.
  alignas(64) std::array<std::int32_t, kRowStride> scoreAgainst{};
  int group = 0;
  for (int begin = 0; begin < liveCount; ++group) {
    const std::uint64_t value = sortedKeys_[begin] >> kHoldingBits;
    int end = begin;
    while (end < liveCount && sortedKeys_[end] >> kHoldingBits == value) ++end;
    for (int k = begin; k < end; ++k) scoreAgainst[handIndex_[HoldingAt(k)]] += weight;
    // The sort keeps the holdings' order within a group, so a class's holdings stand together.
    for (int k = begin; k < end;) {
      const int a = handIndex_[HoldingAt(k)];
      int next = k;
      for (; next < end && handIndex_[HoldingAt(next)] == a; ++next) AddToCardLists(next, group);
      const std::int32_t count = next - k;
      std::int32_t* row = &scores_[a * kRowStride];
      for (int b = 0; b < kRowStride; ++b) row[b] += count * scoreAgainst[b];
      // Each holding tied with itself just now, and does again in the lists of both its cards,
      // which are taken out: counted once more here, it is left out in the end.
      selfTies_[a] += weight * count;
      k = next;
    }
    for (int k = begin; k < end; ++k) scoreAgainst[handIndex_[HoldingAt(k)]] += weight;
    begin = end;
  }
}

void ScoreAccumulator::AddSharedCardScores(int weight) {
  for (int card = 0; card < kNumCards; ++card) {
    const auto& list = cardLists_[card];
    const int size = cardListSizes_[card];
    std::int32_t* block = &sharedScores_[CardRank(card) * kNumSlots * kSlotStride];
    // As in AddGroupScores, by slot.
    alignas(64) std::array<std::int32_t, kSlotStride> scoreAgainst{};
    for (int begin = 0; begin < size;) {
      int end = begin;
      while (end < size && list[end].group == list[begin].group) ++end;
      for (int m = begin; m < end; ++m) scoreAgainst[list[m].slot] += weight;
      for (int k = begin; k < end; ++k) {
        std::int32_t* row = block + list[k].slot * kSlotStride;
        for (int s = 0; s < kSlotStride; ++s) row[s] += scoreAgainst[s];
      }
      for (int m = begin; m < end; ++m) scoreAgainst[list[m].slot] += weight;
      begin = end;
    }
    cardListSizes_[card] = 0;
  }
}

void ScoreAccumulator::AddTo(ScoreMatrix& totals) const {
  for (int a = 0; a < kNumHands; ++a) {
    for (int b = 0; b < kNumHands; ++b) totals[a * kNumHands + b] += scores_[a * kRowStride + b];
    totals[a * kNumHands + a] += selfTies_[a];
  }
  for (int rank = 0; rank < kNumRanks; ++rank) {
    for (int x = 0; x < kNumSlots; ++x) {
      for (int y = 0; y < kNumSlots; ++y) {
        const int a = slotHandIndex_[rank][x];
        const int b = slotHandIndex_[rank][y];
        totals[a * kNumHands + b] -= sharedScores_[(rank * kNumSlots + x) * kSlotStride + y];
      }
    }
  }
}

ScoreMatrix CountDisjointPairs() {
  ScoreMatrix pairs(kNumHands * kNumHands, 0);
  for (const Holding& x : AllHoldings())
    for (const Holding& y : AllHoldings())
      if ((x.mask & y.mask) == 0) ++pairs[x.handIndex * kNumHands + y.handIndex];
  return pairs;
}

ScoreMatrix CountScores(const std::vector<Board>& boards, int threadCount,
                        const ProgressReport& report) {
  const auto total = static_cast<std::int64_t>(boards.size());
  constexpr std::int64_t kChunk = 64;
  std::atomic<std::int64_t> next{0};
  std::atomic<std::int64_t> done{0};
  std::vector<ScoreAccumulator> accumulators(static_cast<size_t>(std::max(threadCount, 1)));
  auto work = [&](ScoreAccumulator& accumulator) {
    for (std::int64_t begin = next.fetch_add(kChunk); begin < total;
         begin = next.fetch_add(kChunk)) {
      const std::int64_t end = std::min(begin + kChunk, total);
      for (std::int64_t i = begin; i < end; ++i) accumulator.AddBoard(boards[i]);
      done.fetch_add(end - begin);
    }
  };
  {
    std::vector<std::jthread> threads;
    for (ScoreAccumulator& accumulator : accumulators)
      threads.emplace_back(work, std::ref(accumulator));
    // Short naps, so that the count ends soon after the last board; a report every 25th.
    for (int nap = 0; report && done.load() < total; ++nap) {
      if (nap % 25 == 0) report(done.load(), total);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  if (report) report(total, total);
  ScoreMatrix scores(kNumHands * kNumHands, 0);
  for (const ScoreAccumulator& accumulator : accumulators) accumulator.AddTo(scores);
  return scores;
}

bool ScoresAddUp(const ScoreMatrix& scores, const ScoreMatrix& pairs) {
  for (int a = 0; a < kNumHands; ++a) {
    for (int b = a; b < kNumHands; ++b) {
      const std::int64_t sum = scores[a * kNumHands + b] + scores[b * kNumHands + a];
      if (pairs[a * kNumHands + b] == 0 ||
          sum != 2 * pairs[a * kNumHands + b] * kBoardsBesideTwoHoldings)
        return false;
    }
  }
  return true;
}

}  // namespace qm
