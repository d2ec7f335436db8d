/*
 * Checks the inputs of the three analysis modes before a run. Each validator runs its checks in a
 * fixed order and stops at the first one that fails: Fail shows a single exclamation box and
 * returns false. Amounts are read through GetAmount, and the size and sign checks run before the
 * numeric checks. Last of all, FindAmountOutOfRange names the amount whose run would go out of
 * range, and the numeric message of that amount's box is shown.
 */
#include "mainwindow/input_checks.h"

#include <string>
#include <string_view>

#include "analysis/amounts.h"
#include "analysis/analysis_run.h"
#include "hands/combos.h"
#include "platform/dialogs.h"

namespace qm {

namespace {

// A title and text pair for the messages that more than one check shows.
struct Message {
  std::string_view title;
  std::string_view text;
};

// The numeric messages of the amount boxes; they also refuse amounts whose run would give
// figures beyond a double.
constexpr Message kCallPotNotNumeric{"Pot Size Error",
                                     "The pot size contains non-numeric characters"};
constexpr Message kCallCallNotNumeric{"Call Size Error",
                                      "The call size contains non-numeric characters"};
constexpr Message kRaisePotNotNumeric{"Pot Size", "The pot size contains non-numeric characters"};
constexpr Message kRaiseCallNotNumeric{"Call Size", "The call size contains illegal characters"};
constexpr Message kRaiseShoveNotNumeric{
    "Shove Size", "The amount your opponent must call when you shove contains illegal characters."};

// Shows the check's box; the result is false, for the caller to return.
bool Fail(std::string_view title, std::string_view text) {
  MsgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
  return false;
}

bool Fail(const Message& message) { return Fail(message.title, message.text); }

// The weight sum of a range from its file, without card removal.
double RangeWeight(const std::string& name) {
  // The text filled by LoadRangeCombos is not read again. Only the weight sum decides, so a range
  // whose combos all weigh 0 counts as empty.
  std::string text;
  return SumComboWeights(LoadRangeCombos(name, "Xx", "Yy", text));
}

bool IsNumericBox(const InputControls& frm, int index) {
  return IsNumeric(frm.txtNumber(index).Text());
}

}  // namespace

// Reads the box's text and leaves the parsing to the text overload of GetAmount.
double GetAmount(const InputControls& frm, int Index) {
  return GetAmount(frm.txtNumber(Index).Text());
}

bool ValidateCallInputs(const InputControls& frm) {
  const std::string name = frm.cmboRanges(0).Text();
  if (name.empty()) return Fail("Missing Range", "Please choose a range for your opponent.");
  if (RangeWeight(name) == 0)
    return Fail("No Hands in Range", "No hands in your opponent's current range.");
  // This runs before the two "greater than zero" checks. So pot 0 with call 0 gets the "greater
  // than the amount you have to call" message, and pot 5 with call 5 fails here as well.
  if (GetAmount(frm, 1) >= GetAmount(frm, 0))
    return Fail("Pot Size Error", "The pot size must be greater than the amount you have to call.");
  if (GetAmount(frm, 0) <= 0) return Fail("Pot Size Error", "The pot size must be greater than zero.");
  if (GetAmount(frm, 1) <= 0)
    return Fail("Call Size Error", "The amount to call must be greater than zero.");
  if (!IsNumericBox(frm, 0)) return Fail(kCallPotNotNumeric);
  if (!IsNumericBox(frm, 1)) return Fail(kCallCallNotNumeric);
  // The call mode has no shove, so 0 is passed for it. kCall blames the call box, and any other
  // non-kNone result blames the pot box.
  switch (FindAmountOutOfRange(kPreflopCall, GetAmount(frm, 0), GetAmount(frm, 1), 0)) {
    case RunAmount::kNone: return true;
    case RunAmount::kCall: return Fail(kCallCallNotNumeric);
    default: return Fail(kCallPotNotNumeric);
  }
}

// Only the names of the two ranges are checked, not their weights.
bool ValidateRaiseInputs(const InputControls& frm) {
  if (frm.cmboRanges(1).Text().empty())
    return Fail("Missing Range", "You must assign or create a range of hands for your opponent.");
  if (frm.cmboRanges(2).Text().empty())
    return Fail("Missing Range",
                "You must assign or create a range of hands for your opponent to call with.");
  if (GetAmount(frm, 2) <= 0) return Fail("Pot Size", "The pot size must be greater than zero.");
  // A call of exactly 0 passes, unlike the pot and the shove.
  if (GetAmount(frm, 3) < 0)
    return Fail("Call Amount", "The amount you must call cannot be a negative number.");
  if (GetAmount(frm, 4) <= 0)
    return Fail("Shove Size", "The amount your opponent must call must be greater than zero.");
  if (!IsNumericBox(frm, 2)) return Fail(kRaisePotNotNumeric);
  // An empty call box skips the numeric test. Its amount is whatever GetAmount returns for empty
  // text, which has already passed the sign check above.
  if (!frm.txtNumber(3).Text().empty() && !IsNumericBox(frm, 3)) return Fail(kRaiseCallNotNumeric);
  if (!IsNumericBox(frm, 4)) return Fail(kRaiseShoveNotNumeric);
  switch (FindAmountOutOfRange(kPreflopRaise, GetAmount(frm, 2), GetAmount(frm, 3),
                               GetAmount(frm, 4))) {
    case RunAmount::kNone: return true;
    case RunAmount::kCall: return Fail(kRaiseCallNotNumeric);
    case RunAmount::kShove: return Fail(kRaiseShoveNotNumeric);
    // Any other result blames the pot box.
    default: return Fail(kRaisePotNotNumeric);
  }
}

// Equity mode checks no amounts, only that the chosen range has weight.
bool ValidateEquityInputs(const InputControls& frm) {
  const std::string name = frm.cmboRanges(3).Text();
  if (name.empty()) return Fail("Select Range", "Please select a range for your opponent.");
  if (RangeWeight(name) == 0)
    return Fail("Empty Range", "Your opponent's range is empty. Please select another range.");
  return true;
}

}  // namespace qm
