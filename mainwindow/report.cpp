/*
 * Builds the Details report through a ReportSink. The report namespace gives the report parts
 * number formatting, font setting, a hand's results read from the results table, and the raise EV
 * formula. AddRtfLine and PadNumber line up labels and table figures. WriteReport clears the sink
 * and hands the work to WritePlainText or WriteMarkup. Every font must be set before the text it
 * applies to, because the sink inserts at its caret.
 */
#include "mainwindow/report.h"

#include <array>
#include <charconv>
#include <cmath>

#include "analysis/results_table.h"
#include "mainwindow/report_parts.h"
#include "platform/number_text.h"

namespace qm {

namespace report {

std::string Full(double value) {
  return FormatNumber(value);
}

// Rounds half to even at decimals, then formats the rounded value.
std::string Rounded(double value, int decimals) {
  return FormatNumber(RoundHalfEven(value, decimals));
}

std::string Fixed(double value, int decimals) {
  // to_chars ignores the user's locale: the report always writes a full stop.
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  std::string text(buffer.data(), result.ptr);
  // Removes the sign of a result that shows as zero: -0.001 with 2 decimals gives "-0.00", which
  // becomes "0.00".
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::optional<double> PotOdds(const CalcInfo& LastCalc) {
  const double odds = GetPotOdds(LastCalc.Pot, LastCalc.CallAmount);
  // Gives no value for an infinite or NaN result, or for odds equal to -1.
  if (!std::isfinite(odds) || odds + 1 == 0) return std::nullopt;
  return odds;
}

void SetTitleFont(ReportSink& box) {
  SetRtfFont(box, kFontArial, 14, 0x000000);
}

void SetBodyFont(ReportSink& box) {
  SetRtfFont(box, kFontCourierNew, 10, 0x000000);
}

// Columns 1, 2 and 3 of the results table are read as EV, equity and fold, the same columns the
// hover box reads.
HandResult ReadHandResult(const CalcInfo& LastCalc, std::string_view hand) {
  return {GetResultValue(LastCalc.Results, hand, 1), GetResultValue(LastCalc.Results, hand, 2),
          GetResultValue(LastCalc.Results, hand, 3)};
}

std::string RaiseFormula(const CalcInfo& LastCalc, const HandResult& result) {
  const std::string fold = Rounded(result.fold, 4);
  const std::string call = Rounded(LastCalc.CallAmount, 2);
  // The shove stands in both of its terms to cents, so the formula gives the EV beside it.
  const std::string shove = Rounded(LastCalc.ShoveAmount, 2);
  // The formula reads fold*pot + (1-fold)*(equity*(pot+call+2*shove)-(call+shove)). Each term is
  // rounded as written: fold to 4 places, equity to 7, call and shove to 2.
  return "(" + fold + "*" + Rounded(LastCalc.Pot, 4) + ")+(1-" + fold + ")*(" +
         Rounded(result.eq, 7) + "*(" + Rounded(LastCalc.Pot, 2) + "+" + call + "+2*" + shove +
         ")-(" + call + "+" + shove + "))";
}

}  // namespace report

namespace {

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  // Counts characters rather than bytes, so a two-byte UTF-8 letter counts as one and AddRtfLine
  // pads by what is seen.
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;  // UTF-8 lead bytes only
  return count;
}

}  // namespace

void SetRtfFont(ReportSink& box, std::int32_t kind, int size, std::uint32_t colour) {
  switch (kind) {
    case kFontArial: box.SetSelFontName("Arial"); break;
    case kFontVerdana: box.SetSelFontName("Verdana"); break;
    case kFontCourierNew: box.SetSelFontName("Courier New"); break;
    default: break;
  }
  box.SetSelFontSize(size);
  box.SetSelColor(colour);
}

void AddRtfLine(ReportSink& box, std::string_view text, int width) {
  std::string line;
  const size_t colon = text.find(':');
  // With a width of -1 or no colon, the text is written as it is. A width of 0 still splits at the
  // colon and adds the TAB but no blanks. For "Pot: 5" at width 8, "Pot:" gets 4 blanks, then TAB,
  // then " 5".
  if (width != -1 && colon != std::string_view::npos) {
    line = text.substr(0, colon + 1);
    const size_t length = CountCharacters(line);
    if (width > 0 && length < static_cast<size_t>(width))
      line.append(static_cast<size_t>(width) - length, ' ');
    line += '\t';
    line += text.substr(colon + 1);
  } else {
    line = text;
  }
  line += '\r';
  box.SetSelText(line);
}

std::string PadNumber(double value, int width) {
  std::string text = report::Fixed(value, 2);
  // No digit before the point when the whole part is 0: ".50", "-.46".
  const size_t zero = text.starts_with('-') ? 1 : 0;
  // Only a whole part of exactly 0 loses its digit: 0.5 gives ".50", while 10.5 stays "10.50". At
  // width 6, ".50" becomes "   .50".
  if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
  if (width > 0 && text.size() < static_cast<size_t>(width))
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  return text;
}

bool ShowsSpecificHand(std::string_view outputType) {
  return outputType == kTwoPlusTwo;
}

void WriteReport(ReportSink& rtfSummary, const CalcInfo& LastCalc, std::string_view outputType,
                 std::string_view productPage) {
  // The box is cleared first, so an empty record leaves it blank.
  rtfSummary.Clear();
  // A record without a completed run (a check that failed changes the mode alone) has
  // nothing to report.
  if (LastCalc.Results.empty()) return;
  // Any other report type leaves the box empty.
  if (outputType == kPlainText)
    report::WritePlainText(rtfSummary, LastCalc);
  else if (outputType == kTwoPlusTwo)
    report::WriteMarkup(rtfSummary, LastCalc, productPage);
}

}  // namespace qm
