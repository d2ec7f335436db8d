// Range notation: the compact text of a range (QQ+, 99-77, A9s+, KTs-K8s), the range
// abbreviation built from it, the classes a calling range adds to the current range, and
// percentages.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "hands/combos.h"

namespace qm {

// The notation of the classes whose weight in the text equals weight exactly; "" for none.
std::string GetRangeNotation(std::string_view text, double weight);

// The notation of the full classes, with "Full: " and " | Half: " before the two lists when
// there are half ones; "[Everything]" for every class at full weight, "[None]" for nothing.
std::string GetRangeAbbr(std::string_view text);

// The classes the calling list holds at full weight while the current list leaves them out
// (written plainly) or halves them (marked " (½'d)"), joined by ", ", each at the place of its
// first live holding. Both lists are built for the same dead cards.
std::string GetDroppedHands(const ComboList& current, const ComboList& calling);

// The same over holdings given as their class indexes and their weights in the two ranges,
// walked as far as all three go.
std::string ListDroppedHands(std::span<const int> hands, std::span<const double> current,
                             std::span<const double> calling);

// a / b * 100, rounded to digits decimals with a half going to the even neighbour.
double GetPercent(double a, double b, int digits);

}  // namespace qm
