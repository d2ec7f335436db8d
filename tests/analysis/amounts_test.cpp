#include "analysis/amounts.h"

#include <clocale>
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
      {"too large for a double", "1e400", "$", false, 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IsNumeric(row.text, row.currency), row.numeric);
    EXPECT_EQ(GetAmount(row.text), row.amount);
  }
}

}  // namespace
}  // namespace qm
