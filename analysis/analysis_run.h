// One analysis run: the equity, fold share and EV of all 169 classes for one all-in decision,
// class by class in hand-index order, with progress, a stop test and a yield after each class.
// The run touches no window: its caller gives the amounts, the flag, progress and the yield.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "hands/hand_class.h"

namespace qm {

// The analysis modes, by the index of their Calculate button.
enum AnalysisMode : std::int32_t {
  kPreflopCall = 1,   // the opponent is all in: call or fold
  kPreflopRaise = 2,  // go all in or fold
  kEquityOnly = 3,    // equity alone, EV 0
};

// The record of one run, kept by the main window as LastCalc. Nothing clears it: a field that
// a run's mode does not write keeps the value of an earlier run.
struct CalcInfo {
  std::int32_t Mode = 0;
  double Pot = 0;
  double CallAmount = 0;
  std::string DroppedHands;  // Preflop Raise: classes the calling range adds, set at "22"
  std::string Results;       // the results table of the last completed run
  double ShoveAmount = 0;
  std::string RangeName;
  std::string CallingRangeName;
  std::string RangeText;
  std::string CallingRangeText;
};

// What the run asks of its caller between and during classes.
struct RunHooks {
  // The current amount of amount box index 0..4, read while each class is computed.
  std::function<double(int index)> amount;
  // Called after each class with the number of classes done, 1 to 169.
  std::function<void(int done)> progress;
  // Lets pending events run; the flag can change only here.
  std::function<void()> yield;
};

// The unrounded figures of one class.
struct ClassFigures {
  double ev = 0;
  double equity = 0;  // -1 when the opponent never calls
  double fold = 1;
};

struct RunOutcome {
  bool completed = false;
  int classesDone = 0;
  std::string results;  // the results table, 169 lines; empty when the run stopped
  std::array<ClassFigures, kNumHands> figures{};
};

// The EV of calling an all-in: the final pot is pot + call, of which the player wins the equity
// share, having put in call; folding is worth 0.
double CallEV(double equity, double pot, double call);

// The EV of going all in: when the opponent calls (share of the time) the final pot is
// pot + call + 2 * shove, of which the player has put in call + shove; when he folds the
// player wins the pot. The sums are formed as written.
double RaiseEV(double share, double equity, double pot, double call, double shove);

// The pot odds of a call: the pot over the amount to call.
double GetPotOdds(double pot, double call);

// The share of the final pot that a call at these odds needs to break even: 1 / (odds + 1).
double GetBreakEven(double odds);

// The return on the amount called: the EV over it.
double GetROI(double ev, double call);

// An amount box of a run's inputs.
enum class RunAmount { kNone, kPot, kCall, kShove };

// Whether every figure of a run of the mode with these amounts is a finite number, whatever
// equity and calling share a class gets: its EV (and the sums in it), its ROI as the hover box
// shows it, in percent, and in Preflop Call the pot odds and break-even. kNone when all are.
// Otherwise the amount to blame: the largest of the mode's amounts (the earlier box on a tie)
// when an EV is beyond a double; when only a figure divided by the amount to call is, that
// amount if it is below 1, since dividing by it made the figure larger, else the largest.
RunAmount FindAmountOutOfRange(std::int32_t mode, double pot, double call, double shove);

// Runs the analysis of LastCalc.Mode on the range names and texts in LastCalc. A range text
// that is empty is read from its file and handed back into LastCalc. Writes
// LastCalc.DroppedHands at the last class of a Preflop Raise run and no other field.
// Stops after the class whose progress report finds calculating false. The amounts are read
// afresh for each class; when a change during the run would take its figures beyond a double
// (FindAmountOutOfRange), the class is computed with LastCalc's amounts, those it began with.
RunOutcome RunAnalysis(CalcInfo& LastCalc, const bool& calculating, const RunHooks& hooks);

}  // namespace qm
