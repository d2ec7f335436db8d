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
      {"$250", true},  {" 100 ", true}, {"1,500", true}, {"-5", true},   {"100.01", true},
      {"", false},     {"   ", false},  {"abc", false},  {"12abc", false}, {"1 500", false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(IsNumeric(row.text), row.numeric);
  }
}

}  // namespace
}  // namespace qm
