// The 13 by 13 grid of hand classes that every window shows, and the range editor it becomes
// in the two range windows: a click selects a class, "Maybe" halves its weight, Shift extends
// the click to the class's group, and the range is read back from the cell colours, which are
// the only store of an edited range.
#pragma once

#include <QWidget>
#include <string>
#include <string_view>

#include "platform/qt/color.h"
#include "platform/qt/control_array.h"
#include "platform/qt/controls.h"

namespace qm {

// The grid controls of one window, so that one body of code serves the results grid of the
// main window and the grids of the range manager and the new-range window. Cell k of
// shapeCardBack and caption k of lblCards stand for hand index k; shapeBlue is the origin of
// the layout. chkHalf ("Maybe") exists on the two editing windows only.
struct GridHost {
  ControlArray<Shape>& shapeCardBack;
  ControlArray<Label>& lblCards;
  Shape& shapeBlue;
  CheckBox* chkHalf = nullptr;
};

// Unselected classes show their kind; selected ones their weight.
inline constexpr Color SuitedColor{0xC0C0FF};
inline constexpr Color OffsuitColor{0xE0E0E0};
inline constexpr Color PairColor{0xC0FFC0};
inline constexpr Color SelFullColor{0x6A240A};  // weight 1, white caption
inline constexpr Color SelHalfColor{0x0080FF};  // weight 0.5 ("Maybe"), black caption

// Designs the grid controls on a window as every grid has them: shapeCardBack(0), 405 x 405
// twips with an opaque fill and a &H404040 border, lblCards(0) in Tahoma 8.25 pt, centred on a
// transparent background, both hidden until BuildGrid; and shapeBlue at (blueLeft, blueTop),
// never shown. Returns shapeBlue.
Shape& DesignGrid(QWidget* container, ControlArray<Shape>& shapeCardBack,
                  ControlArray<Label>& lblCards, double blueLeft, double blueTop);

// Creates members 1 to 168 of both arrays, lays the cells out from shapeBlue (the first at
// shapeBlue + 100 twips, a gap of 25 between cells), gives every cell its class colour and
// caption, and sizes shapeBlue to enclose the cells with a margin of 100 twips.
void BuildGrid(const GridHost& form);

// The colour of an unselected class by the last character of its name: "s" suited, "o"
// offsuit, anything else a pair.
Color GetCellColor(std::string_view hand);

// Every cell back to its class colour, every caption black.
void ResetGridColors(const GridHost& form);

// Paints the stored range onto the grid: weight 1 and 0.5 classes get the selection colours,
// any other class keeps its fill; a caption is white exactly on a SelFullColor cell.
void ShowRangeOnGrid(const GridHost& form, std::string_view name);

// One click on cell k: a cell at its class colour becomes selected (at half weight when chkHalf
// is ticked), any other cell goes back to its class colour. With Shift held the whole Shift
// group of k (the class and every higher pair, or every higher kicker of its kind and high
// rank) takes the same colour.
void ToggleCell(const GridHost& form, int k);

// Whether Shift is held for the click being handled.
bool IsShiftDown();

// The selected two-card combinations, each class's count times its cell's weight (0 to 1326).
double CountSelectedCombos(const GridHost& form);

// The range text of the grid: every class with its cell's weight, "1", "0.5" or "0".
std::string GetGridRangeText(const GridHost& form);

}  // namespace qm
