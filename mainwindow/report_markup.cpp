// The "2+2" report: bulletin-board markup in the box's own font, and the extra line of "Add
// Specific Hand:" in Courier New 10.
#include <array>
#include <string>

#include "hands/hand_class.h"
#include "hands/notation.h"
#include "hands/range_text.h"
#include "mainwindow/report_parts.h"

namespace qm {

namespace report {

namespace {

// Both reports end lines with CR LF. Its two bytes have the same length as the ", " separator,
// which EquityList relies on.
constexpr std::string_view kCrLf = "\r\n";

// For example, ColorTag("GRAY") gives [COLOR="GRAY"]. The caller must close it with [/COLOR]
// itself.
std::string ColorTag(std::string_view colour) {
  return "[COLOR=\"" + std::string(colour) + "\"]";
}

// The product name is written as a link to productPage, followed by the analysis name, a colon and
// CR LF. The line break makes an empty line after the heading.
std::string Heading(std::string_view productPage, std::string_view analysis) {
  return "[URL=\"" + std::string(productPage) + "\"]Quillmoor[/URL] - " + std::string(analysis) +
         ":" + std::string(kCrLf);
}

// Every class with an EV of 0 or more at full weight, the others out.
std::string ProfitableRangeText(const CalcInfo& LastCalc) {
  // Weights start at zero, so a class stays out unless the loop sets it to 1. A class with an EV
  // of exactly 0 counts as profitable here.
  std::array<double, kNumHands> weights{};
  for (int i = 0; i < kNumHands; ++i)
    weights[i] = ReadHandResult(LastCalc, GetHandName(i)).ev >= 0 ? 1 : 0;
  return FormatRangeText(weights);
}

// Five classes to a line ("AA: 0.8523, AKs: 0.6701, ..."), 34 lines in all.
std::string EquityList(const CalcInfo& LastCalc) {
  std::string list;
  for (int i = 0; i < kNumHands; ++i) {
    const std::string& hand = GetHandName(i);
    // The equity is rounded to 4 decimals and trailing zeros are dropped, so 0.8500 shows as
    // "0.85".
    list += hand + ": " + Rounded(ReadHandResult(LastCalc, hand).eq, 4);
    // Class i ends its line when i+1 is a multiple of 5. Every other class is followed by ", ".
    list += (i + 1) % 5 == 0 ? kCrLf : ", ";
  }
  // This drops the separator after the last class. The separator is CR LF or ", " and both are two
  // bytes, so either one is removed whole.
  list.resize(list.size() - 2);
  return list;
}

void WriteProfitableHands(ReportSink& box, const CalcInfo& LastCalc) {
  AddRtfLine(box, "[b]" + ColorTag("DarkGreen") + "Profitable Hands:[/COLOR][/b]", -1);
  // The range text is turned into its abbreviated notation before it is written.
  AddRtfLine(box, GetRangeAbbr(ProfitableRangeText(LastCalc)), 20);
}

void WriteCall(ReportSink& box, const CalcInfo& LastCalc, std::string_view productPage) {
  AddRtfLine(box, Heading(productPage, "Hand Analysis"), -1);
  AddRtfLine(box, "[b]Situation:[/b]", -1);
  AddRtfLine(box, "Pot Size: " + Full(LastCalc.Pot) + " | To Call: " + Full(LastCalc.CallAmount),
             -1);
  // PotOdds returns nothing when the amount to call leaves no usable ratio. In that case both the
  // odds and the break-even point read "N/A". Otherwise a pot of 100 with 50 to call gives "2:1".
  const std::optional<double> odds = PotOdds(LastCalc);
  const std::string oddsText = odds ? Rounded(*odds, 2) + ":1" : std::string(kNotAvailable);
  const std::string bep = odds ? Rounded(GetBreakEven(*odds), 2) : std::string(kNotAvailable);
  AddRtfLine(box, ColorTag("GRAY") + "(Pot Odds: " + oddsText + ", BEP: " + bep + ")[/COLOR]", -1);
  // The trailing CR LF leaves an empty line before the profitable-hands block.
  AddRtfLine(box, "Villain Range: " + GetRangeAbbr(LastCalc.RangeText) + std::string(kCrLf), -1);
  WriteProfitableHands(box, LastCalc);
}

void WriteRaise(ReportSink& box, const CalcInfo& LastCalc, std::string_view productPage) {
  AddRtfLine(box, Heading(productPage, "Hand Analysis"), -1);
  AddRtfLine(box, "[b]Situation:[/b]", -1);
  AddRtfLine(box,
             "Pot Size: " + Full(LastCalc.Pot) + " | To Call: " + Full(LastCalc.CallAmount) +
                 " | Shove Amount: " + Full(LastCalc.ShoveAmount),
             -1);
  // The raise report shows both ranges. The calling range line carries the empty line before the
  // profitable hands.
  AddRtfLine(box, "Villain Current Range: " + GetRangeAbbr(LastCalc.RangeText), -1);
  AddRtfLine(
      box, "Villain Calling Range: " + GetRangeAbbr(LastCalc.CallingRangeText) + std::string(kCrLf),
      -1);
  WriteProfitableHands(box, LastCalc);
}

void WriteEquity(ReportSink& box, const CalcInfo& LastCalc, std::string_view productPage) {
  AddRtfLine(box, Heading(productPage, "Equity Analysis"), -1);
  AddRtfLine(box, "Villain Range: " + GetRangeAbbr(LastCalc.RangeText), -1);
  // The colour tag is opened and closed on lines of its own, so it wraps the whole multi-line
  // equity list.
  AddRtfLine(box, ColorTag("BLUE"), -1);
  AddRtfLine(box, EquityList(LastCalc), -1);
  AddRtfLine(box, "[/COLOR]", 20);
}

// The calculation of one class, between the DimGray tags after an empty line.
std::string SpecificHandLine(const CalcInfo& LastCalc, std::string_view hand) {
  const HandResult r = ReadHandResult(LastCalc, hand);
  // Only a positive EV gets an explicit "+". A negative value brings its own "-" from Rounded, and
  // 0 shows with no sign.
  const std::string sign = r.ev > 0 ? "+" : "";
  const std::string name(hand);
  std::string body;
  switch (LastCalc.Mode) {
    case kPreflopCall:
      // For example, an equity of 0.5 with a pot of 100 and 50 to call gives "EV for AA = 0.5 *
      // (150) - 50 = +25".
      body = "EV for " + name + " = " + Rounded(r.eq, 4) + " * (" +
             Full(LastCalc.Pot + LastCalc.CallAmount) + ") - " + Full(LastCalc.CallAmount) + " = " +
             sign + Rounded(r.ev, 2);
      break;
    case kPreflopRaise:
      body = "EV for " + name + " = " + RaiseFormula(LastCalc, r) + " = " + sign + Rounded(r.ev, 2);
      break;
    case kEquityOnly: body = "Equity for " + name + " : " + Full(r.eq); break;
    // For any other mode there is no line to show. AddSpecificHand then writes nothing.
    default: return "";
  }
  // The leading CR LF puts the calculation after an empty line.
  return std::string(kCrLf) + ColorTag("DimGray") + body + "[/COLOR]";
}

}  // namespace

void WriteMarkup(ReportSink& box, const CalcInfo& LastCalc, std::string_view productPage) {
  switch (LastCalc.Mode) {
    case kPreflopCall: WriteCall(box, LastCalc, productPage); break;
    case kPreflopRaise: WriteRaise(box, LastCalc, productPage); break;
    case kEquityOnly: WriteEquity(box, LastCalc, productPage); break;
    // An unknown mode writes nothing to the box.
    default: break;
  }
}

}  // namespace report

void AddSpecificHand(ReportSink& rtfSummary, const CalcInfo& LastCalc, std::string_view hand) {
  // "None" and an empty name both mean no class is chosen. The function returns before the font is
  // touched.
  if (hand == "None" || hand.empty()) return;
  // The selection font is set before the results check, so the box ends in Courier New 10 even
  // when no line follows.
  report::SetBodyFont(rtfSummary);
  if (LastCalc.Results.empty()) return;  // no completed run: nothing to show for the class
  const std::string line = report::SpecificHandLine(LastCalc, hand);
  if (!line.empty()) AddRtfLine(rtfSummary, line, 20);
}

}  // namespace qm
