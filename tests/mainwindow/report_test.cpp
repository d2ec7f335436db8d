// The Details report: PadNumber and AddRtfLine, the "Plain Text" report of each mode and the
// "2+2" report line by line and font by font, "Add Specific Hand:", and the report written
// into a real rich text box.
#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextLayout>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/results_table.h"
#include "hands/hand_class.h"
#include "hands/range_text.h"
#include "mainwindow/report.h"
#include "mainwindow/rich_text_sink.h"
#include "platform/qt/form.h"

namespace qm {
namespace {

// Records what the report does to its box. Every insertion is kept with the font it went in,
// as "T|" (Arial 14, black), "B|" (Courier New 10, black), "O|" (the box's own font) or the
// font spelled out, followed by the text.
class RecordingSink : public ReportSink {
 public:
  // Clearing drops the earlier writes and resets the current font to the same Verdana 9.75 in
  // colour 0 that the fields start with, so text written next is tagged "O".
  void Clear() override {
    calls.push_back("clear");
    writes.clear();
    name_ = "Verdana";
    size_ = 9.75;
    colour_ = 0;
  }
  void SetSelFontName(std::string_view name) override {
    calls.push_back("name " + std::string(name));
    name_ = name;
  }
  // Sizes are logged through std::to_string, which prints six decimals, so 14 is logged as "size
  // 14.000000".
  void SetSelFontSize(double points) override {
    calls.push_back("size " + std::to_string(points));
    size_ = points;
  }
  // Colours are logged in decimal, so 0x996633 shows up as "colour 10053171".
  void SetSelColor(std::uint32_t bbggrr) override {
    calls.push_back("colour " + std::to_string(bbggrr));
    colour_ = bbggrr;
  }
  void SetSelText(std::string_view text) override {
    calls.push_back("text");
    // Each write carries the font in force at that moment. The call log only records "text", so
    // font changes and insertions can be checked apart.
    writes.push_back(FontTag() + "|" + std::string(text));
  }

  // Everything inserted, in order.
  std::string Text() const {
    std::string text;
    // The first '|' ends the tag, since none of the font names used here contain one. Only the
    // inserted text remains.
    for (const std::string& write : writes) text += write.substr(write.find('|') + 1);
    return text;
  }

  std::vector<std::string> calls;
  std::vector<std::string> writes;

 private:
  std::string FontTag() const {
    // The sizes are compared exactly, which works because 14, 10 and 9.75 are all exact in binary.
    // Any colour other than 0, or any other name or size, gives the spelled-out tag, such as
    // "Arial 12.000000 255".
    if (colour_ == 0 && name_ == "Arial" && size_ == 14) return "T";
    if (colour_ == 0 && name_ == "Courier New" && size_ == 10) return "B";
    if (colour_ == 0 && name_ == "Verdana" && size_ == 9.75) return "O";
    return name_ + " " + std::to_string(size_) + " " + std::to_string(colour_);
  }

