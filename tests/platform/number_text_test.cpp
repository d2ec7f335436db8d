#include "platform/number_text.h"

#include <cmath>
#include <limits>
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
    EXPECT_EQ(ReadLeadingNumber(row.text), row.value);
  }
}

TEST(FormatNumber, WritesTheShortestTextWithFifteenDigits) {
  struct Case {
    double value;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, "0"},
      {1, "1"},
      {-1, "-1"},
      {2.5, "2.5"},
      {0.819461, "0.819461"},
      {-0.25, "-0.25"},
      {1230, "1230"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {1 - 0.935618, "6.43820000000001E-02"},
      {1 - 0.931719, "0.068281"},
      {0.068281, "0.068281"},
      {0.0643820000000001, "6.43820000000001E-02"},
      {1 - 0.946266, "5.37339999999999E-02"},
      {0.00001, "0.00001"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {1e20, "1E+20"},
      {-1.5e-20, "-1.5E-20"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FormatNumber(row.value), row.text);
  }
}

TEST(FormatNumber, ReadsBackAsTheSameValueWhenFifteenDigitsHoldIt) {
  for (double value : {0.5, 0.878595, 22.0, -110.0, 0.0537339999999999, 1e-7, 99999.125})
    EXPECT_EQ(ReadLeadingNumber(FormatNumber(value)), value) << value;
}

TEST(RoundHalfEven, TakesExactTiesToTheEvenNeighbour) {
  struct Case {
    double value;
    int digits;
    double rounded;
  };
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

TEST(IsNumericText, FollowsTheGivenNumberFormat) {
  const NumberFormat us;  // ".", ",", "$"
  const NumberFormat german{",", ".", "\xE2\x82\xAC"};
  struct Case {
    const char* text;
    const NumberFormat& format;
    bool numeric;
  };
  const std::vector<Case> cases = {
      {"100", us, true},        {"  100  ", us, true},   {"-5", us, true},
      {"+5", us, true},         {"100.01", us, true},    {".5", us, true},
      {"1,500", us, true},      {"$250", us, true},      {"250$", us, true},
      {"-$250", us, true},      {"$-250", us, true},     {"1e3", us, true},
      {"", us, false},          {"   ", us, false},      {"abc", us, false},
      {"12abc", us, false},     {"1 500", us, false},    {"1.2.3", us, false},
      {"$", us, false},         {"1,", us, false},       {",5", us, false},
      {"1e", us, false},        {"1,5", german, true},   {"1.500,25", german, true},
      {"\xE2\x82\xAC" "5", german, true},                {"1.5.0", german, true},
      {"$5", german, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(IsNumericText(row.text, row.format), row.numeric);
  }
}

TEST(UserNumberFormat, UsesDollarConventionsInTheCLocale) {
  const NumberFormat format = UserNumberFormat();  // tests run in the C locale
  EXPECT_EQ(format.decimalPoint, ".");
  EXPECT_EQ(format.thousandsSeparator, ",");
  EXPECT_EQ(format.currencySymbol, "$");
  EXPECT_TRUE(IsNumericText("$250"));
}

}  // namespace
}  // namespace qm
