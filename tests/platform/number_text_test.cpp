/*
 * Checks how the program turns text into numbers and numbers back into text. ReadLeadingNumber
 * reads the number at the start of a text, skipping blanks, and gives 0 when there is none or the
 * number is too small for a double; for a number too large it gives 0 or the value the caller
 * passes. FormatNumber, FormatExponent and FormatFiniteNumber write at most 15 significant digits.
 * One test chains FormatNumber into ReadLeadingNumber to check that a value comes back unchanged.
 * RoundHalfEven and IsNumericText are checked against tables of cases.
 */
#include "platform/number_text.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(ReadLeadingNumber, ReadsTheNumberATextBeginsWith) {
  struct Case {
    const char* text;
    double value;
  };
  // Blanks after a sign and between digits are passed over, so "- 4" reads -4 and "1 500" reads
  // 1500. A comma or a second point ends the number, so "1,500" reads 1 and "1.2.3" reads 1.2. An
  // exponent letter with no digits after it is dropped, and the mantissa stands: "3E" and "3E+"
  // read 3.
  const std::vector<Case> cases = {
      {"", 0},         {"abc", 0},        {"12abc", 12},         {"1,500", 1},
      {"1 500", 1500}, {" \t\n42", 42},   {"-3.5", -3.5},        {"+7", 7},
      {".5", 0.5},     {"5.", 5},         {"1.2.3", 1.2},        {"2E3", 2000},
      {"2e-2x", 0.02}, {"3E", 3},         {"3E+", 3},            {"- 4", -4},
      {"-", 0},        {".", 0},          {"0.819461", 0.819461},
      {"6.43820000000001E-02", 0.0643820000000001},
      {"1e999", 0},    {"1e-999", 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.text);
    // The doubles are compared exactly, so "0.819461" must read as the very double the literal
    // gives.
    EXPECT_EQ(ReadLeadingNumber(row.text), row.value);
  }
}

// A number beyond a double reads as 0 when it is too small, and as what the caller asks for
// when it is too large, so that a caller can tell it from a true 0.
TEST(ReadLeadingNumber, TellsANumberTooLargeForADoubleFromZero) {
  const double inf = std::numeric_limits<double>::infinity();
  // A 1 and 308 zeros is exactly 1e308, which fits in a double.
  const std::string digits309 = "1" + std::string(308, '0');
  // Four hundred nines is close to 1e400, beyond any double; with "e-300" after it, it comes back
  // to 1e100.
  const std::string digits400 = "9" + std::string(399, '9');
  struct Case {
    const char* name;
    std::string text;
    double value;  // with infinity for too large
  };
  // Each row passes infinity as the value for too large. The exponent rows with twenty digits
  // check that a huge exponent still counts as too large or too small, and does not wrap round to
  // some other value.
  const std::vector<Case> cases = {
      {"exponent beyond", "1e999", inf},
      {"negative", "-1e999", -inf},
      {"after blanks and sign", " - 2E+400abc", -inf},
      {"309 digits fit", digits309, 1e308},
      {"400 digits", digits400, inf},
      {"400 digits with a point after them", digits400 + ".5", inf},
      {"the largest double", "1.7976931348623157e308", 1.7976931348623157e308},
      {"just beyond the largest double", "1.7976931348623159e308", inf},
      {"digits brought back into range", digits400 + "e-300", 1e100},
      {"an exponent beyond a billion", "1e99999999999999999999", inf},
      {"too small", "1e-999", 0},
      {"too small in digits", "0." + std::string(400, '0') + "1", 0},
      {"too small after many digits", digits400 + "e-999", 0},
      {"an exponent below minus a billion", "5e-99999999999999999999", 0},
      {"zeros are 0 whatever the exponent", "0.000e999", 0},
      {"the smallest double", "4.9e-324", 4.9e-324},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ReadLeadingNumber(row.text, inf), row.value);
    // Without a value for too large, a number too large reads as 0.
    EXPECT_EQ(ReadLeadingNumber(row.text), std::isinf(row.value) ? 0 : row.value);
  }
  // The value for too large is handed back as given, even when it is NaN.
  EXPECT_TRUE(std::isnan(ReadLeadingNumber("1e400", std::nan(""))));
  EXPECT_EQ(ReadNumberAfterBlanks("  -1e400", inf), -inf);
  EXPECT_EQ(ReadNumberAfterBlanks("  -1e400"), 0);
}

