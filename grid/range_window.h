// The base of the two range windows, frmManager and frmNewRange: a white window with the
// decorative strip Image1 at its left, the editing grid (shapeCardBack, lblCards, shapeBlue)
// with chkHalf, the selected share, the Shift tip and txtRangeAbbr under it, cmdOK at the
// bottom right, and a close that writes the window's position to its section and resets the
// main window's mouse pointer.
#pragma once

#include <string>
#include <string_view>

#include "grid/hand_grid.h"
#include "grid/range_window_parts.h"
#include "platform/qt/control_array.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"

namespace qm {

class WindowRegistry;

struct RangeWindowDesign {
  std::string_view name;     // "frmManager"
  std::string_view caption;  // "Range Manager"
  FormBorder border;
  double clientWidth, clientHeight;
  double blueLeft, blueTop;  // shapeBlue, the grid's origin
  std::string_view section;  // of the settings file, for the position
  std::string_view shareName, shareCaption;
  FontSpec shareFont;
  Color tipColor;  // of the Shift tip
};

class RangeWindow : public Form {
 public:
  GridHost Grid() const { return {shapeCardBack, lblCards, shapeBlue, &chkHalf}; }

  Image& Image1;
  mutable ControlArray<Shape> shapeCardBack{"shapeCardBack"};
  mutable ControlArray<Label> lblCards{"lblCards"};
  Shape& shapeBlue;

 private:
  UnderGrid underGrid_;

 public:
  CheckBox& chkHalf;
  TextBox& txtRangeAbbr;
  // "OK" at the bottom right.
  CommandButton& cmdOK;

 protected:
  RangeWindow(WindowRegistry& windows, const RangeWindowDesign& design);

  // Left and Top to the window's section; the main window's pointer back to the default.
  void Form_QueryUnload() override;
  // txtRangeAbbr = the abbreviation of the grid's range.
  void ShowGridAbbreviation();

  WindowRegistry& windows_;
  // The selected share under the grid (lblRangeInfo, lblPercSelected).
  Label& share_;

 private:
  std::string section_;
};

}  // namespace qm
