/*
 * Builds the 169 class names once from their grid places, and maps a name back to its index by
 * arithmetic on rank positions, so GetHandIndex needs no search. MakeHandNames and GetHandIndex
 * use the same layout: diagonal for pairs, suited above it, offsuit below it.
 */
#include "hands/hand_class.h"

#include <array>

namespace qm {

namespace {

std::array<std::string, kNumHands> MakeHandNames() {
  std::array<std::string, kNumHands> names;
  for (int row = 0; row < 13; ++row) {
    for (int col = 0; col < 13; ++col) {
      std::string& name = names[13 * row + col];
      if (row == col) {
        name = {kRankOrder[row], kRankOrder[row]};
      } else if (col > row) {
        name = {kRankOrder[row], kRankOrder[col], 's'};
      } else {
        // Below the diagonal the column holds the higher rank, so row 1, column 0 gives "AKo" at
        // index 13.
        name = {kRankOrder[col], kRankOrder[row], 'o'};
      }
    }
  }
  return names;
}

const std::array<std::string, kNumHands>& HandNames() {
  static const std::array<std::string, kNumHands> names = MakeHandNames();
  return names;
}

// Grid position of each rank character, -1 for any other byte.
constexpr std::array<signed char, 256> MakeRankPositions() {
  std::array<signed char, 256> positions{};
  for (auto& p : positions) p = -1;
  for (size_t p = 0; p < kRankOrder.size(); ++p)
    positions[static_cast<unsigned char>(kRankOrder[p])] = static_cast<signed char>(p);
  return positions;
}

constexpr std::array<signed char, 256> kRankPositions = MakeRankPositions();

int RankPosition(char c) { return kRankPositions[static_cast<unsigned char>(c)]; }

}  // namespace

const std::string& GetHandName(int index) {
  static const std::string none;
  return (index >= 0 && index < kNumHands) ? HandNames()[index] : none;
}

int GetHandIndex(std::string_view name) {
  if (name.size() != 2 && name.size() != 3) return 0;
  const int high = RankPosition(name[0]);
  const int low = RankPosition(name[1]);
  if (high < 0 || low < 0) return 0;
  // A pair sits on the diagonal: "KK" has high = low = 1 and index 14.
  if (name.size() == 2) return high == low ? 14 * high : 0;
  // The higher rank comes first, that is the smaller grid position.
  if (high >= low) return 0;
  // "AKs" has high 0 and low 1, giving 1; "AKo" gives 13 * 1 + 0 = 13, the same places
  // MakeHandNames fills.
  if (name[2] == 's') return 13 * high + low;
  if (name[2] == 'o') return 13 * low + high;
  return 0;
}

std::string GetRankChar(int rankValue) {
  switch (rankValue) {
    case 10: return "T";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    case 14: return "A";
    default: return std::to_string(rankValue);
  }
}

int GetNumCombos(std::string_view name) {
  if (name.size() == 2) return 6;
  // Any other text, the empty one included, counts as offsuit.
  if (!name.empty() && name.back() == 's') return 4;
  return 12;
}

}  // namespace qm
