// Number text as the program reads and writes it: always a full stop as the decimal point,
// whatever the user's locale, except in the numeric test of typed amounts, which follows it.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// The number a text begins with. Blanks, tabs and line feeds are skipped wherever they stand;
// an optional sign, digits, at most one full stop and an optional exponent (E or e, optional
// sign, digits) make up the number. A text that does not begin with a number gives 0.
double ReadLeadingNumber(std::string_view text);

// The number at the start of a text after its leading blanks: the longest leading part that
// forms a number (the same form as above), so a blank inside it ends it and "0 .5" gives 0.
// A text that does not begin with a number gives 0.
double ReadNumberAfterBlanks(std::string_view text);

// The shortest text of a value with at most 15 significant digits: no trailing zeros, "0"
// before the point between -1 and 1, "-" before a negative value ("2.5", "0.819461", "-1").
// A value that would need more than 15 decimals or more than 15 integer digits is written in
// exponent form with its mantissa zeros dropped ("6.43820000000001E-02", "1E+20").
std::string FormatNumber(double value);

// value rounded to digits decimals (0 to 15); an exact tie goes to the even neighbour, judged
// on the exact binary value (12.25 gives 12.2, 12.75 gives 12.8).
double RoundHalfEven(double value, int digits);

// The separators and currency symbol of the user's number format.
struct NumberFormat {
  std::string decimalPoint = ".";
  std::string thousandsSeparator = ",";
  std::string currencySymbol = "$";
};

// The conventions of the current C locale; in the C or POSIX locale ".", "," and "$".
NumberFormat UserNumberFormat();

// Whether the whole text, blanks at either end allowed, is one number in the given format:
// an optional sign, digits with optional thousands separators between them, at most one
// decimal point, an optional exponent, and an optional currency symbol before or after the
// number. An empty text, or one of blanks only, is not numeric.
bool IsNumericText(std::string_view text, const NumberFormat& format = UserNumberFormat());

}  // namespace qm
