/*
 * Computes one class's equity against a weighted combination list: GetSampleCards picks the cards
 * that stand for the class, GetRangeEquity averages table equities over positive weights, and
 * LimitCallingRange caps calling weights position by position.
 */
#include "analysis/range_equity.h"

#include <algorithm>

#include "analysis/equity_table.h"
#include "hands/hand_class.h"

namespace qm {

std::string GetSampleCards(std::string_view hand) {
  const std::string r1(hand.substr(0, 1));
  // Clamping the start to the name's length keeps an empty name from throwing; r2 is then empty.
  const std::string r2(hand.substr(std::min<size_t>(1, hand.size()), 1));
  if (hand.size() == 2) return r1 + "s " + r2 + "c";
  if (!hand.empty() && hand.back() == 's') return r1 + "c " + r2 + "c";
  return r1 + "c " + r2 + "s";
}

double GetRangeEquity(std::string_view hand, const ComboList& list) {
  const int row = GetHandIndex(hand);
  double weightSum = 0;
  double equitySum = 0;
  for (const CardCombo& combo : list) {
    if (!(combo.Weight > 0)) continue;
    weightSum += combo.Weight;
    equitySum += combo.Weight * GetHandEquity(row, GetHandIndex(combo.Hand));
  }
  return weightSum > 0 ? equitySum / weightSum : kNoEquity;
}

ComboList LimitCallingRange(const ComboList& current, const ComboList& calling) {
  ComboList capped = calling;
  // Combinations are paired by position, so entries past the shorter list keep their calling
  // weight uncapped.
  const size_t count = std::min(current.size(), capped.size());
  for (size_t k = 0; k < count; ++k)
    if (capped[k].Weight > current[k].Weight) capped[k].Weight = current[k].Weight;
  return capped;
}

}  // namespace qm
