// Range texts for tests, written from a list of weighted classes.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "hands/hand_class.h"
#include "hands/range_text.h"

namespace qm::test {

// The range text holding the given classes at their weights and every other class at 0.
inline std::string RangeOf(const std::vector<std::pair<std::string, double>>& classes) {
  std::array<double, kNumHands> weights{};
  for (const auto& [name, weight] : classes) weights[GetHandIndex(name)] = weight;
  return FormatRangeText(weights);
}

// Every class at the same weight.
inline std::string UniformRange(double weight) {
  std::array<double, kNumHands> weights;
  weights.fill(weight);
  return FormatRangeText(weights);
}

}  // namespace qm::test
