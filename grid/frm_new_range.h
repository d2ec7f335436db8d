// frmNewRange, the new-range window: the user clicks a range together on the hand grid, names
// it, and OK saves it and selects it in the main window's chooser whose "Create a New
// Range..." link was used last.
//
//   shapeCardBack(k),  the grid (hand_grid.h); lblCards_Click(k) toggles a class and updates
//   lblCards(k)        lblPercSelected and txtRangeAbbr; no hand cursor here
//   chkHalf            "Maybe": the next selection gets half weight
//   lblPercSelected    "x% selected" ("0% Selected" at design)
//   txtRangeAbbr       the abbreviation of the grid ("None" at design)
//   shapeKey(0..4)     the colour key, with lblKey(0..4)
//   txtRangeName       the name, in the rounded frame shapeNameFrame; Enter runs OK
//                      (txtRangeName_KeyPress)
//   chkSaveRange       chkSaveRange_Click: cleared, the name is "Temp Range1" and fixed
//   cmdOK              cmdOK_Click: check the name, save, confirm, refill the lists, select
//                      the range in cmboRanges(lblLastEdit), unload
//   cmdCancel          cmdCancel_Click: only hides; everything stays for the next showing
//   Image1             the decorative strip at the left
// Form_Load places the window (section "New") and builds the grid; Form_QueryUnload (OK or
// the close box) writes the position back. The main window also writes into the grid,
// lblPercSelected, txtRangeAbbr and txtRangeName when it turns results into a range.
#pragma once

#include "grid/range_window.h"

namespace qm {

class FrmNewRange : public RangeWindow {
 public:
  explicit FrmNewRange(WindowRegistry& windows);

  void lblCards_Click(int Index);
  void chkSaveRange_Click();
  void txtRangeName_KeyPress(int& KeyAscii);
  void cmdOK_Click();
  void cmdCancel_Click();

  // The controls besides those of every range window, created in this order with the
  // window and owned by it.
  Label& lblPercSelected;
  Label& lblCreateRange;
  ControlArray<Shape> shapeKey{"shapeKey"};
  ControlArray<Label> lblKey{"lblKey"};
  Shape& shapeNameFrame;
  TextBox& txtRangeName;
  CheckBox& chkSaveRange;
  CommandButton& cmdCancel;

 protected:
  void Form_Load() override;

 private:
  void DesignInstructions();
  void DesignKey();
};

}  // namespace qm
