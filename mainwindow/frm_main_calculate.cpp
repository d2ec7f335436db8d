// frmMain: the Calculate click, its Progress page, the colouring of the results grid, the
// summary beside it and the result links.
#include <string>

#include "analysis/amounts.h"
#include "analysis/result_colors.h"
#include "analysis/results_table.h"
#include "hands/hand_class.h"
#include "hands/notation.h"
#include "hands/range_text.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/input_checks.h"
#include "mainwindow/main_layout.h"
#include "platform/number_text.h"
#include "platform/qt/events.h"

namespace qm {

namespace {

// Line break used between the parts of the summary texts that ShowSummary writes into txtHandInfo
// and lblResults.
constexpr std::string_view kCRLF = "\r\n";
// Progress caption shared by the call and raise modes; the equity mode builds its own caption from
// the range name in ReadRunInputs.
constexpr std::string_view kShoveMessage =
    "Please wait while we determine what hands you should go ALL IN with...";

// Index of the clicked Calculate button: 0 is the call page's button, 2 the equity page's, and any
// other index (1, the raise page's) runs a raise.
int ModeOfButton(int index) {
  if (index == 0) return kPreflopCall;
  if (index == 2) return kEquityOnly;
  return kPreflopRaise;
}

// Key of the page a run that does not complete returns to; these strings are the same as the call,
// raise and equity entries of the page keys used to caption the pages.
std::string_view InputPageOf(int mode) {
  if (mode == kPreflopCall) return "Preflop Call";
  if (mode == kEquityOnly) return "Equity Only";
  return "Preflop Raise";
}

// A number rounded to digits decimals, in its shortest text.
std::string Rounded(double value, int digits) {
  return FormatNumber(RoundHalfEven(value, digits));
}

// The share of a colour scale: value over the scale's end. A scale that ends at 0 (every
// value the same, or a best EV of exactly 0) has nothing to spread, so its values sit at the
// scale's start instead of dividing 0 by 0.
double ScaleFraction(double value, double end) {
  // For example, with equity 0.3 above the minimum and a spread of 0.6 from minimum to maximum,
  // the share is 0.5.
  return end == 0 ? 0 : value / end;
}

// The value of a field for the class that GetBestHand or GetWorstHand names; 0 for none.
double NamedValue(const std::string& table, const std::string& hand, int field) {
  return hand.empty() ? 0 : GetResultValue(table, hand, field);
}

}  // namespace

// ---- Calculate ----

void FrmMain::cmdPreflopEV_Click(int Index) {
  // One run at a time, and none before the equity table is built: a click delivered while a
  // run yields (or while start-up waits for the version check) is ignored.
  if (Calculating || !equityTableLoaded_) return;
  // ShowResultLinks also resets lblNoResults to its usual caption, so the please-wait caption must
  // be set after it.
  ShowResultLinks(false);
  lblNoResults.SetCaption(kPleaseWait);
  // The mode is stored before validation, so ValidateInputs and ReadRunInputs both work on the
  // clicked page's controls.
  LastCalc.Mode = ModeOfButton(Index);
  if (!ValidateInputs(LastCalc.Mode)) return;
  // Stores the amounts, range names and range texts in LastCalc and sets the progress caption
  // before the Progress page is shown.
  ReadRunInputs(LastCalc.Mode);

  ShowFrame("Progress");
  // Calculating goes to RunAnalysis together with the hooks; lblStopCalc_Click clears it while the
  // run yields through DoEvents.
  Calculating = true;
  lblNoResults.SetFontUnderline(true);
  const InputControls inputs{txtNumber, cmboRangesArray};
  // The run reads amounts, reports progress and yields to the event loop only through these three
  // callbacks; the amount reader holds its own copy of the input controls.
  const RunHooks hooks{
      [inputs](int index) { return GetAmount(inputs, index); },
      [this](int done) { ShowProgress(done); },
      [] { DoEvents(); },
  };
  RunOutcome outcome = RunAnalysis(LastCalc, Calculating, hooks);
  lblNoResults.SetFontUnderline(false);
  lblNoResults.SetCaption(kNoResultsCaption);
  // A run that did not complete leaves LastCalc.Results from the previous run untouched and
  // returns to the page of this run's mode.
  if (!outcome.completed) {
    ShowFrame(InputPageOf(LastCalc.Mode));
    return;
  }
  LastCalc.Results = std::move(outcome.results);
  // Calculating is cleared only once the new results are stored, so the guard at the top still
  // turns clicks away until then.
  Calculating = false;
  ColorResultsGrid();
  // The hover box of the last run goes, and shows this run's figures from the first hover on.
  frameHover.SetVisible(false);
  lblHov_Cards.SetCaption("");
  ShowSummary(LastCalc.Results, LastCalc);
  ShowResultLinks(true);
  // Index 3 of the navigation links is the "ALL IN Grid" link, so the results grid opens.
  lblNav_Click(3);
}

bool FrmMain::ValidateInputs(int mode) {
  const InputControls inputs{txtNumber, cmboRangesArray};
  if (mode == kPreflopCall) return ValidateCallInputs(inputs);
  if (mode == kEquityOnly) return ValidateEquityInputs(inputs);
  return ValidateRaiseInputs(inputs);
}

// Each mode reads its own controls: call uses chooser 0 and amount boxes 0–1, raise uses choosers
// 1–2 and boxes 2–4, equity uses chooser 3. Fields a mode does not set keep the values left by an
// earlier run.
void FrmMain::ReadRunInputs(int mode) {
  const InputControls inputs{txtNumber, cmboRangesArray};
  if (mode == kPreflopCall) {
    const std::string name = cmboRanges(0).Text();
    LastCalc.RangeText = ReadRange(name);
    lblProgressMsg.SetCaption(kShoveMessage);
    LastCalc.Pot = GetAmount(inputs, 0);
    LastCalc.CallAmount = GetAmount(inputs, 1);
    LastCalc.RangeName = name;
  } else if (mode == kPreflopRaise) {
    const std::string name = cmboRanges(1).Text();
    const std::string callingName = cmboRanges(2).Text();
    LastCalc.RangeText = ReadRange(name);
    LastCalc.CallingRangeText = ReadRange(callingName);
    lblProgressMsg.SetCaption(kShoveMessage);
    LastCalc.Pot = GetAmount(inputs, 2);
    LastCalc.CallAmount = GetAmount(inputs, 3);
    LastCalc.ShoveAmount = GetAmount(inputs, 4);
    LastCalc.RangeName = name;
    LastCalc.CallingRangeName = callingName;
  } else {
    const std::string name = cmboRanges(3).Text();
    LastCalc.RangeText = ReadRange(name);
    lblProgressMsg.SetCaption(
        "Quillmoor is determing your equity vs the following range: \r\n" + name);
    LastCalc.RangeName = name;
  }
}

void FrmMain::ShowProgress(int done) {
  lblProgressPerc.SetCaption(FormatNumber(GetPercent(done, kNumHands, 0)) + "%");
  // The cast avoids integer division; at half of kNumHands done the bar is half of kProgBarWidth
  // wide.
  picProgBar.SetWidth(done / static_cast<double>(kNumHands) * kProgBarWidth);
}

void FrmMain::lblStopCalc_Click() {
  Calculating = false;
}

void FrmMain::ColorResultsGrid() {
  const std::string& table = LastCalc.Results;
  const bool equity = LastCalc.Mode == kEquityOnly;
  // Field 2 holds each class's equity and field 1 its EV.
  const int field = equity ? 2 : 1;
  const double max = NamedValue(table, GetBestHand(table, field), field);
  const double min = NamedValue(table, GetWorstHand(table, field), field);
  for (int i = 0; i < kNumHands; ++i) {
    const double v = GetResultValue(table, GetHandName(i), field);
    std::int32_t color;
    // Equity spreads linearly from the minimum to the maximum. EV uses two scales: a loss is
    // measured against the worst loss and a gain against the best gain. For example, with a
    // minimum of -2 and a maximum of 4, an EV of -1 gives 0.5 on the "-" scale, 2 gives 0.5 on the
    // "+" scale, and 0 goes on the "+" scale at 0.
    if (equity)
      color = GetEquityColor(ScaleFraction(v - min, max - min));
    else if (v < 0)
      color = GetEVColor(ScaleFraction(v, min), "-");
    else
      color = GetEVColor(ScaleFraction(v, max), "+");
    shapeCardBack(i).SetBackColor(Color(static_cast<std::uint32_t>(color)));
  }
}

// ---- Summary and result links ----

void FrmMain::ShowSummary(const std::string& Results, const CalcInfo& Calc) {
  const std::string abbr =
      GetRangeAbbr(Calc.Mode == kPreflopRaise ? Calc.CallingRangeText : Calc.RangeText);
  std::string profitable;
  // Counts combos, not classes, so each class weighs by its combo count. A class whose EV is
  // exactly 0 counts as profitable.
  if (Calc.Mode == kPreflopCall || Calc.Mode == kPreflopRaise) {
    double count = 0;
    for (int i = 0; i < kNumHands; ++i) {
      const std::string& hand = GetHandName(i);
      if (GetResultValue(Results, hand, 1) >= 0) count += GetNumCombos(hand);
    }
    profitable = "In this situation, " + FormatNumber(GetPercent(count, kNumCombos, 0)) +
                 "% of hands are profitable.";
  }
  const std::string pot = Rounded(Calc.Pot, 2);
  const std::string call = Rounded(Calc.CallAmount, 2);
  // The call and raise modes share the grid title and legend; only the equity mode changes them.
  std::string handInfo, results, title = "ALL IN Grid";
  bool legend = true;
  if (Calc.Mode == kPreflopCall) {
    const double odds = GetPotOdds(Calc.Pot, Calc.CallAmount);
    const std::string oddsText = Rounded(odds, 2);
    handInfo = "Pot Size: " + pot + " | Call Amount: " + call + " | Odds: " + oddsText + ":1" +
               std::string(kCRLF) + "His Range: " + abbr;
    results =
        "If you call with all of the hands in green you will profit in the long run. You should "
        "fold everything else." +
        std::string(kCRLF) + std::string(kCRLF) + "Since you are getting " + oddsText +
        ":1 odds, you need " + Rounded(GetBreakEven(odds) * 100, 2) +
        "% equity in order to call." + std::string(kCRLF) + std::string(kCRLF) + profitable;
  } else if (Calc.Mode == kPreflopRaise) {
    handInfo = "Pot Size: " + pot + " | Call Amount: " + call +
               " | Shove Amount: " + Rounded(Calc.ShoveAmount, 2) + std::string(kCRLF) +
               "His Calling Range: " + abbr;
    results =
        "If you raise with all of the hands in green you will profit in the long run. For any "
        "hand, you should also consider how well you and your opponent play after the flop to "
        "decide whether or not calling is an option." +
        std::string(kCRLF) + std::string(kCRLF) + profitable;
  } else {
    handInfo = "His Range: " + abbr;
    results =
        "Equity is a meausrement of how much value you have in the current hand. In other "
        "words, it is what percentage you will win against your opponent's range.";
    title = "Equity Grid";
    // The legend explains the Go ALL IN and Fold colours, which the equity grid does not use.
    legend = false;
  }
  txtHandInfo.SetText(handInfo);
  lblResults.SetCaption(results);
  lblGridTitle.SetCaption(title);
  frameLegend.SetVisible(legend);
}

void FrmMain::ShowResultLinks(bool Show) {
  // Links from index 3 up are the results links ("ALL IN Grid", "Details"); each one goes back to
  // the unvisited colour whenever it is shown or hidden.
  for (int i = 3; i <= lblNav.UBound(); ++i) {
    lblNav(i).SetForeColor(kLinkLight);
    lblNav(i).SetVisible(Show);
  }
  lblNoResults.SetVisible(!Show);
  lblNoResults.SetCaption(kNoResultsCaption);
}

}  // namespace qm
