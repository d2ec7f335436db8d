// What the two range windows, the range manager and the new-range window, design and do alike:
// labels, the decorative strip, the "Maybe" box, the tip and the abbreviation under the grid,
// the selected share and the buttons.
#pragma once

#include <string>
#include <string_view>

#include "grid/hand_grid.h"
#include "platform/qt/controls.h"

namespace qm {

// A label with its caption and font, placed in twips.
Label& DesignLabel(QWidget* container, std::string_view name, std::string_view caption, double left,
                   double top, double width, double height, const FontSpec& font);

// Image1: the side picture stretched over a strip along the window's left edge.
Image& DesignSideStrip(QWidget* form, double height);

// The controls under a range window's grid, laid out from the grid's left edge and the first
// line below it: chkHalf ("Maybe"), the selected share at the right (caption and font given),
// the Shift tip, and txtRangeAbbr under the label "Abbreviated Format:".
struct UnderGrid {
  CheckBox& chkHalf;
  Label& share;
  Label& tip;
  TextBox& txtRangeAbbr;
};
UnderGrid DesignUnderGrid(QWidget* container, const Shape& shapeBlue, std::string_view shareName,
                          std::string_view shareCaption, const FontSpec& shareFont);

// The buttons of the range windows: kButtonWidth x kButtonHeight, kEdge from the window's
// bottom edge (ButtonTop) and from its left or right edge.
inline constexpr double kButtonWidth = 1455;
inline constexpr double kButtonHeight = 495;
inline constexpr double kEdge = 240;
double ButtonTop(double clientHeight);

// A command button in MS Sans Serif 12 pt.
CommandButton& DesignButton(QWidget* container, std::string_view name, std::string_view caption,
                            double left, double top);

// The selected share of the grid as the labels show it: the weighted combinations over 1326
// as a percentage with one decimal, shortest text with a full stop, then "% selected".
std::string SelectedShareText(const GridHost& grid);

// Writes the range's file. When it cannot be written, a critical box says so ("The range
// "name" could not be saved.") and the result is false, so the caller does not go on as if
// the range were saved.
bool SaveRangeOrReport(std::string_view name, std::string_view text);

// The information box after a range was saved: "The range "name" was saved successfully!".
void ShowRangeSaved(std::string_view name);

}  // namespace qm