TEST(FormatNumber, WritesTheShortestDecimalTextWithFifteenDigits) {
  struct Case {
    const char* name;
    double value;
    const char* text;
  };
  // Whether a value is written in decimal or in E form depends on the value before rounding.
  // 999999999999999.9 is below 1E+15, so it stays decimal even though its 15 digits round up to
  // 1000000000000000. The double just below 1e-15 is in E form even though it rounds to 1E-15. The
  // sum 0.1 + 0.2 is 0.30000000000000004; cut to 15 digits this is 0.300000000000000, and the
  // trailing zeros are dropped, which leaves "0.3".
  const std::vector<Case> cases = {
      {"zero", 0, "0"},
      {"one", 1, "1"},
      {"minus one", -1, "-1"},
      {"a half and two", 2.5, "2.5"},
      {"six decimals", 0.819461, "0.819461"},
      {"negative below one", -0.25, "-0.25"},
      {"trailing zeros of an integer stay", 1230, "1230"},
      {"rounded to 15 digits", 0.1 + 0.2, "0.3"},
      {"a third", 1.0 / 3, "0.333333333333333"},
      {"no exponent below 0.1", 1 - 0.935618, "0.0643820000000001"},
      {"the same from its own text", 0.0643820000000001, "0.0643820000000001"},
      {"the smallest equity", 1 - 0.946266, "0.0537339999999999"},
      {"one equity with few digits", 1 - 0.931719, "0.068281"},
      {"a hundred-thousandth", 0.00001, "0.00001"},
      {"many decimals far below one", 1.23456789012345e-10, "0.000000000123456789012345"},
      {"the smallest size written in decimal", 1e-15, "0.000000000000001"},
      {"a negative one near it", -1.5e-15, "-0.0000000000000015"},
      {"fifteen integer digits", 123456789012345, "123456789012345"},
      {"the largest whole number below 1E+15", 999999999999999, "999999999999999"},
      {"a negative whole number of fifteen digits", -100000000000000, "-100000000000000"},
      {"a whole number with zeros at its end", 4.2e13, "42000000000000"},
      {"a fraction rounded to 15 digits", 12345678901234.56, "12345678901234.6"},
      {"just below 1E+15, rounding up to it", 999999999999999.9, "1000000000000000"},
      {"an EV of a large pot", 20224.42285714, "20224.42285714"},
      // Beyond the decimal range the exponent form stays.
      {"1E+15 and above", 1e15, "1E+15"},
      {"far above", 1e20, "1E+20"},
      {"far below", -1.5e-20, "-1.5E-20"},
      {"just below 1E-15", std::nextafter(1e-15, 0.0), "1E-15"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FormatNumber(row.value), row.text);
  }
}

// Near the largest double, 15 digits can round up beyond it: such a text reads as infinity and
// would be taken for no number at all.
TEST(FormatFiniteNumber, WritesOnlyTextsThatReadBackAsFiniteNumbers) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  // The last double whose 15 digits round down, and the one after it.
  constexpr double kLastReadBack = 1.797693134862315e308;
  const double firstBeyond = std::nextafter(kLastReadBack, HUGE_VAL);
  struct Case {
    const char* name;
    double value;
    std::optional<std::string> text;
  };
  const std::vector<Case> cases = {
      {"an ordinary value", 2.5, "2.5"},
      {"zero", 0, "0"},
      {"the last double whose text reads back", kLastReadBack, "1.79769313486231E+308"},
      {"its negative", -kLastReadBack, "-1.79769313486231E+308"},
      {"the first double whose text rounds beyond", firstBeyond, std::nullopt},
      {"the largest double", kLargest, std::nullopt},
      {"the largest double negative", -kLargest, std::nullopt},
      {"infinity", HUGE_VAL, std::nullopt},
      {"minus infinity", -HUGE_VAL, std::nullopt},
      {"no number", std::nan(""), std::nullopt},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // From firstBeyond up through the largest double, and for infinities and NaN, there is no text
    // to give.
    EXPECT_EQ(FormatFiniteNumber(row.value), row.text);
    if (row.text) {
      // Reading back with HUGE_VAL as the value for too large would turn any text that overflowed
      // into infinity, so a finite result shows the text fits.
      EXPECT_TRUE(std::isfinite(ReadLeadingNumber(*row.text, HUGE_VAL)));
    }
  }
}

