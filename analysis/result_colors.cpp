#include "analysis/result_colors.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

// The step of a fraction: the largest integer not above fraction / 0.05, computed as written,
// so the double nearest 0.15 falls into step 2. A fraction outside 0..1, or none at all (a
// best result of 0 divides 0 by 0), is held to the nearest end of the scale.
int ColorStep(double fraction) {
  const double step = std::floor(fraction / 0.05);
  if (!(step > 0)) return 0;
  return static_cast<int>(std::min(step, 20.0));
}

// The nearest integer, halves to the even one.
int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

std::int32_t RGB(int red, int green, int blue) {
  auto component = [](int value) { return std::clamp(value, 0, 255); };
  return component(red) + 256 * component(green) + 65536 * component(blue);
}

std::int32_t GetEVColor(double fraction, std::string_view sign) {
  const double q = 1 - ColorStep(fraction) * 0.05;
  const int v = RoundToInt(335 * q + 120);
  const int hi = v > 255 ? 255 : v;
  const int lo = v > 255 ? v - 255 : 0;
  return sign == "+" ? RGB(lo, hi, lo) : RGB(hi, lo, lo);
}

std::int32_t GetEquityColor(double fraction) {
  const double q = std::min(ColorStep(fraction) * 0.05, 0.75);
  const int v = RoundToInt(q * 255);
  if (v > 128) {
    const int a = v - 128;
    return RGB(0, 128 - a, 255 - 2 * a);
  }
  const int c = 128 - v;
  return RGB(2 * c, c + 128, 255);
}

}  // namespace qm
