// The equity of one hand class against a weighted range of the opponent, with card removal:
// the sample holding that stands for a class, the weighted mean of the table's equities over
// the range's live combinations, and the calling range capped at the current range.
#pragma once

#include <string>
#include <string_view>

#include "hands/combos.h"

namespace qm {

// The equity that stands for "no equity": the opponent never calls.
inline constexpr double kNoEquity = -1;

// The one holding that stands for a class in card removal: a pair as its spade and club
// ("As Ac"), a suited class as both clubs ("Ac Kc"), an offsuit class as the club of the
// higher rank and the spade of the lower ("Ac Ks").
std::string GetSampleCards(std::string_view hand);

// The weighted mean of the table's equities of the class against the classes of the list's
// combinations of positive weight, in index order. A list without positive weight has no
// equity and gives kNoEquity.
double GetRangeEquity(std::string_view hand, const ComboList& list);

// A copy of the calling list with each weight capped at the current list's weight of the same
// combination. Both lists are built for the same dead cards.
ComboList LimitCallingRange(const ComboList& current, const ComboList& calling);

}  // namespace qm
