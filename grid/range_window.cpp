/*
 * Builds the parts both range windows share from a RangeWindowDesign, and handles their closing
 * and their abbreviation line.
 */
#include "grid/range_window.h"

#include "grid/window_helpers.h"
#include "grid/window_registry.h"
#include "hands/notation.h"

namespace qm {

// The initialisers run in declaration order: shapeBlue exists before DesignUnderGrid reads its
// position, and underGrid_ is built before chkHalf, txtRangeAbbr and share_ take references into
// it.
RangeWindow::RangeWindow(WindowRegistry& windows, const RangeWindowDesign& design)
    : Form(design.name),
      Image1(DesignSideStrip(this, design.clientHeight)),
      shapeBlue(DesignGrid(this, shapeCardBack, lblCards, design.blueLeft, design.blueTop)),
      underGrid_(DesignUnderGrid(this, shapeBlue, design.shareName, design.shareCaption,
                                 design.shareFont)),
      chkHalf(underGrid_.chkHalf),
      txtRangeAbbr(underGrid_.txtRangeAbbr),
      cmdOK(DesignButton(this, "cmdOK", "OK", design.clientWidth - kEdge - kButtonWidth,
                         ButtonTop(design.clientHeight))),
      windows_(windows),
      share_(underGrid_.share),
      section_(design.section) {
  SetCaption(design.caption);
  SetBackColor(kWhite);
  SetBorderStyle(design.border);
  SetMaxButton(false);
  SetFont({"Arial", 9});
  SetClientSize(design.clientWidth, design.clientHeight);
  underGrid_.tip.SetForeColor(design.tipColor);
}

void RangeWindow::Form_QueryUnload() {
  WriteFormPosition(*this, section_);
  windows_.frmMain().ResetMousePointer();
}

// The text comes from the cell colours through GetGridRangeText, so it includes clicks not yet
// saved.
void RangeWindow::ShowGridAbbreviation() {
  txtRangeAbbr.SetText(GetRangeAbbr(GetGridRangeText(Grid())));
}

}  // namespace qm
