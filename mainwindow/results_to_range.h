// Results to a new range: the image imgSaveAsRange beside the results grid opens the new-range
// window with every class of the last completed run whose EV is positive already selected.
//
// The main window connects imgSaveAsRange's Click to its own imgSaveAsRange_Click, which calls
//   imgSaveAsRange_Click(windows_, LastCalc);
// and imgSaveAsRange's MouseMove to ShowHandCursor().
#pragma once

#include "analysis/analysis_run.h"

namespace qm {

class WindowRegistry;

// Does nothing while LastCalc.Results is empty (no run has completed). Otherwise loads the
// new-range window when it is not loaded, shows it, clears its grid back to the class colours,
// selects every class whose EV (field 1 of the results table) is greater than 0 as a click on
// its cell would (at half weight while its "Maybe" box is ticked), writes lblPercSelected and
// txtRangeAbbr from the grid, and gives txtRangeName the focus when it is enabled. The chooser
// that receives the range at OK is the one of the last "Create a New Range..." link, as for
// every other opening of the window.
void imgSaveAsRange_Click(WindowRegistry& windows, const CalcInfo& LastCalc);

}  // namespace qm
