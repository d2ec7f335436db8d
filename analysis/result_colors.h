// The colours of the results grid: a fraction from 0 to 1 of the run's best (or worst) result,
// cut into steps of 0.05, becomes a green or red shade for EV and a white-to-blue one for
// equity. Colours are 24-bit values stored as &HBBGGRR (red + 256 green + 65536 blue).
#pragma once

#include <cstdint>
#include <string_view>

namespace qm {

// Red, green and blue as one colour value; a component above 255 counts as 255.
std::int32_t RGB(int red, int green, int blue);

// The EV scale: sign "+" gives greens (pale at 0, dark at 1), any other sign reds.
std::int32_t GetEVColor(double fraction, std::string_view sign);

// The equity scale: white at 0 through blue, the same dark blue from 0.75 up.
std::int32_t GetEquityColor(double fraction);

}  // namespace qm
