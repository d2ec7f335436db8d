// What the two report types share inside the report: the number forms, the fonts of the
// "Plain Text" report, the pot odds, and the writers of each type.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/analysis_run.h"
#include "mainwindow/report.h"

namespace qm::report {

// The full form: at most 15 significant digits, no trailing zeros ("100", "0.5", "0.3").
std::string Full(double value);
// value rounded to decimals (a tie to the even digit), then in the full form ("12.35", "100").
std::string Rounded(double value, int decimals);
// Exactly decimals decimals with a digit before the point ("0.853", "-1.000"); a value that
// rounds to zero carries no sign.
std::string Fixed(double value, int decimals);

// Pot divided by the amount to call; none when that is no finite number above -1 (an amount
// to call of 0), where the pot odds and the break-even point read "N/A".
std::optional<double> PotOdds(const CalcInfo& LastCalc);
inline constexpr std::string_view kNotAvailable = "N/A";

// Arial 14 and Courier New 10, both black.
void SetTitleFont(ReportSink& box);
void SetBodyFont(ReportSink& box);

// The class's fields in the results table.
struct HandResult {
  double ev = 0;
  double eq = 0;
  double fold = 0;
};
HandResult ReadHandResult(const CalcInfo& LastCalc, std::string_view hand);

// The EV of going all in written out with the run's figures, rounded as both report types
// show it: "(fold*pot)+(1-fold)*(eq*(pot+call+2*shove)-(call+shove))".
std::string RaiseFormula(const CalcInfo& LastCalc, const HandResult& result);

void WritePlainText(ReportSink& box, const CalcInfo& LastCalc);
void WriteMarkup(ReportSink& box, const CalcInfo& LastCalc, std::string_view productPage);

}  // namespace qm::report
