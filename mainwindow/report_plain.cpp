// The "Plain Text" report: sections in Arial 14 over lines in Courier New 10 with their labels
// padded to 20 characters, then one calculation row for each class in hand-index order.
#include <string>

#include "hands/hand_class.h"
#include "hands/notation.h"
#include "mainwindow/report_parts.h"

namespace qm::report {

namespace {

// This is the label width passed with every line of the plain report, whether title or body.
constexpr int kLabelWidth = 20;
constexpr std::string_view kCrLf = "\r\n";

// Writes lines in the title font or the body font.
class PlainWriter {
 public:
  explicit PlainWriter(ReportSink& box) : box_(box) {}
  // The font is set on the selection just before each line is added, so each line takes the font
  // chosen for it.
  void Title(std::string_view text) {
    SetTitleFont(box_);
    AddRtfLine(box_, text, kLabelWidth);
  }
  void Body(std::string_view text) {
    SetBodyFont(box_);
    AddRtfLine(box_, text, kLabelWidth);
  }

 private:
  ReportSink& box_;
};

// The class name, TAB, its number of combinations, TAB: how every row begins.
std::string RowStart(const std::string& hand) {
  // Every row starts this way, which lines up the Hand and Combs columns under the header.
  return hand + "\t" + std::to_string(GetNumCombos(hand)) + "\t";
}

std::string CallRow(const CalcInfo& LastCalc, const std::string& hand) {
  const HandResult r = ReadHandResult(LastCalc, hand);
  // The amount to call is rounded once and used twice, inside the parentheses and after the minus.
  const std::string call = Rounded(LastCalc.CallAmount, 2);
  // The Equity column always has 3 decimals, while the formula uses the shorter Rounded form. For
  // example, an equity of 0.8523 with a pot of 100 and 50 to call ends in "=0.852*(100+50)-50".
  return RowStart(hand) + Fixed(r.eq, 3) + "\t" + PadNumber(r.ev, 13) + "\t=" + Rounded(r.eq, 3) +
         "*(" + Rounded(LastCalc.Pot, 2) + "+" + call + ")-" + call;
}

std::string RaiseRow(const CalcInfo& LastCalc, const std::string& hand) {
  const HandResult r = ReadHandResult(LastCalc, hand);
  // The four spaces push the equity under the header's right-aligned "    Equity".
  return RowStart(hand) + "    " + Fixed(r.eq, 3) + "\t" + PadNumber(r.ev, 10) +
         "\t=" + RaiseFormula(LastCalc, r);
}

std::string EquityRow(const CalcInfo& LastCalc, const std::string& hand) {
  // The equity is shown in the full form, with no fixed count of decimals.
  return RowStart(hand) + Full(ReadHandResult(LastCalc, hand).eq);
}

// row is any callable taking the run and a class name. One row is written per class, in hand-index
// order, each in the body font.
void WriteRows(PlainWriter& out, const CalcInfo& LastCalc, auto row) {
  for (int i = 0; i < kNumHands; ++i) out.Body(row(LastCalc, GetHandName(i)));
}

// The first lines of the two EV modes: the decision and the amounts.
void WriteSituation(PlainWriter& out, const CalcInfo& LastCalc, std::string_view decision) {
  out.Title("Situation");
  out.Body("Type: " + std::string(decision) + " ALL IN");
  out.Body("Total Pot Size: " + Rounded(LastCalc.Pot, 2));
  out.Body("Amount To Call: " + Rounded(LastCalc.CallAmount, 2));
}

void WriteCall(PlainWriter& out, const CalcInfo& LastCalc) {
  WriteSituation(out, LastCalc, "Preflop Call");
  // The two CR LFs before the title leave empty lines between the Situation and Range sections.
  out.Title(std::string(kCrLf) + std::string(kCrLf) + "Range");
  out.Body("Opponent Range Name: " + LastCalc.RangeName);
  out.Body("Range: " + GetRangeAbbr(LastCalc.RangeText));
  out.Body(kCrLf);
  out.Title("Details");
  const std::optional<double> odds = PotOdds(LastCalc);
  // The plain report gives the pot odds to 3 decimals. It shows the break-even point as a
  // percentage (scaled by 100, 2 decimals), where the markup report shows the raw value.
  out.Body("Pot Odds: " + (odds ? Rounded(*odds, 3) + " : 1" : std::string(kNotAvailable)));
  out.Body("BEP: " +
           (odds ? Rounded(GetBreakEven(*odds) * 100, 2) + "%" : std::string(kNotAvailable)));
  out.Body(kCrLf);
  out.Title("Calculations");
  out.Body("Hand\tCombs\tEquity\tEV      \tFormula");
  WriteRows(out, LastCalc, CallRow);
}

void WriteRaise(PlainWriter& out, const CalcInfo& LastCalc) {
  WriteSituation(out, LastCalc, "Preflop Raise");
  out.Body("Amount Behind: " + Rounded(LastCalc.ShoveAmount, 2));
  out.Title(std::string(kCrLf) + std::string(kCrLf) + "Range");
  out.Body("Current Range: " + LastCalc.RangeName);
  out.Body("Range: " + GetRangeAbbr(LastCalc.RangeText));
  out.Body("Calling Range: " + LastCalc.CallingRangeName);
  out.Body("Range: " + GetRangeAbbr(LastCalc.CallingRangeText));
  out.Body(kCrLf);
  // The dropped-hands block, with its trailing empty line, appears only when the run listed any
  // dropped hands.
  if (!LastCalc.DroppedHands.empty()) {
    out.Body("Some hands were dropped because they do not appear in the current range:");
    out.Body(LastCalc.DroppedHands);
    out.Body(kCrLf);
  }
  out.Title("Calculations");
  out.Body("Hand\tCombs\t    Equity\t        EV\tFormula");
  WriteRows(out, LastCalc, RaiseRow);
}

void WriteEquity(PlainWriter& out, const CalcInfo& LastCalc) {
  out.Title("Range");
  out.Body("Current Range: " + LastCalc.RangeName);
  out.Body("Range: " + GetRangeAbbr(LastCalc.RangeText));
  // The equity report has no Situation section. Range comes first, and only the Calculations title
  // gets the empty lines.
  out.Title(std::string(kCrLf) + std::string(kCrLf) + "Calculations");
  out.Body("Hand\tCombs\tEquity");
  WriteRows(out, LastCalc, EquityRow);
}

}  // namespace

void WritePlainText(ReportSink& box, const CalcInfo& LastCalc) {
  PlainWriter out(box);
  switch (LastCalc.Mode) {
    case kPreflopCall: WriteCall(out, LastCalc); break;
    case kPreflopRaise: WriteRaise(out, LastCalc); break;
    case kEquityOnly: WriteEquity(out, LastCalc); break;
    // An unknown mode writes nothing.
    default: break;
  }
}

}  // namespace qm::report