TEST(FormatExponent, WritesFifteenDigitsWithATwoDigitExponent) {
  struct Case {
    double value;
    const char* text;
  };
  // The mantissa keeps at most 15 digits and drops trailing zeros. The exponent always has a sign
  // and at least two digits; 1e300 gets three.
  const std::vector<Case> cases = {
      {1 - 0.935618, "6.43820000000001E-02"},
      {1 - 0.946266, "5.37339999999999E-02"},
      {0.068281, "6.8281E-02"},
      {2.5, "2.5E+00"},
      {-1.5e-20, "-1.5E-20"},
      {1e300, "1E+300"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FormatExponent(row.value), row.text);
  }
}

TEST(FormatNumber, ReadsBackAsTheSameValueWhenFifteenDigitsHoldIt) {
  // Only values that 15 significant digits fully hold are listed; a value that needs 17 digits
  // would not read back equal.
  for (double value : {0.5, 0.878595, 22.0, -110.0, 0.0537339999999999, 1e-7, 99999.125,
                       1e-15, 1.23456789012345e-10, 123456789012345.0})
    EXPECT_EQ(ReadLeadingNumber(FormatNumber(value)), value) << value;
}

TEST(RoundHalfEven, TakesExactTiesToTheEvenNeighbour) {
  struct Case {
    double value;
    int digits;
    double rounded;
  };
  // A tie exists only when the stored double is exactly halfway. 12.25 is exact and goes to the
  // even 12.2, while 12.75 goes to 12.8. -0.5 is rounded to -0, but EXPECT_EQ counts -0 and 0 as
  // equal, so the sign of the zero is not checked.
  const std::vector<Case> cases = {
      {12.25, 1, 12.2},   {12.75, 1, 12.8},  {0.5, 0, 0},      {1.5, 0, 2},
      {2.5, 0, 2},        {-2.5, 0, -2},     {-0.5, 0, -0},    {100.0 / 3, 2, 33.33},
      {50, 1, 50},        {45.248868778, 1, 45.2},
      // 0.125 is exact; the double just above it is no tie and rounds up.
      {0.125, 2, 0.12},   {std::nextafter(0.125, 1.0), 2, 0.13},
      // 2.675 is stored a little below the tie.
      {2.675, 2, 2.67},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.value << " to " << row.digits);
    EXPECT_EQ(RoundHalfEven(row.value, row.digits), row.rounded);
  }
}

TEST(IsNumericText, AcceptsOneNumberAsTheProgramReadsItWithACurrencySymbol) {
  const std::string_view dollar = "$";
  const std::string_view euro = "\xE2\x82\xAC";
  struct Case {
    const char* text;
    std::string_view currency;
    bool numeric;
  };
  // The whole text, after trimming blanks, must be one number. "1 500" is rejected even though
  // ReadLeadingNumber reads it as 1500. A number outside the range of a double is rejected because
  // it reads as 0.
  const std::vector<Case> cases = {
      {"100", dollar, true},     {"  100  ", dollar, true}, {"-5", dollar, true},
      {"+5", dollar, true},      {"100.01", dollar, true},  {".5", dollar, true},
      {"5.", dollar, true},      {"$250", dollar, true},    {"250$", dollar, true},
      {"-$250", dollar, true},   {"$-250", dollar, true},   {"1e3", dollar, true},
      {"- 5", dollar, true},     {"", dollar, false},       {"   ", dollar, false},
      {"abc", dollar, false},    {"12abc", dollar, false},  {"1 500", dollar, false},
      {"1.2.3", dollar, false},  {"$", dollar, false},      {"1,", dollar, false},
      {",5", dollar, false},     {"1e", dollar, false},
      // Thousands separators and a decimal comma are no part of the program's numbers.
      {"1,500", dollar, false},  {"1,500.25", dollar, false}, {"1,5", euro, false},
      {"1.500,25", euro, false}, {"1.5.0", euro, false},    {"2.5", euro, true},
      // Another symbol than "$" only after the number, where reading the number stops.
      {"5 \xE2\x82\xAC", euro, true},                      {"\xE2\x82\xAC" "5", euro, false},
      {"$5", euro, true},        {"5$", euro, true},
      // A number beyond the range of a double reads as 0.
      {"1e400", dollar, false},  {"1e-400", dollar, false}, {"1e308", dollar, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(IsNumericText(row.text, row.currency), row.numeric);
  }
}

TEST(UserCurrencySymbol, IsTheDollarInTheCLocale) {
  // The one-argument IsNumericText on the next line accepts "$250" in this locale.
  EXPECT_EQ(UserCurrencySymbol(), "$");  // tests run in the C locale
  EXPECT_TRUE(IsNumericText("$250"));
}

}  // namespace
}  // namespace qm
