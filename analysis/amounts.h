// The amounts typed into the amount boxes: the money value a box holds, and whether its whole
// text is one number that reads as the figure it shows.
#pragma once

#include <string_view>

#include "platform/number_text.h"

namespace qm {

// The amount of a box's text: every "$" removed, then the number the text begins with
// (blanks skipped, full stop as the decimal point); 0 when it begins with none. A number too
// large for a double is no amount: it reads as NaN, which fails no value test of the input
// checks, so that the numeric test refuses the box with its own message.
double GetAmount(std::string_view text);

// Whether the whole text, blanks at either end allowed, is one number as GetAmount reads it,
// with "$" or the currency symbol of the user's locale: a text that passes is read as the number
// it shows. Thousands separators and a decimal comma are refused, as GetAmount would read
// another number ("1,500" as 1). Empty or blank is not numeric.
bool IsNumeric(std::string_view text, std::string_view currencySymbol = UserCurrencySymbol());

}  // namespace qm
