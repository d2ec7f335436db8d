// The amounts typed into the amount boxes: the money value a box holds, and whether its whole
// text is one number in the user's number format.
#pragma once

#include <string_view>

namespace qm {

// The amount of a box's text: every "$" removed, then the number the text begins with
// (blanks skipped, full stop as the decimal point); 0 when it begins with none.
double GetAmount(std::string_view text);

// Whether the whole text, blanks at either end allowed, is one number in the user's number
// format, thousands separators and currency symbol accepted. Empty or blank is not numeric.
bool IsNumeric(std::string_view text);

}  // namespace qm
