// frmMain: the hover box over the results grid, with one class's figures from the last run.
#include <algorithm>
#include <string>

#include "analysis/results_table.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_layout.h"
#include "platform/number_text.h"

namespace qm {

namespace {

constexpr double kCellGap = 25;       // between a cell and the box
constexpr double kValueMargin = 120;  // between a figure and the box's right edge

std::string Percent(double fraction, int digits) {
  return FormatNumber(RoundHalfEven(fraction * 100, digits)) + "%";
}

// A figure stands in the column of figures, or further left as far as it needs to end inside
// the box: the rows with long figures ("EV:", "ROI:") have short descriptions.
void PlaceFigure(Label& value, double boxWidth) {
  value.SetLeft(std::min(kHoverValueLeft, boxWidth - kValueMargin - value.Width()));
}

}  // namespace

void FrmMain::lblCards_MouseMove(int Index, int, int, double, double) {
  const std::string& table = LastCalc.Results;
  if (table.empty()) return;
  const std::string hand = lblCards(Index).Caption();
  const double ev = GetResultValue(table, hand, 1);
  const double equity = GetResultValue(table, hand, 2);
  const double fold = GetResultValue(table, hand, 3);
  const bool equityOnly = LastCalc.Mode == kEquityOnly;
  for (Label* row : {&lblHovDesc_EV, &lblHov_EV, &lblHovDesc_ROI, &lblHov_ROI})
    row->SetVisible(!equityOnly);
  const bool refill = lblHov_Cards.Caption() != hand;

  if (equityOnly) {
    lblHovDesc_FoldPerc.SetVisible(false);
    lblHov_FoldPerc.SetVisible(false);
    if (refill) {
      lblHov_Cards.SetCaption(hand);
      imgHover.SetPicture(backBlue.Picture());
      lblHovDesc_Eq.SetCaption("Equity:");
      lblHov_Eq.SetCaption(FormatNumber(RoundHalfEven(equity, 4) * 100) + "%");
      lblHov_Advice.SetCaption(equity >= 0.25 ? ":)" : ":(");
    }
  } else if (refill) {
    imgHover.SetPicture(ev > 0 ? backGreen.Picture() : backRed.Picture());
    lblHov_Cards.SetCaption(hand);
    const bool raise = LastCalc.Mode == kPreflopRaise;
    lblHovDesc_FoldPerc.SetVisible(raise);
    lblHov_FoldPerc.SetVisible(raise);
    if (raise) lblHov_FoldPerc.SetCaption(Percent(fold, 2));
    lblHovDesc_Eq.SetCaption(raise ? "Equity when Called:" : "Equity:");
    lblHov_Eq.SetCaption(equity == -1 ? "N/A" : Percent(equity, 2));
    lblHov_EV.SetCaption((ev > 0 ? "+" : "") + FormatNumber(RoundHalfEven(ev, 8)));
    lblHov_ROI.SetCaption(LastCalc.CallAmount == 0 ? "N/A"
                                                   : Percent(GetROI(ev, LastCalc.CallAmount), 1));
    lblHov_Advice.SetCaption(ev < 0    ? "You should FOLD"
                             : ev == 0 ? "FOLD or ALL IN"
                                       : "You should go ALL IN");
  }
  if (refill)
    for (Label* value : {&lblHov_Eq, &lblHov_EV, &lblHov_ROI, &lblHov_FoldPerc})
      PlaceFigure(*value, frameHover.Width());

  // Beside the cell: below it unless the page ends first, then above it; to its right unless
  // the page ends first, then to its left.
  const Shape& cell = shapeCardBack(Index);
  const Frame& page = frameContent(1);
  const double width = frameHover.Width();
  const double height = frameHover.Height();
  frameHover.SetLeft(cell.Left() + width > page.Width() ? cell.Left() - width : cell.Left());
  if (cell.Top() + cell.Height() + kCellGap + height > page.Height())
    frameHover.SetTop(cell.Top() - height - kCellGap);
  else
    frameHover.SetTop(cell.Top() + cell.Height() + kCellGap);
  frameHover.ZOrder(0);
  frameHover.SetVisible(true);
}

// The pointer has left a cell: over the page the page's own MouseMove hides the box too, but
// the pointer may as well go below the page, onto another window or off the screen.
void FrmMain::lblCards_MouseLeave(int) {
  frameHover.SetVisible(false);
}

}  // namespace qm
