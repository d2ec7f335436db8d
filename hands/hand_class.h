// The 169 hand classes, their names and the hand index 0..168 that orders every grid, range
// text, equity row, results table and report: 13 times the row plus the column of a grid
// whose rows and columns run A, K, Q, ..., 2; pairs on the diagonal, suited classes above it,
// offsuit classes below it.
#pragma once

#include <string>
#include <string_view>

namespace qm {

inline constexpr int kNumHands = 169;
inline constexpr int kNumCombos = 1326;

// The 52 cards from the highest rank down, each rank in the suit order s, h, d, c.
inline constexpr std::string_view kDeckText =
    "As Ah Ad Ac Ks Kh Kd Kc Qs Qh Qd Qc Js Jh Jd Jc Ts Th Td Tc 9s 9h 9d 9c 8s 8h 8d 8c "
    "7s 7h 7d 7c 6s 6h 6d 6c 5s 5h 5d 5c 4s 4h 4d 4c 3s 3h 3d 3c 2s 2h 2d 2c";

// The rank characters by grid position: position p stands for rank value 14 - p.
inline constexpr std::string_view kRankOrder = "AKQJT98765432";

// The class name of a hand index; "" for any value outside 0..168.
const std::string& GetHandName(int index);

// The hand index of a class name, compared exactly (case-sensitive); 0 for any text that is
// not one of the 169 names. Constant time: it lies on the analysis run's innermost loop.
int GetHandIndex(std::string_view name);

// "T", "J", "Q", "K", "A" for 10..14; any other value as its decimal digits.
std::string GetRankChar(int rankValue);

// The class's two-card combinations, by the form of its name alone: two characters give 6
// (a pair), a last character "s" gives 4 (suited), anything else 12 (offsuit).
int GetNumCombos(std::string_view name);

}  // namespace qm
