/*
 * Exercises the tab-separated results table. AddResultValue builds a class's line field by field
 * and adds to values already there, FormatResultLine writes a whole line at once, and
 * GetResultValue reads one field back. GetBestHand and GetWorstHand scan a field for the highest
 * and lowest value. A finished line is the class, three values and a trailing tab before CRLF. The
 * tests trace a line through its partial forms, the exact matching of class and field, and how the
 * best and worst search treats ties and very large values.
 */
#include "analysis/results_table.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qm {
namespace {

// A table with one value per class in the given field.
std::string TableOf(const std::vector<std::pair<std::string, double>>& values, int field = 1) {
  // Folds AddResultValue over the pairs, so each new class is added as its own line after the
  // earlier ones.
  std::string table;
  for (const auto& [hand, value] : values) table = AddResultValue(table, hand, field, value, 3);
  return table;
}

TEST(ResultsTable, LinesPassThroughTheirIntermediateForms) {
  std::string table = AddResultValue("", "AA", 1, 2.5, 3);
  // Each stage's exact text is pinned, so a later AddResultValue must recognise and extend the
  // partial line it wrote before.
  EXPECT_EQ(table, "AA\t2.5\t\t\r\n");
  table = AddResultValue(table, "AA", 2, 0.85, 3);
  EXPECT_EQ(table, "AA\t2.5\t0.85\t\t\r\n");
  table = AddResultValue(table, "AA", 3, 1, 3);
  EXPECT_EQ(table, "AA\t2.5\t0.85\t1\t\r\n");
  EXPECT_EQ(FormatResultLine("AA", 2.5, 0.85, 1), table);

  // Adding again accumulates; another class goes to the end and leaves the first line alone.
  table = AddResultValue(table, "AA", 2, 0.1, 3);
  // Adding 0.1 to field 2 of AA sums to 0.85 + 0.1 = 0.95 and leaves fields 1 and 3 unchanged.
  EXPECT_EQ(table, "AA\t2.5\t0.95\t1\t\r\n");
  table = AddResultValue(table, "AKs", 1, -1, 3);
  EXPECT_EQ(table, "AA\t2.5\t0.95\t1\t\r\nAKs\t-1\t\t\r\n");
  EXPECT_EQ(FormatResultLine("72o", -0.5, -1, 1), "72o\t-0.5\t-1\t1\t\r\n");
}

TEST(ResultsTable, ValuesReadBackByClassAndField) {
  const std::string table = FormatResultLine("AA", 72.91915, 0.819461, 1) +
                            FormatResultLine("AKs", 30, -1, 1) +
                            FormatResultLine("AKo", 1e-20, 6.43820000000001e-02, 0.75);
  struct Case {
    const char* hand;
    int field;
    double value;
  };
  // An unknown class, a class in another case ("aa"), and fields 4 and 0 all read as 0, as does
  // any lookup in an empty table.
  const std::vector<Case> cases = {
      {"AA", 1, 72.91915}, {"AA", 2, 0.819461},  {"AA", 3, 1},
      {"AKs", 2, -1},      {"AKo", 1, 1e-20},    {"AKo", 2, 0.0643820000000001},
      {"AKo", 3, 0.75},    {"KK", 1, 0},         {"aa", 1, 0},
      {"AA", 4, 0},        {"AA", 0, 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.hand << " field " << row.field);
    EXPECT_EQ(GetResultValue(table, row.hand, row.field), row.value);
  }
  EXPECT_EQ(GetResultValue("", "AA", 1), 0);
}

TEST(ResultsTable, BestAndWorstTakeTheEarlierLineOnATie) {
  struct Case {
    const char* name;
    std::string table;
    std::string best;
    std::string worst;
  };
  // Values of -10000 or less never count as best and 10000 or more never as worst, so such tables
  // return "" on that side. On ties the earlier line wins: AA over KK, QQ over JJ.
  const std::vector<Case> cases = {
      {"two classes", TableOf({{"AA", 0.4}, {"AKs", 0.2}}), "AA", "AKs"},
      {"best in the middle", TableOf({{"AA", 0.6}, {"AKs", 0.7}, {"AQs", 0.65}}), "AKs", "AA"},
      {"ties", TableOf({{"AA", 5}, {"KK", 5}, {"QQ", -2}, {"JJ", -2}}), "AA", "QQ"},
      {"empty table", "", "", ""},
      {"beyond the bounds", TableOf({{"AA", -10000}, {"KK", -20000}}), "", "KK"},
      {"beyond the upper bound", TableOf({{"AA", 10000}, {"KK", 12000}}), "KK", ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetBestHand(row.table, 1), row.best);
    EXPECT_EQ(GetWorstHand(row.table, 1), row.worst);
  }
  // The "" that an empty table returns as best passes straight back into GetResultValue and reads
  // as 0.
  EXPECT_EQ(GetResultValue("", GetBestHand("", 1), 1), 0);
}

}  // namespace
}  // namespace qm
