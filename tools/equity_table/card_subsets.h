// Enumeration of every k-card subset of a list of cards, the set's mask built up one card at a
// time, as the evaluator's known-answer counts, the boards and the recompute need.
#pragma once

#include <span>

#include "tools/equity_table/hand_evaluator.h"

namespace qm {

// Calls visit(prefix | subset) for every subset of count cards of the list, in lexicographic
// order of positions. The innermost card is added in a flat loop, so the recursion costs little.
template <typename Visit>
void ForEachCardSubset(std::span<const CardMask> cards, int count, Visit&& visit,
                       CardMask prefix = 0) {
  const int size = static_cast<int>(cards.size());
  if (count <= 0) {
    visit(prefix);
  } else if (count == 1) {
    for (const CardMask card : cards) visit(prefix | card);
  } else {
    for (int i = 0; i <= size - count; ++i)
      ForEachCardSubset(cards.subspan(i + 1), count - 1, visit, prefix | cards[i]);
  }
}

}  // namespace qm
