#include "analysis/amounts.h"

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(Amounts, GetAmountReadsTheLeadingNumberWithoutDollars) {
  struct Case {
    const char* text;
    double amount;
  };
  const std::vector<Case> cases = {
      {"$1,500", 1},  {"12abc", 12}, {"1 500", 1500},  {"", 0},          {"$250", 250},
      {"abc", 0},     {"100.01", 100.01}, {"25$", 25}, {"$ $-3.5", -3.5}, {"1e2", 100},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(GetAmount(row.text), row.amount);
  }
}

TEST(Amounts, NumericTestInTheCLocaleUsesDollarConventions) {
  ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  struct Case {
    const char* text;
    bool numeric;
  };
  const std::vector<Case> cases = {
      {"$250", true},  {" 100 ", true}, {"1,500", false}, {"-5", true},    {"100.01", true},
      {"", false},     {"   ", false},  {"abc", false},   {"12abc", false}, {"1 500", false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(IsNumeric(row.text), row.numeric);
  }
}

// A figure that passes the numeric test is read as the number it shows, in every locale; one
// that would read as another number is refused.
TEST(Amounts, AFigureThatPassesTheNumericTestIsReadAsTheNumberItShows) {
  struct Case {
    const char* name;
    const char* text;
    std::string_view currency;  // of the user's locale
    bool numeric;
    double amount;
  };
  const std::vector<Case> cases = {
      {"plain", "1500", "$", true, 1500},
      {"dollars", "$1500", "$", true, 1500},
      {"decimals", "1500.25", "$", true, 1500.25},
      {"exponent", "1.5e3", "$", true, 1500},
      {"thousands separator", "1,500", "$", false, 1},
      {"thousands separator with dollars", "$1,500", "$", false, 1},
      {"thousands and decimals", "1,500.25", "$", false, 1},
      {"decimal comma", "1,5", "\xE2\x82\xAC", false, 1},
      {"decimal point under a decimal-comma locale", "1.5", "\xE2\x82\xAC", true, 1.5},
      {"point as thousands separator", "1.500,25", "\xE2\x82\xAC", false, 1.5},
      {"euros after the number", "2.5 \xE2\x82\xAC", "\xE2\x82\xAC", true, 2.5},
      {"euros before the number", "\xE2\x82\xAC" "2.5", "\xE2\x82\xAC", false, 0},
      {"dollars under a euro locale", "$2.5", "\xE2\x82\xAC", true, 2.5},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IsNumeric(row.text, row.currency), row.numeric);
    EXPECT_EQ(GetAmount(row.text), row.amount);
  }
}

// A number beyond the range of a double is no amount: it reads as NaN, which no value test of
// the input checks fails, and it is not numeric, so the box gets its numeric message. A number
// too small for a double reads as 0.
TEST(Amounts, ANumberBeyondADoubleIsNoAmount) {
  struct Case {
    const char* name;
    std::string text;
    bool nan;
    double amount;  // when it is a number
  };
  const std::vector<Case> cases = {
      {"exponent", "1e999", true, 0},
      {"negative", "-1e999", true, 0},
      {"with dollars", "$1e400", true, 0},
      {"309 digits fit", "1" + std::string(308, '0'), false, 1e308},
      {"400 digits", std::string(400, '9'), true, 0},
      {"too large after letters", "abc1e999", false, 0},
      {"too small", "1e-999", false, 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const double amount = GetAmount(row.text);
    EXPECT_EQ(std::isnan(amount), row.nan);
    if (!row.nan) {
      EXPECT_EQ(amount, row.amount);
    }
    EXPECT_EQ(IsNumeric(row.text), !row.nan && row.amount != 0);
  }
}

}  // namespace
}  // namespace qm