  std::string name_ = "Verdana";
  double size_ = 9.75;
  std::uint32_t colour_ = 0;
};

// The link target that the 2+2 report puts in its first line.
constexpr std::string_view kPage = "http://www.quillmoor.example/quillmoor";

struct Figures {
  // The order of the fields follows the EV, equity and fold arguments of FormatResultLine.
  double ev, eq, fold;
};

// A results table of every class in hand-index order with the given figures, the others with
// the default ones, and the classes in missing left out.
std::string MakeResults(const std::map<std::string, Figures>& special, Figures others,
                        const std::vector<std::string>& missing = {}) {
  std::string table;
  for (int i = 0; i < kNumHands; ++i) {
    const std::string& hand = GetHandName(i);
    // A missing class gets no line at all. The report then reads zeros for it, which is how 22
    // ends up with equity 0 and EV 0 below.
    if (std::find(missing.begin(), missing.end(), hand) != missing.end()) continue;
    const auto it = special.find(hand);
    const Figures f = it == special.end() ? others : it->second;
    table += FormatResultLine(hand, f.ev, f.eq, f.fold);
  }
  return table;
}

// A range text with the given classes at full weight, and the half ones at 0.5.
std::string MakeRange(const std::vector<std::string>& full, const std::vector<std::string>& half) {
  std::array<double, kNumHands> weights{};
  for (const std::string& hand : full) weights[GetHandIndex(hand)] = 1;
  // Half weights are set after full ones, so a class named in both lists ends at 0.5.
  for (const std::string& hand : half) weights[GetHandIndex(hand)] = 0.5;
  return FormatRangeText(weights);
}

// The calculation rows: the given ones, and every other class as rest(name, combos) gives it.
std::vector<std::string> Rows(const std::map<std::string, std::string>& special,
                              std::string (*rest)(const std::string& start)) {
  std::vector<std::string> rows;
  for (int i = 0; i < kNumHands; ++i) {
    const std::string& hand = GetHandName(i);
    const auto it = special.find(hand);
    // Each row begins with the class name and its combo count, each followed by a tab. For classes
    // not in special, rest() receives that beginning and must return the whole line. The row then
    // gets the "B|" tag and a closing "\r".
    const std::string start = hand + "\t" + std::to_string(GetNumCombos(hand)) + "\t";
    rows.push_back("B|" + (it == special.end() ? rest(start) : start + it->second) + "\r");
  }
  return rows;
}

// head is taken by value, so the caller's list is left unchanged.
std::vector<std::string> Join(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Preflop Call, pot 100 and call 50, against "QQ+" with AKs at half weight.
CalcInfo CallRecord() {
  // With a pot of 100 and 50 to call, the pot odds are 100 : 50 = 2 : 1 and the BEP is 50 / 150 =
  // 33.33%. AA's EV follows 0.85 * (100 + 50) - 50 = 77.5. The class 22 is left out of the
  // results.
  CalcInfo LastCalc;
  LastCalc.Mode = kPreflopCall;
  LastCalc.Pot = 100;
  LastCalc.CallAmount = 50;
  LastCalc.RangeName = "Tight";
  LastCalc.RangeText = MakeRange({"AA", "KK", "QQ"}, {"AKs"});
  LastCalc.Results = MakeResults({{"AA", {77.5, 0.85, 1}},
                                  {"AKs", {0, 1.0 / 3, 1}},
                                  {"KK", {-0.456, 0.33029333, 1}},
                                  {"QQ", {1234.5678, 0.9999, 1}}},
                                 {-12.5, 0.25, 1}, {"22"});
  return LastCalc;
}

// Preflop Raise, pot 30.123456, call 10, shove 12.5; AKs is never called.
CalcInfo RaiseRecord() {
  CalcInfo LastCalc;
  LastCalc.Mode = kPreflopRaise;
  // The pot has more decimals than the report shows, so each output's rounding can be seen. AKs's
  // fold figure of 1 zeroes the called term of its formula.
  LastCalc.Pot = 30.123456;
  LastCalc.CallAmount = 10;
  LastCalc.ShoveAmount = 12.5;
  LastCalc.RangeName = "Loose";
  LastCalc.RangeText = MakeRange({"AA", "KK", "AKs"}, {"KQs"});
  LastCalc.CallingRangeName = "Calls";
  LastCalc.CallingRangeText = MakeRange({"AA", "KK", "KQs"}, {});
  // The dropped-hands text holds a two-byte UTF-8 character, so it must pass through the report
  // unchanged.
  LastCalc.DroppedHands = "KQs (\xC2\xBD'd)";
  LastCalc.Results = MakeResults({{"AA", {25.2, 0.8, 0.25}},
                                  {"AKs", {30.123456, -1, 1}},
                                  {"KK", {0.004, 0.123456789, 1.0 / 3}}},
                                 {-3.2, 0.4, 0.5});
  return LastCalc;
}

// Equity Only against every class.
CalcInfo EquityRecord() {
  CalcInfo LastCalc;
  LastCalc.Mode = kEquityOnly;
  // This pot must not reach the Equity Only report, which has no Situation section.
  LastCalc.Pot = 100;  // left from an earlier run
  LastCalc.RangeName = "Any";
  std::array<double, kNumHands> all;
  // Full weight on every class gives the range text that the report prints as "[Everything]".
  all.fill(1);
  LastCalc.RangeText = FormatRangeText(all);
  LastCalc.Results =
      MakeResults({{"AA", {0, 0.647352941176471, 1}}, {"AKs", {0, 0.5, 1}}}, {0, 0.25, 1}, {"22"});
  return LastCalc;
}

std::vector<std::string> WriteRecorded(const CalcInfo& LastCalc, std::string_view type) {
  RecordingSink box;
  WriteReport(box, LastCalc, type, kPage);
  // Every build must begin by clearing the box. Only the tagged writes are returned for
  // comparison.
  EXPECT_EQ(box.calls.front(), "clear");
  return box.writes;
}

// The value gets two decimals and loses the zero before the point, then is padded on the left to
// width characters. Longer text is kept whole. For example, 12.5 gives "12.50", five characters,
// which needs five blanks to reach 10.
TEST(PadNumberTest, RightAlignsTwoDecimalsWithoutALeadingZero) {
  struct Case {
    const char* name;
    double value;
    int width;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"two decimals", 12.5, 10, "     12.50"},
      {"no zero before the point", 0.5, 10, "       .50"},
      {"the sign counts in the width", -0.456, 10, "      -.46"},
      {"zero", 0, 13, "          .00"},
      {"a negative that rounds to zero has no sign", -0.001, 6, "   .00"},
      {"the EV of the worked example", 77.5, 13, "        77.50"},
      {"a negative whole part", -1234.5, 10, "  -1234.50"},
      {"exactly the width", 9999999.99, 10, "9999999.99"},
      {"too long for the column: no blanks, nothing cut", 10000000, 10, "10000000.00"},
      {"no thousands separator", 1234567.891, 13, "   1234567.89"},
      {"width 0", 3.25, 0, "3.25"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PadNumber(row.value, row.width), row.text);
  }
}

// The text up to and including the first colon is padded to width characters, then a tab goes in.
// The rest, with its own leading blank, follows, and "\r" ends the line. For example, "Total Pot
// Size:" has 15 characters and gets five blanks. Width counts characters, so the two bytes before
// the colon in the last case count as one.
TEST(AddRtfLineTest, PadsTheLabelBeforeTheFirstColonAndAddsTab) {
  struct Case {
    const char* name;
    std::string text;
    int width;
    std::string written;
  };
  const std::vector<Case> cases = {
      {"label padded to 20", "Total Pot Size: 100", 20, "Total Pot Size:     \t 100\r"},
      {"label of exactly 20", "Opponent Range Name: Tight", 20, "Opponent Range Name:\t Tight\r"},
      {"only the first colon counts", "Range: Full: QQ+ | Half: AKs", 20,
       "Range:              \t Full: QQ+ | Half: AKs\r"},
      {"a long label stays whole and the tab comes anyway",
       "Some hands were dropped because they do not appear in the current range:", 20,
       "Some hands were dropped because they do not appear in the current range:\t\r"},
      {"no colon: unchanged", "AA\t6\t0.850", 20, "AA\t6\t0.850\r"},
      {"width -1: unchanged", "Type: Preflop Call ALL IN", -1, "Type: Preflop Call ALL IN\r"},
      {"width 0: only the tab", "BEP: 33.33%", 0, "BEP:\t 33.33%\r"},
      {"characters, not bytes", "\xC2\xBD: x", 4, "\xC2\xBD:  \t x\r"},
      {"an empty line", "", 20, "\r"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    RecordingSink box;
    AddRtfLine(box, row.text, row.width);
    EXPECT_EQ(box.calls, std::vector<std::string>{"text"}) << "one insertion, no font change";
    EXPECT_EQ(box.Text(), row.written);
  }
}

// Kinds 1, 2 and 3 choose Arial, Verdana and Courier New. Any other kind leaves the name alone but
// still sets the size and colour, always in the order name, size, colour.
TEST(SetRtfFontTest, SetsNameBySortThenSizeThenColour) {
  struct Case {
    const char* name;
    std::int32_t kind;
    int size;
    std::uint32_t colour;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"title", 1, 14, 0, {"name Arial", "size 14.000000", "colour 0"}},
      {"Verdana", 2, 9, 0x996633, {"name Verdana", "size 9.000000", "colour 10053171"}},
      {"body", 3, 10, 0, {"name Courier New", "size 10.000000", "colour 0"}},
      {"another kind keeps the name", 7, 12, 255, {"size 12.000000", "colour 255"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    RecordingSink box;
    SetRtfFont(box, row.kind, row.size, row.colour);
    EXPECT_EQ(box.calls, row.calls);
  }
}

TEST(ReportTest, PlainTextPreflopCall) {
  // Titles go in the T font and body lines in the B font. Each new section starts with a title
  // text that begins with the break "\r\n\r" before its word. The Equity column keeps three
  // decimals (1/3 as 0.333), and the EV column uses PadNumber to 13 (1234.5678 as 1234.57). The
  // formula prints equities in its own short form, so 0.9999 becomes 1.
  const std::vector<std::string> expected = Join(
      {
          "T|Situation\r",
          "B|Type:               \t Preflop Call ALL IN\r",
          "B|Total Pot Size:     \t 100\r",
          "B|Amount To Call:     \t 50\r",
          "T|\r\n\r\nRange\r",
          "B|Opponent Range Name:\t Tight\r",
          "B|Range:              \t Full: QQ+ | Half: AKs\r",
          "B|\r\n\r",
          "T|Details\r",
          "B|Pot Odds:           \t 2 : 1\r",
          "B|BEP:                \t 33.33%\r",
          "B|\r\n\r",
          "T|Calculations\r",
          "B|Hand\tCombs\tEquity\tEV      \tFormula\r",
      },
      Rows(
          {
              {"AA", "0.850\t        77.50\t=0.85*(100+50)-50"},
              {"AKs", "0.333\t          .00\t=0.333*(100+50)-50"},
              {"KK", "0.330\t         -.46\t=0.33*(100+50)-50"},
              {"QQ", "1.000\t      1234.57\t=1*(100+50)-50"},
              {"22", "0.000\t          .00\t=0*(100+50)-50"},  // not in the table: zeros
          },
          [](const std::string& start) {
            return start + "0.250\t       -12.50\t=0.25*(100+50)-50";
          }));
  EXPECT_EQ(WriteRecorded(CallRecord(), "Plain Text"), expected);
}

TEST(ReportTest, PlainTextPreflopRaise) {
  // In this mode, Equity and EV are right-aligned in ten columns, and the header pads its words to
  // match. The pot appears as 30.12 in Situation and in the second term, but as 30.1235 in the
  // fold term. The fold figure 1/3 prints as 0.3333 and the equity 0.123456789 as 0.1234568.
  const std::vector<std::string> expected = Join(
      {
          "T|Situation\r",
          "B|Type:               \t Preflop Raise ALL IN\r",
          "B|Total Pot Size:     \t 30.12\r",
          "B|Amount To Call:     \t 10\r",
          "B|Amount Behind:      \t 12.5\r",
          "T|\r\n\r\nRange\r",
          "B|Current Range:      \t Loose\r",
          "B|Range:              \t Full: KK+,AKs | Half: KQs\r",
          "B|Calling Range:      \t Calls\r",
          "B|Range:              \t KK+,KQs\r",
          "B|\r\n\r",
          "B|Some hands were dropped because they do not appear in the current range:\t\r",
          "B|KQs (\xC2\xBD'd)\r",
          "B|\r\n\r",
          "T|Calculations\r",
          "B|Hand\tCombs\t    Equity\t        EV\tFormula\r",
      },
      Rows({{"AA",
             "    0.800\t     25.20\t=(0.25*30.1235)+(1-0.25)*(0.8*(30.12+10+2*12.5)-(10+12.5))"},
            {"AKs", "    -1.000\t     30.12\t=(1*30.1235)+(1-1)*(-1*(30.12+10+2*12.5)-(10+12.5))"},
            {"KK",
             "    0.123\t       .00\t=(0.3333*30.1235)+(1-0.3333)*(0.1234568*(30.12+10+2*12.5)-"
             "(10+12.5))"}},
           [](const std::string& start) {
             return start +
                    "    0.400\t     -3.20\t=(0.5*30.1235)+(1-0.5)*(0.4*(30.12+10+2*12.5)-(10+12.5))";
           }));
  CalcInfo LastCalc = RaiseRecord();
  LastCalc.RangeName = "Full: not a label";  // a name's colons stay as they are
  std::vector<std::string> written = WriteRecorded(LastCalc, "Plain Text");
  ASSERT_EQ(written.size(), expected.size());
  EXPECT_EQ(written[6], "B|Current Range:      \t Full: not a label\r");
  written[6] = expected[6];
  EXPECT_EQ(written, expected);
}

// The formula a user pastes elsewhere gives the EV beside it: every figure in it is exact here.
TEST(ReportTest, RaiseFormulaComputesItsOwnEV) {
  // The pot and call are set to 10 and 2. With a shove of 12.5, the EV is 0.25 * 10 + 0.75 *
  // (0.625 * (10 + 2 + 25) - 14.5) = 8.96875, and both formulas must give it back.
  for (const double shove : {12.5, 7.25, 19.99, 100.0}) {
    SCOPED_TRACE(shove);
    CalcInfo LastCalc = RaiseRecord();
    LastCalc.Pot = 10;
    LastCalc.CallAmount = 2;
    LastCalc.ShoveAmount = shove;
    const double fold = 0.25, eq = 0.625;
    const double ev = fold * 10 + (1 - fold) * (eq * (10 + 2 + 2 * shove) - (2 + shove));
    LastCalc.Results = FormatResultLine("AA", ev, eq, fold);

    RecordingSink box;
    WriteReport(box, LastCalc, "Plain Text", kPage);
    AddSpecificHand(box, LastCalc, "AA");
    const std::string text = box.Text();
    // The row of AA in the calculation table, and the line "Add Specific Hand:" added for it.
    const std::vector<std::string> lines = {text.substr(text.find("\rAA\t6\t")),
                                            text.substr(text.find("EV for AA = "))};
    for (const std::string& line : lines) {
      // In the table row, the first '=' begins the formula. In the added line, it is the one after
      // the class name. sscanf stops at the end of the formula, so whatever text follows it is
      // ignored.
      const size_t start = line.find_first_not_of(' ', line.find('=') + 1);
      const std::string formula = line.substr(start);
      double f1, p1, f2, e, p2, c1, s1, c2, s2;
      ASSERT_EQ(std::sscanf(formula.c_str(), "(%lf*%lf)+(1-%lf)*(%lf*(%lf+%lf+2*%lf)-(%lf+%lf))",
                            &f1, &p1, &f2, &e, &p2, &c1, &s1, &c2, &s2),
                9)
          << formula;
      EXPECT_DOUBLE_EQ(f1 * p1 + (1 - f2) * (e * (p2 + c1 + 2 * s1) - (c2 + s2)), ev) << formula;
    }
  }
}

TEST(ReportTest, PlainTextPreflopRaiseWithoutDroppedHands) {
  CalcInfo LastCalc = RaiseRecord();
  LastCalc.DroppedHands.clear();
  const std::vector<std::string> written = WriteRecorded(LastCalc, "Plain Text");
  // The 13 head writes are the 16 of the full Raise report minus the three of the dropped-hands
  // section, followed by one row for each of the 169 classes.
  ASSERT_EQ(written.size(), 13u + 169u);
  EXPECT_EQ(written[10], "B|\r\n\r");
  EXPECT_EQ(written[11], "T|Calculations\r") << "the empty line is followed by the table";
}

TEST(ReportTest, PlainTextEquityOnly) {
  // Equity Only has no Situation or Details section. Equities are printed without fixed decimals,
  // so 0.5 stays "0.5" and the missing 22 reads "0".
  const std::vector<std::string> expected = Join(
      {"T|Range\r", "B|Current Range:      \t Any\r", "B|Range:              \t [Everything]\r",
       "T|\r\n\r\nCalculations\r", "B|Hand\tCombs\tEquity\r"},
      Rows({{"AA", "0.647352941176471"}, {"AKs", "0.5"}, {"22", "0"}},
           [](const std::string& start) { return start + "0.25"; }));
  EXPECT_EQ(WriteRecorded(EquityRecord(), "Plain Text"), expected);
}

TEST(ReportTest, SituationFiguresAreRoundedHalfToEven) {
  struct Case {
    const char* name;
    double pot, call;
    std::vector<std::string> lines;  // total pot, amount to call, pot odds, BEP
  };
  // 75.125 is exact in binary, so rounding it to 75.12 shows a true tie going to the even cent.
  // The pot odds are 75.125 / 30 = 2.504 to three decimals, and the BEP is 30 / 105.125 = 28.54%.
  // With nothing to call, both figures read N/A.
  const std::vector<Case> cases = {
      {"an exact tie goes to the even cent",
       75.125,
       30,
       {"B|Total Pot Size:     \t 75.12\r", "B|Amount To Call:     \t 30\r",
        "B|Pot Odds:           \t 2.504 : 1\r", "B|BEP:                \t 28.54%\r"}},
      {"trailing zeros disappear",
       150,
       37.5,
       {"B|Total Pot Size:     \t 150\r", "B|Amount To Call:     \t 37.5\r",
        "B|Pot Odds:           \t 4 : 1\r", "B|BEP:                \t 20%\r"}},
      {"nothing to call: no pot odds",
       100,
       0,
       {"B|Total Pot Size:     \t 100\r", "B|Amount To Call:     \t 0\r",
        "B|Pot Odds:           \t N/A\r", "B|BEP:                \t N/A\r"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    CalcInfo LastCalc = CallRecord();
    LastCalc.Pot = row.pot;
    LastCalc.CallAmount = row.call;
    const std::vector<std::string> written = WriteRecorded(LastCalc, "Plain Text");
    ASSERT_GT(written.size(), 10u);
    EXPECT_EQ((std::vector<std::string>{written[2], written[3], written[9], written[10]}),
              row.lines);
  }
}

TEST(ReportTest, NothingIsWrittenWithoutACompletedRunOrForAnotherType) {
  struct Case {
    const char* name;
    CalcInfo LastCalc;
    std::string type;
  };
  CalcInfo noRun;
  CalcInfo checkFailed;
  // Only the mode is set, with no results or ranges, so the run counts as not completed.
  checkFailed.Mode = kPreflopRaise;  // a Calculate click whose check failed sets the mode only
  CalcInfo unknownMode = CallRecord();
  unknownMode.Mode = 4;
  const std::vector<Case> cases = {
      {"no run yet, plain", noRun, "Plain Text"},
      {"no run yet, 2+2", noRun, "2+2"},
      {"no completed run", checkFailed, "Plain Text"},
      {"another mode, plain", unknownMode, "Plain Text"},
      {"another mode, 2+2", unknownMode, "2+2"},
      {"another type", CallRecord(), "HTML"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    RecordingSink box;
    // The box already holds text, so the test can show that every case still ends with a clear and
    // writes nothing after it.
    box.SetSelText("the previous report\r");
    WriteReport(box, row.LastCalc, row.type, kPage);
    EXPECT_EQ(box.calls.back(), "clear");
    EXPECT_TRUE(box.writes.empty());
  }
}

TEST(ReportTest, SpecificHandShowsWithTwoPlusTwoOnly) {
  // Only the exact type "2+2" shows the specific-hand choice; the empty type does not.
  EXPECT_TRUE(ShowsSpecificHand("2+2"));
  EXPECT_FALSE(ShowsSpecificHand("Plain Text"));
  EXPECT_FALSE(ShowsSpecificHand(""));
  ASSERT_EQ(std::size(kOutputTypes), 2u);
  EXPECT_EQ(kOutputTypes[0], "Plain Text");
  EXPECT_EQ(kOutputTypes[1], "2+2");
}

TEST(ReportTest, TwoPlusTwoPreflopCall) {
  // The whole 2+2 report stays in the box's own font. The BEP is given as the fraction 0.33 rather
  // than a percentage. A class with an EV of exactly 0, or with no line in the results, counts as
  // profitable, while KK's EV of -0.456 keeps it out.
  const std::vector<std::string> expected = {
      "O|[URL=\"http://www.quillmoor.example/quillmoor\"]Quillmoor[/URL] - Hand Analysis:\r\n\r",
      "O|[b]Situation:[/b]\r",
      "O|Pot Size: 100 | To Call: 50\r",
      "O|[COLOR=\"GRAY\"](Pot Odds: 2:1, BEP: 0.33)[/COLOR]\r",
      "O|Villain Range: Full: QQ+ | Half: AKs\r\n\r",
      "O|[b][COLOR=\"DarkGreen\"]Profitable Hands:[/COLOR][/b]\r",
      "O|AA,QQ,22,AKs\r",  // an EV of exactly 0 counts as profitable, and so does a missing class
  };
  RecordingSink box;
  WriteReport(box, CallRecord(), "2+2", kPage);
  EXPECT_EQ(box.writes, expected);
  // Every call after the opening clear is an insertion, so no name, size or colour is ever set.
  EXPECT_EQ(std::count(box.calls.begin(), box.calls.end(), "text"),
            static_cast<long>(box.calls.size()) - 1)
      << "the 2+2 report sets no font";
}

TEST(ReportTest, TwoPlusTwoPreflopRaise) {
  // Here the pot is printed unrounded, unlike in Plain Text. The profitable classes AA, KK and
  // AKs, with EVs of 25.2, 0.004 and 30.12, come out abbreviated as a range.
  const std::vector<std::string> expected = {
      "O|[URL=\"http://www.quillmoor.example/quillmoor\"]Quillmoor[/URL] - Hand Analysis:\r\n\r",
      "O|[b]Situation:[/b]\r",
      "O|Pot Size: 30.123456 | To Call: 10 | Shove Amount: 12.5\r",
      "O|Villain Current Range: Full: KK+,AKs | Half: KQs\r",
      "O|Villain Calling Range: KK+,KQs\r\n\r",
      "O|[b][COLOR=\"DarkGreen\"]Profitable Hands:[/COLOR][/b]\r",
      "O|KK+,AKs\r",
  };
  EXPECT_EQ(WriteRecorded(RaiseRecord(), "2+2"), expected);
}

TEST(ReportTest, TwoPlusTwoProfitableHandsEverythingOrNone) {
  struct Case {
    const char* name;
    double ev;
    std::string last;
  };
  const std::vector<Case> cases = {
      {"all at 0 or more", 0, "O|[Everything]\r"},
      {"none", -0.01, "O|[None]\r"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    CalcInfo LastCalc = CallRecord();
    LastCalc.Results = MakeResults({}, {row.ev, 0.5, 1});
    EXPECT_EQ(WriteRecorded(LastCalc, "2+2").back(), row.last);
  }
}

TEST(ReportTest, TwoPlusTwoPotOddsWithoutAnAmountToCall) {
  CalcInfo LastCalc = CallRecord();
  LastCalc.CallAmount = 0;
  EXPECT_EQ(WriteRecorded(LastCalc, "2+2")[3],
            "O|[COLOR=\"GRAY\"](Pot Odds: N/A, BEP: N/A)[/COLOR]\r");
}

// The text is split at each "\r\n", and the piece after the last separator is kept even when it is
// empty. Text without a separator gives one piece.
std::vector<std::string> SplitAtCrLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

TEST(ReportTest, TwoPlusTwoEquityOnly) {
  const std::vector<std::string> written = WriteRecorded(EquityRecord(), "2+2");
  ASSERT_EQ(written.size(), 5u);
  EXPECT_EQ(written[0],
            "O|[URL=\"http://www.quillmoor.example/quillmoor\"]Quillmoor[/URL] - Equity "
            "Analysis:\r\n\r");
  EXPECT_EQ(written[1], "O|Villain Range: [Everything]\r");
  EXPECT_EQ(written[2], "O|[COLOR=\"BLUE\"]\r");
  EXPECT_EQ(written[4], "O|[/COLOR]\r");

  ASSERT_TRUE(written[3].starts_with("O|") && written[3].ends_with("\r"));
  // The tag and the closing "\r" are stripped, leaving the class list.
  const std::string list = written[3].substr(2, written[3].size() - 3);
  const std::vector<std::string> lines = SplitAtCrLf(list);
  // The 169 classes are listed five to a line, which makes 33 full lines and a last line of four.
  // AA's equity is rounded to four places here, unlike in Plain Text.
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_EQ(lines.front(), "AA: 0.6474, AKs: 0.5, AQs: 0.25, AJs: 0.25, ATs: 0.25");
  EXPECT_EQ(lines[1], "A9s: 0.25, A8s: 0.25, A7s: 0.25, A6s: 0.25, A5s: 0.25");
  EXPECT_EQ(lines.back(), "52o: 0.25, 42o: 0.25, 32o: 0.25, 22: 0");
  for (size_t k = 0; k + 1 < lines.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(std::count(lines[k].begin(), lines[k].end(), ','), 4) << lines[k];
    EXPECT_FALSE(lines[k].ends_with(", "));
  }
}

TEST(ReportTest, AddSpecificHandLinePerMode) {
  struct Case {
    const char* name;
    CalcInfo LastCalc;
    std::string hand;
    std::string written;
  };
  CalcInfo smallPositive = CallRecord();
  smallPositive.Results = FormatResultLine("AA", 0.004, 0.5, 1);
  const std::vector<Case> cases = {
      {"call, positive EV", CallRecord(), "AA",
       "\r\n[COLOR=\"DimGray\"]EV for AA = 0.85 * (150) - 50 = +77.5[/COLOR]\r"},
      {"call, EV of exactly 0 has no sign", CallRecord(), "AKs",
       "\r\n[COLOR=\"DimGray\"]EV for AKs = 0.3333 * (150) - 50 = 0[/COLOR]\r"},
      {"call, negative EV", CallRecord(), "KK",
       "\r\n[COLOR=\"DimGray\"]EV for KK = 0.3303 * (150) - 50 = -0.46[/COLOR]\r"},
      {"call, a small positive EV rounds to +0", smallPositive, "AA",
       "\r\n[COLOR=\"DimGray\"]EV for AA = 0.5 * (150) - 50 = +0[/COLOR]\r"},
      {"call, a class the table lacks reads zeros", CallRecord(), "22",
       "\r\n[COLOR=\"DimGray\"]EV for 22 = 0 * (150) - 50 = 0[/COLOR]\r"},
      {"raise: the shove to cents in both terms", RaiseRecord(), "AA",
       "\r\n[COLOR=\"DimGray\"]EV for AA = (0.25*30.1235)+(1-0.25)*(0.8*(30.12+10+2*12.5)-"
       "(10+12.5)) = +25.2[/COLOR]\r"},
      {"raise, never called", RaiseRecord(), "AKs",
       "\r\n[COLOR=\"DimGray\"]EV for AKs = (1*30.1235)+(1-1)*(-1*(30.12+10+2*12.5)-(10+12.5)) = "
       "+30.12[/COLOR]\r"},
      {"equity: split at its colon, the long label unpadded", EquityRecord(), "AA",
       "\r\n[COLOR=\"DimGray\"]Equity for AA :\t 0.647352941176471[/COLOR]\r"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    RecordingSink box;
    AddSpecificHand(box, row.LastCalc, row.hand);
    EXPECT_EQ(box.writes, std::vector<std::string>{"B|" + row.written});
  }
}

TEST(ReportTest, AddSpecificHandNoneAndNoRun) {
  RecordingSink box;
  // "None" adds nothing and sets no font at all.
  AddSpecificHand(box, CallRecord(), "None");
  EXPECT_TRUE(box.calls.empty()) << "None does nothing at all";
  // Without a completed run, only the body font is set and no text goes in.
  AddSpecificHand(box, CalcInfo{}, "AA");
  EXPECT_EQ(box.calls, (std::vector<std::string>{"name Courier New", "size 10.000000", "colour 0"}))
      << "before a run only the body font is set";
}

// The report in the box of the Details page: fonts by line, and the lines of "Add Specific
// Hand:" added at the caret until the next build.
class ReportBoxTest : public ::testing::Test {
 protected:
  // The box is given Verdana 9.75, the same font RecordingSink calls "O", so the 2+2 output can be
  // checked against it.
  ReportBoxTest() {
    form.SetClientSize(12000, 8645);
    rtfSummary.Move(120, 600, 11000, 7000);
    rtfSummary.SetFont(FontSpec{"Verdana", 9.75});
    form.Show();
  }
  // The members are built in declaration order, which is needed because the box takes the form and
  // the sink takes the box.
  Form form{"frmMain"};
  RichTextBox rtfSummary{&form, "rtfSummary"};
  RichTextSink sink{rtfSummary};
};

TEST_F(ReportBoxTest, PlainTextInTitleAndBodyFonts) {
  WriteReport(sink, CallRecord(), "Plain Text", kPage);
  const std::vector<TextRun> runs = rtfSummary.Runs();
  ASSERT_GE(runs.size(), 6u);
  // In the real box, each "\r" reads back as "\n", and consecutive body lines in the same font
  // merge into one run.
  EXPECT_EQ(runs[0], (TextRun{"Situation\n", "Arial", 14, kBlack}));
  EXPECT_EQ(runs[1], (TextRun{"Type:               \t Preflop Call ALL IN\n"
                              "Total Pot Size:     \t 100\n"
                              "Amount To Call:     \t 50\n",
                              "Courier New", 10, kBlack}));
  EXPECT_EQ(runs[2], (TextRun{"\n\nRange\n", "Arial", 14, kBlack}));
  EXPECT_EQ(runs.back().fontName, "Courier New");
  EXPECT_TRUE(rtfSummary.Text().ends_with("22\t6\t0.000\t          .00\t=0*(100+50)-50\n"));
}

// Where each TAB-separated field of a line of the box stands, in pixels: where the field
// begins, and the left and right edges of its text without blanks.
struct Span {
  // Pixel x of where the field begins, and of the first and last non-blank characters of its text.
  double start, left, right;
};
std::vector<Span> FieldSpans(const RichTextBox& box, std::string_view lineStart) {
  // The first block whose text starts with lineStart is used. Only its first laid-out line is
  // read, so the line must not wrap.
  QTextBlock block = box.document()->firstBlock();
  while (block.isValid() && !block.text().startsWith(ToQString(lineStart))) block = block.next();
  EXPECT_TRUE(block.isValid()) << lineStart;
  if (!block.isValid()) return {};
  box.document()->documentLayout()->blockBoundingRect(block);  // lays the block out
  const QTextLine line = block.layout()->lineAt(0);
  const QString text = block.text();
  auto x = [&line](qsizetype at) { return line.cursorToX(static_cast<int>(at)); };
  std::vector<Span> spans;
  // The condition uses <= so that a line ending in a tab still yields a last, empty field.
  for (qsizetype start = 0; start <= text.size();) {
    qsizetype end = text.indexOf('\t', start);
    if (end < 0) end = text.size();
    qsizetype first = start, last = end;
    while (first < last && text[first] == ' ') ++first;
    while (last > first && text[last - 1] == ' ') --last;
    spans.push_back({x(start), x(first), x(last)});
    start = end + 1;
  }
  return spans;
}

// Each word of the table's header stands over its column in a row, "Formula" exactly at the
// start of the formula, and apart from the word before it.
TEST_F(ReportBoxTest, EveryHeaderLinesUpWithItsColumn) {
  struct Case {
    const char* name;
    CalcInfo LastCalc;
    std::string header;
  };
  const std::vector<Case> cases = {
      {"Preflop Call", CallRecord(), "Hand\tCombs\tEquity\tEV"},
      {"Preflop Raise", RaiseRecord(), "Hand\tCombs\t    Equity\t        EV"},
  };
  // The width of one blank in the body font is the smallest gap allowed between header words.
  const double blank = QFontMetricsF(QFont("Courier New", 10)).horizontalAdvance(' ');
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    WriteReport(sink, row.LastCalc, "Plain Text", kPage);
    const std::vector<Span> header = FieldSpans(rtfSummary, row.header);
    const std::vector<Span> cells = FieldSpans(rtfSummary, "AA\t");
    ASSERT_EQ(header.size(), 5u);
    ASSERT_EQ(cells.size(), 5u);
    for (size_t k = 0; k < header.size(); ++k) {
      SCOPED_TRACE(k);
      // Each header word must begin inside its column, between the cell's start and the right edge
      // of its text.
      EXPECT_GE(header[k].left, cells[k].start);
      EXPECT_LE(header[k].left, cells[k].right);
      if (k > 0) {
        EXPECT_GE(header[k].left - header[k - 1].right, blank);
      }
    }
    EXPECT_EQ(header[4].left, cells[4].left) << "Formula";
  }
}

TEST_F(ReportBoxTest, SpecificHandLinesStayUntilTheNextBuild) {
  WriteReport(sink, CallRecord(), "2+2", kPage);
  const std::string report = rtfSummary.Text();
  // The 2+2 build stays in the box's own Verdana throughout.
  EXPECT_TRUE(report.ends_with("Profitable Hands:[/COLOR][/b]\nAA,QQ,22,AKs\n"));
  for (const TextRun& run : rtfSummary.Runs()) EXPECT_EQ(run.fontName, "Verdana");

  AddSpecificHand(sink, CallRecord(), "AA");
  // Added lines go in at the caret, which is the end of the text after a build, and "None" adds
  // nothing between them. They are written in the body font of Courier New 10.
  AddSpecificHand(sink, CallRecord(), "None");
  AddSpecificHand(sink, CallRecord(), "KK");
  EXPECT_EQ(rtfSummary.Text(),
            report + "\n[COLOR=\"DimGray\"]EV for AA = 0.85 * (150) - 50 = +77.5[/COLOR]\n" +
                "\n[COLOR=\"DimGray\"]EV for KK = 0.3303 * (150) - 50 = -0.46[/COLOR]\n");
  EXPECT_EQ(rtfSummary.Runs().back().fontName, "Courier New");
  EXPECT_EQ(rtfSummary.Runs().back().fontSize, 10);

  // Rebuilding clears both the added lines and their font, so the 2+2 text and its Verdana come
  // back exactly.
  WriteReport(sink, CallRecord(), "Plain Text", kPage);
  WriteReport(sink, CallRecord(), "2+2", kPage);
  EXPECT_EQ(rtfSummary.Text(), report) << "a new build drops the added lines";
  for (const TextRun& run : rtfSummary.Runs()) EXPECT_EQ(run.fontName, "Verdana");
}

TEST_F(ReportBoxTest, SpecificHandGoesInAtTheCaret) {
  WriteReport(sink, EquityRecord(), "2+2", kPage);
  // With the caret moved to the start, the hand's line goes in before the report's first line.
  rtfSummary.SetSelStart(0);
  AddSpecificHand(sink, EquityRecord(), "AKs");
  EXPECT_TRUE(rtfSummary.Text().starts_with(
      "\n[COLOR=\"DimGray\"]Equity for AKs :\t 0.5[/COLOR]\n[URL=\""));
}

}  // namespace
}  // namespace qm
