// Opens the new-range window with the profitable classes of the last completed run selected.
#include "mainwindow/results_to_range.h"

#include "analysis/results_table.h"
#include "grid/frm_new_range.h"
#include "grid/hand_grid.h"
#include "grid/range_window_parts.h"
#include "grid/window_registry.h"
#include "hands/hand_class.h"
#include "hands/notation.h"

namespace qm {

namespace {

constexpr int kEvField = 1;

}  // namespace

void imgSaveAsRange_Click(WindowRegistry& windows, const CalcInfo& LastCalc) {
  if (LastCalc.Results.empty()) return;
  FrmNewRange& frmNewRange = windows.frmNewRange();
  frmNewRange.Show();
  const GridHost grid = frmNewRange.Grid();
  // The window may still hold an earlier selection (hidden with Cancel); toggling the results
  // against it would deselect profitable classes that were selected. Start from a clear grid so
  // that it shows exactly the run's profitable classes.
  ResetGridColors(grid);
  for (int k = 0; k < kNumHands; ++k) {
    if (GetResultValue(LastCalc.Results, GetHandName(k), kEvField) > 0) ToggleCell(grid, k);
  }
  frmNewRange.lblPercSelected.SetCaption(SelectedShareText(grid));
  frmNewRange.txtRangeAbbr.SetText(GetRangeAbbr(GetGridRangeText(grid)));
  if (frmNewRange.txtRangeName.Enabled()) frmNewRange.txtRangeName.SetFocus();
}

}  // namespace qm
