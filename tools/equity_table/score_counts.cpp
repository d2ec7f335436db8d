#include "tools/equity_table/score_counts.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace qm {

namespace {

constexpr int kHoldingBits = 11;  // holding numbers below 2,048 in a sort key
constexpr std::uint64_t kHoldingMask = (1u << kHoldingBits) - 1;

int SlotOf(int card, int otherCard) {
  return 2 * CardRank(otherCard) + (CardSuit(otherCard) == CardSuit(card) ? 1 : 0);
}

}  // namespace

ScoreAccumulator::ScoreAccumulator()
    : scores_(kNumHands * kRowStride, 0),
      sharedScores_(kNumRanks * kNumSlots * kSlotStride, 0),
      keys_(kNumHoldings, 0) {
  for (const Holding& holding : AllHoldings()) {
    const auto [first, second] = holding.cards;
    handIndex_.push_back(static_cast<std::uint8_t>(holding.handIndex));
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

void ScoreAccumulator::AddBoard(const Board& board) {
  const std::vector<Holding>& holdings = AllHoldings();
  int liveCount = 0;
  for (int h = 0; h < kNumHoldings; ++h) {
    if ((holdings[h].mask & board.cards) != 0) continue;
    const HandValue value = EvaluateHand(board.cards | holdings[h].mask);
    keys_[liveCount++] = static_cast<std::uint64_t>(value) << kHoldingBits | h;
  }
  std::sort(keys_.begin(), keys_.begin() + liveCount);
  AddGroupScores(liveCount, board.weight);
  AddSharedCardScores(board.weight);
}

void ScoreAccumulator::AddGroupScores(int liveCount, int weight) {
  const std::vector<Holding>& holdings = AllHoldings();
  // 2 * weight * the live holdings of each class valued below the current group.
  alignas(64) std::array<std::int32_t, kRowStride> below{};
  std::array<std::int32_t, kNumHands> groupCounts{};
  std::array<int, kNumHands> groupHands{};
  int group = 0;
  for (int begin = 0; begin < liveCount; ++group) {
    const std::uint64_t value = keys_[begin] >> kHoldingBits;
    int end = begin;
    while (end < liveCount && keys_[end] >> kHoldingBits == value) ++end;

    int handCount = 0;
    for (int k = begin; k < end; ++k) {
      const int h = static_cast<int>(keys_[k] & kHoldingMask);
      std::int32_t* row = &scores_[handIndex_[h] * kRowStride];
      for (int b = 0; b < kRowStride; ++b) row[b] += below[b];
      if (groupCounts[handIndex_[h]]++ == 0) groupHands[handCount++] = handIndex_[h];
      for (int side = 0; side < 2; ++side) {
        const int card = holdings[h].cards[side];
        cardLists_[card][cardListSizes_[card]++] = {static_cast<std::uint16_t>(group),
                                                    slots_[h][side]};
      }
    }
    // Ties within the group. Each holding ties with itself here and again in the lists of both
    // its cards, which are taken out; counting it twice here leaves it out in the end.
    for (int i = 0; i < handCount; ++i) {
      const int a = groupHands[i];
      std::int32_t* row = &scores_[a * kRowStride];
      for (int j = 0; j < handCount; ++j) row[groupHands[j]] += weight * groupCounts[a] * groupCounts[groupHands[j]];
      row[a] += weight * groupCounts[a];
    }
    for (int i = 0; i < handCount; ++i) {
      below[groupHands[i]] += 2 * weight * groupCounts[groupHands[i]];
      groupCounts[groupHands[i]] = 0;
    }
    begin = end;
  }
}

void ScoreAccumulator::AddSharedCardScores(int weight) {
  for (int card = 0; card < kNumCards; ++card) {
    const auto& list = cardLists_[card];
    const int size = cardListSizes_[card];
    std::int32_t* block = &sharedScores_[CardRank(card) * kNumSlots * kSlotStride];
    alignas(64) std::array<std::int32_t, kSlotStride> below{};
    for (int begin = 0; begin < size;) {
      int end = begin;
      while (end < size && list[end].group == list[begin].group) ++end;
      for (int k = begin; k < end; ++k) {
        std::int32_t* row = block + list[k].slot * kSlotStride;
        for (int s = 0; s < kSlotStride; ++s) row[s] += below[s];
        for (int m = begin; m < end; ++m) row[list[m].slot] += weight;
      }
      for (int m = begin; m < end; ++m) below[list[m].slot] += 2 * weight;
      begin = end;
    }
    cardListSizes_[card] = 0;
  }
}

void ScoreAccumulator::AddTo(ScoreMatrix& totals) const {
  for (int a = 0; a < kNumHands; ++a)
    for (int b = 0; b < kNumHands; ++b) totals[a * kNumHands + b] += scores_[a * kRowStride + b];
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
