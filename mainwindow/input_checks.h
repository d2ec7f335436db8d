// The input checks of the three analysis modes, run by the Calculate click before a run: each
// reads the main window's amount boxes and range choosers and reports the first failing check
// with one message box.
#pragma once

#include "platform/qt/control_array.h"
#include "platform/qt/controls.h"

namespace qm {

// The inputs the checks read: txtNumber(0..4) and cmboRanges(0..3).
struct InputControls {
  const ControlArray<TextBox>& txtNumber;
  const ControlArray<ComboBox>& cmboRanges;
};

// The amount of txtNumber(Index).
double GetAmount(const InputControls& frm, int Index);

// "Preflop Call": a range with hands in cmboRanges(0), then pot txtNumber(0) above the call
// txtNumber(1), both above 0 and both typed as numbers. True when every check passed.
// Last, amounts whose run would give figures beyond a double get the numeric message of the
// box to blame (FindAmountOutOfRange).
bool ValidateCallInputs(const InputControls& frm);
// "Preflop Raise": both ranges chosen (their files are not read), then pot, call and the
// opponent's call in txtNumber(2..4), and as last check the figures of the run as above.
bool ValidateRaiseInputs(const InputControls& frm);
// "Equity Only": a range with hands in cmboRanges(3).
bool ValidateEquityInputs(const InputControls& frm);

}  // namespace qm
