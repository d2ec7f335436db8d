// Number text as the program reads and writes it: always a full stop as the decimal point,
// whatever the user's locale; the numeric test of typed amounts takes the locale's currency symbol.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The number a text begins with. Blanks, tabs and line feeds are skipped wherever they stand;
// an optional sign, digits, at most one full stop and an optional exponent (E or e, optional
// sign, digits) make up the number. A text that does not begin with a number gives 0, and so
// does a number too small for a double; one too large for a double gives tooLarge with the
// number's sign (0 unless the caller must tell it from a true 0).
double ReadLeadingNumber(std::string_view text, double tooLarge = 0);

// The number at the start of a text after its leading blanks: the longest leading part that
// forms a number (the same form as above), so a blank inside it ends it and "0 .5" gives 0.
// A text that does not begin with a number gives 0; a number beyond a double as above.
double ReadNumberAfterBlanks(std::string_view text, double tooLarge = 0);

// The shortest decimal text of a value with at most 15 significant digits: no trailing zeros,
// "0" before the point between -1 and 1, "-" before a negative value ("2.5", "0.819461", "-1",
// "0.0643820000000001"). Only a value whose size is below 1E-15 or from 1E+15 up is written in
// exponent form, as FormatExponent writes it ("1E+20", "-1.5E-20").
std::string FormatNumber(double value);

// FormatNumber's text of a value when that text reads back as a finite number; none for a value
// that is no finite number, nor for one so near the largest double that its 15 digits round
// beyond it (1.79769313486232E+308 reads as infinity).
std::optional<std::string> FormatFiniteNumber(double value);

// The exponent form of a value with at most 15 significant digits, its mantissa zeros dropped
// and at least two exponent digits ("6.43820000000001E-02", "2.5E+00", "1E+300"); 0 is "0".
std::string FormatExponent(double value);

// value rounded to digits decimals (0 to 15); an exact tie goes to the even neighbour, judged
// on the exact binary value (12.25 gives 12.2, 12.75 gives 12.8).
double RoundHalfEven(double value, int digits);

// The currency symbol of the user's locale; "$" in the C or POSIX locale.
std::string UserCurrencySymbol();

// Whether the whole text, blanks at either end allowed, is one number as ReadLeadingNumber reads
// it, within the range of a double: an optional sign, digits, at most one full stop and an
// optional exponent, with "$" before or after the sign or after the number, or the given currency
// symbol after the number. Thousands separators and a decimal comma make a text not numeric, as
// they would make it read as another number. An empty text, or one of blanks only, is not numeric.
bool IsNumericText(std::string_view text, std::string_view currencySymbol = UserCurrencySymbol());

}  // namespace qm
