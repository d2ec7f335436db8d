/*
 * Checks the loaded table of class-against-class equities. Each of the 169 rows is text of
 * blank-separated values, so the tests split it themselves and compare the pieces with what
 * GetHandEquity returns. They pin the lengths of the rows and of their two parts, and the written
 * form of each value by its place above, on or below the diagonal. Mirrored pairs must sum to
 * exactly 1. They also check known values, the fallback of unknown names to AA, and that reloading
 * changes nothing.
 */
#include "analysis/equity_table.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/number_text.h"

namespace qm {
namespace {

// A row split at every blank, as a lookup that reads the text directly would split it.
std::vector<std::string> SplitAtBlanks(std::string_view row) {
  std::vector<std::string> pieces;
  size_t start = 0;
  // Every blank ends a piece, so two blanks in a row give an empty piece and a trailing blank an
  // empty last piece: "0.5 0.8 " splits into "0.5", "0.8" and "".
  for (size_t blank = row.find(' '); blank != std::string_view::npos;
       blank = row.find(' ', start)) {
    pieces.emplace_back(row.substr(start, blank - start));
    start = blank + 1;
  }
  pieces.emplace_back(row.substr(start));
  return pieces;
}

std::string ValueText(int a, int b) {
  return SplitAtBlanks(EquityRows[a])[b];
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "0." and 1 to maxDecimals decimals, the last not 0.
bool IsPlainText(std::string_view text, size_t maxDecimals) {
  // "0.5" passes with one decimal; "0.50" fails on its trailing zero, and "0." fails on length.
  if (!text.starts_with("0.") || text.size() < 3 || text.size() > 2 + maxDecimals) return false;
  return AllDigits(text.substr(2)) && text.back() != '0';
}

// A digit 1 to 9, then at most 14 decimals without trailing zeros, then "E-02".
bool IsExponentText(std::string_view text) {
  // "6.43820000000001E-02" passes: leading digit 6, then 14 decimals ending in 1. "6E-02" passes
  // too, while "6.E-02" fails on empty decimals.
  if (!text.ends_with("E-02")) return false;
  text.remove_suffix(4);
  if (text.empty() || text[0] < '1' || text[0] > '9') return false;
  if (text.size() == 1) return true;
  const std::string_view decimals = text.substr(2);
  return text[1] == '.' && !decimals.empty() && decimals.size() <= 14 && AllDigits(decimals) &&
         decimals.back() != '0';
}

// A lookup before the table is loaded can only be seen in a process of its own, as CTest runs
// each test; run together with the others, the table is already loaded.
TEST(EquityTableBeforeLoad, LookupsGiveZero) {
  // Skipped when an earlier test in the same process already loaded the table.
  if (!EquityRows[0].empty()) GTEST_SKIP() << "the table was loaded by an earlier test";
  EXPECT_EQ(GetHandEquity("AA", "KK"), 0.0);
  EXPECT_EQ(GetHandEquity(168, 0), 0.0);
}

class EquityTable : public testing::Test {
 protected:
  // Loaded once for the suite; the tests only read it.
  static void SetUpTestSuite() { LoadEquityTable(); }
};

TEST_F(EquityTable, EveryRowSplitsIntoItsValuesAndAnEmptyLastPiece) {
  size_t totalLength = 0;
  for (int a = 0; a < kNumHands; ++a) {
    SCOPED_TRACE(GetHandName(a));
    const std::string& row = EquityRows[a];
    const std::vector<std::string> pieces = SplitAtBlanks(row);
    // 169 values plus the empty piece after the row's trailing blank.
    ASSERT_EQ(pieces.size(), 170u);
    EXPECT_EQ(pieces.back(), "");
    for (int b = 0; b < kNumHands; ++b) EXPECT_FALSE(pieces[b].empty()) << "column " << b;
    EXPECT_GE(row.size(), 1481u);
    EXPECT_LE(row.size(), 1516u);
    // Each part ends in a blank, so part 0 holds 86 values and part 1 holds 83, which together
    // make the row's 169.
    EXPECT_EQ(SplitAtBlanks(kEquityRowParts[a][0]).size(), 87u);
    EXPECT_EQ(SplitAtBlanks(kEquityRowParts[a][1]).size(), 84u);
    totalLength += row.size();
  }
  EXPECT_EQ(totalLength, 253243u);
}

TEST_F(EquityTable, ValuesAreWrittenAsTheirRuleSays) {
  int exponentForms = 0;
  for (int a = 0; a < kNumHands; ++a) {
    for (int b = 0; b < kNumHands; ++b) {
      const std::string text = ValueText(a, b);
      SCOPED_TRACE(GetHandName(a) + " against " + GetHandName(b) + ": " + text);
      // The diagonal is "0.5". Above it, values have at most 6 decimals and are at least 0.1.
      // Below it, values have up to 15 decimals or take the exponent form; exactly 7 take the
      // exponent form, the ones listed in TellingValuesAndExponentFormsStandAtTheirPlaces.
      if (a == b) {
        EXPECT_EQ(text, "0.5");
      } else if (a < b) {
        EXPECT_TRUE(IsPlainText(text, 6));
        EXPECT_GE(GetHandEquity(a, b), 0.1);
      } else if (IsExponentText(text)) {
        ++exponentForms;
      } else {
        EXPECT_TRUE(IsPlainText(text, 15));
      }
    }
  }
  EXPECT_EQ(exponentForms, 7);
}

TEST_F(EquityTable, MirroredValuesAddUpToOneAndTheDiagonalIsHalf) {
  double smallest = 1;
  double largest = 0;
  for (int a = 0; a < kNumHands; ++a) {
    EXPECT_EQ(GetHandEquity(a, a), 0.5) << GetHandName(a);
    for (int b = a + 1; b < kNumHands; ++b) {
      // The sum must be exactly 1.0 in doubles, even for 0.0537339999999999 and 0.946266.
      EXPECT_EQ(GetHandEquity(a, b) + GetHandEquity(b, a), 1.0)
          << GetHandName(a) << " and " << GetHandName(b);
      smallest = std::min({smallest, GetHandEquity(a, b), GetHandEquity(b, a)});
      largest = std::max({largest, GetHandEquity(a, b), GetHandEquity(b, a)});
    }
  }
  EXPECT_EQ(smallest, 0.0537339999999999);
  EXPECT_EQ(smallest, GetHandEquity("K2o", "KK"));
  EXPECT_EQ(largest, 0.946266);
  EXPECT_EQ(largest, GetHandEquity("KK", "K2o"));
}

TEST_F(EquityTable, TellingValuesAndExponentFormsStandAtTheirPlaces) {
  struct Case {
    const char* row;
    const char* col;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"A6o", "AA", "6.43820000000001E-02"},
      {"K2o", "KK", "5.37339999999999E-02"},
      {"Q8o", "QQ", "7.92119999999999E-02"},
      {"Q5o", "QQ", "6.95789999999999E-02"},
      {"J4o", "JJ", "6.82739999999999E-02"},
      {"T6o", "TT", "8.57599999999999E-02"},
      {"T2o", "TT", "6.29690000000001E-02"},
      {"AA", "KK", "0.819461"},
      {"KK", "AA", "0.180539"},
      {"AA", "AKs", "0.878595"},
      {"AA", "AKo", "0.931719"},
      {"AKs", "AKo", "0.524921"},
      {"AKo", "AKs", "0.475079"},
      {"AA", "22", "0.822167"},
      {"22", "AA", "0.177833"},
      {"AKs", "22", "0.498933"},
      {"22", "AKs", "0.501067"},
      {"QQ", "AKs", "0.539515"},
      {"QQ", "JTs", "0.816699"},
      {"KK", "ATo", "0.71"},
      {"AA", "A6o", "0.935618"},
      {"AA", "AA", "0.5"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.row) + " against " + row.col);
    EXPECT_EQ(ValueText(GetHandIndex(row.row), GetHandIndex(row.col)), row.text);
    // Each lookup must match ReadLeadingNumber of its text, the E-02 form included.
    EXPECT_EQ(GetHandEquity(row.row, row.col), ReadLeadingNumber(row.text));
  }
  // The exponent form reads as a small number.
  EXPECT_EQ(GetHandEquity("A6o", "AA"), 0.0643820000000001);
}

TEST_F(EquityTable, RowOfAaBeginsWithItsSuitedAndOffsuitAces) {
  const std::string start =
      "0.5 0.878595 0.874609 0.870623 0.866637 0.884323 0.880337 0.880344 0.882321 "
      "0.866931 0.870931 0.874931 0.87893 0.931719 0.819461 ";
  // Column 1 is AKs, column 13 AKo and column 14 KK, matching the values in the cases above.
  EXPECT_EQ(EquityRows[0].substr(0, start.size()), start);
}

TEST_F(EquityTable, LookupsReturnTheNumberTheirTextReads) {
  for (int a = 0; a < kNumHands; ++a) {
    const std::vector<std::string> pieces = SplitAtBlanks(EquityRows[a]);
    for (int b = 0; b < kNumHands; ++b) {
      SCOPED_TRACE(GetHandName(a) + " against " + GetHandName(b));
      EXPECT_EQ(GetHandEquity(a, b), ReadLeadingNumber(pieces[b]));
      EXPECT_EQ(GetHandEquity(GetHandName(a), GetHandName(b)), GetHandEquity(a, b));
    }
  }
}

TEST_F(EquityTable, NamesOutsideTheClassesAreLookedUpAsAa) {
  struct Case {
    const char* row;
    const char* col;
    const char* sameAsRow;
    const char* sameAsCol;
  };
  // Names must match exactly and are case-sensitive: "kk", "KAs", "A K", "t9o" and the empty name
  // fall back to AA on either side.
  const std::vector<Case> cases = {
      {"", "KK", "AA", "KK"},    {"kk", "AA", "AA", "AA"},  {"KK", "", "KK", "AA"},
      {"KAs", "QQ", "AA", "QQ"}, {"A K", "22", "AA", "22"}, {"T9o", "t9o", "T9o", "AA"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string("\"") + row.row + "\" against \"" + row.col + "\"");
    EXPECT_EQ(GetHandEquity(row.row, row.col), GetHandEquity(row.sameAsRow, row.sameAsCol));
  }
  EXPECT_EQ(GetHandEquity("", "KK"), 0.819461);
}

TEST_F(EquityTable, LoadingAgainGivesTheSameTable) {
  // Copied before the reload, so the two tables can be compared.
  const std::array<std::string, kNumHands> rows = EquityRows;
  const double aaAgainstKk = GetHandEquity("AA", "KK");
  LoadEquityTable();
  EXPECT_EQ(EquityRows, rows);
  EXPECT_EQ(GetHandEquity("AA", "KK"), aaAgainstKk);
}

}  // namespace
}  // namespace qm
