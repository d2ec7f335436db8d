/*
 * Builds a range on the hand grid and stores it under a name. The constructor lays out the
 * instructions, the colour key, the name box with its frame, the save check box and Cancel, then
 * connects the handlers. Form_Load places the window and builds the grid. Each cell click toggles
 * the class, then refreshes the selected share and the abbreviation. OK checks the name and writes
 * the grid's range text; on success it refreshes the range lists, selects the name in the main
 * window's chooser and unloads, while Cancel only hides the window.
 */
#include "grid/frm_new_range.h"

#include <array>
#include <string>

#include "grid/range_lists.h"
#include "grid/window_helpers.h"
#include "grid/window_registry.h"
#include "hands/notation.h"
#include "hands/range_text.h"
#include "platform/number_text.h"

namespace qm {

namespace {

// The window and its layout, in twips.
constexpr double kClientWidth = 12195;
constexpr double kClientHeight = 9105;
constexpr double kBlueLeft = 1260;
constexpr double kBlueTop = 840;
// The column right of the grid: instructions, key, name.
constexpr double kSideLeft = 7440;
constexpr double kSideWidth = 4515;
constexpr double kKeyTop = 3180;
constexpr double kNameTop = 5640;

constexpr Color kTipColor{0x808080};
constexpr Color kKeyBorder{0x404040};
const FontSpec kHeadingFont{"Arial", 12.75, true};
const FontSpec kTextFont{"Arial", 9.75};

// The name OK saves under when the range is not kept for future use.
constexpr std::string_view kTempRangeName = "Temp Range1";
// The KeyAscii value that txtRangeName_KeyPress treats as Enter.
constexpr int kEnterKey = 13;

struct KeyEntry {
  Color color;
  std::string_view caption;
};
// The order of these entries sets each key row's position from the top and its index in shapeKey
// and lblKey.
constexpr std::array<KeyEntry, 5> kKey = {{
    {SuitedColor, "Suited Hands"},
    {OffsuitColor, "Offsuit Hands"},
    {PairColor, "Paired Hands"},
    {SelFullColor, "Selected Hands"},
    {SelHalfColor, "Half as Likely"},
}};

// The box sits inside shapeNameFrame, 120 twips in from each side and 90 below its top, so the
// frame draws its border.
TextBox& DesignNameBox(QWidget* window) {
  auto* box = new TextBox(window, "txtRangeName");  // owned by the window
  box->SetFont({"Arial", 12});
  box->SetBorderStyle(Border::None);
  box->Move(kSideLeft + 120, kNameTop + 390, kSideWidth - 240, 375);
  return *box;
}

Shape& DesignNameFrame(QWidget* window) {
  auto* frame = new Shape(window, "shapeNameFrame");  // owned by the window
  frame->SetKind(ShapeKind::RoundedRectangle);
  frame->SetBorderColor(kKeyBorder);
  frame->Move(kSideLeft, kNameTop + 300, kSideWidth, 555);
  return *frame;
}

// The box starts checked, so by default the name box is enabled and OK saves under the name typed
// there.
CheckBox& DesignSaveBox(QWidget* window) {
  auto* box = new CheckBox(window, "chkSaveRange");  // owned by the window
  box->SetCaption("Save this range for future use");
  box->SetFont({"Arial", 11.25});
  box->SetBackStyle(BackMode::Transparent);
  box->Move(kSideLeft, kNameTop + 990, kSideWidth, 375);
  box->SetValue(1);
  return *box;
}

}  // namespace

// lblPercSelected is bound to share_, the share label that RangeWindow creates from the
// "lblPercSelected" entry of the spec.
FrmNewRange::FrmNewRange(WindowRegistry& windows)
    : RangeWindow(windows,
                  {"frmNewRange", "Create a New Range for your Opponent", FormBorder::FixedSingle,
                   kClientWidth, kClientHeight, kBlueLeft, kBlueTop, "New", "lblPercSelected",
                   "0% Selected", FontSpec{"Arial", 9}, kTipColor}),
      lblPercSelected(share_),
      lblCreateRange(DesignLabel(this, "lblCreateRange", "Create a Range:", kBlueLeft + 100, 300,
                                 5565, 420, {"Arial", 14.25, true})),
      shapeNameFrame(DesignNameFrame(this)),
      txtRangeName(DesignNameBox(this)),
      chkSaveRange(DesignSaveBox(this)),
      cmdCancel(
          DesignButton(this, "cmdCancel", "Cancel", kBlueLeft + 100, ButtonTop(kClientHeight))) {
  DesignInstructions();
  DesignKey();

  lblCards.Connect(&Label::Click, this, &FrmNewRange::lblCards_Click);
  connect(&chkSaveRange, &CheckBox::Click, this, &FrmNewRange::chkSaveRange_Click);
  connect(&txtRangeName, &TextBox::KeyPress, this, &FrmNewRange::txtRangeName_KeyPress);
  connect(&cmdOK, &CommandButton::Click, this, &FrmNewRange::cmdOK_Click);
  connect(&cmdCancel, &CommandButton::Click, this, &FrmNewRange::cmdCancel_Click);
}

void FrmNewRange::DesignInstructions() {
  DesignLabel(this, "lblInstructions", "Instructions", kSideLeft, 780, kSideWidth, 360,
              kHeadingFont);
  DesignLabel(this, "lblInstruction1",
              "A range is a group of hands you believe your opponent can have in some "
              "situation.",
              kSideLeft, 1230, kSideWidth, 510, kTextFont);
  DesignLabel(this, "lblInstruction2",
              "From the grid, select the hands you want to belong in your opponent's range by "
              "clicking on them.",
              kSideLeft, 1830, kSideWidth, 600, kTextFont);
  DesignLabel(this, "lblInstruction3",
              "When you're done, pick a short descriptive name for the range, then click OK.",
              kSideLeft, 2520, kSideWidth, 510, kTextFont);
}

void FrmNewRange::DesignKey() {
  DesignLabel(this, "lblKeyTitle", "Key", kSideLeft, kKeyTop, kSideWidth, 360, kHeadingFont);
  for (int i = 0; i < static_cast<int>(kKey.size()); ++i) {
    // Rows are 345 twips apart from 450 below the key title. Row 0 starts at 3630 and row 4 at
    // 5010, so the last caption ends at 5295, above the name title at 5640.
    const double top = kKeyTop + 450 + 345 * i;
    Shape& swatch = shapeKey.Design(this, i);
    swatch.SetBackStyle(BackMode::Opaque);
    swatch.SetBackColor(kKey[i].color);
    swatch.SetBorderColor(kKeyBorder);
    swatch.Move(kSideLeft, top, 255, 255);
    Label& caption = lblKey.Design(this, i);
    caption.SetCaption(kKey[i].caption);
    caption.SetFont(kTextFont);
    caption.SetBackStyle(BackMode::Transparent);
    caption.Move(kSideLeft + 390, top, kSideWidth - 390, 285);
  }
  DesignLabel(this, "lblNameTitle", "Range Name:", kSideLeft, kNameTop, kSideWidth, 285,
              {"Arial", 9.75, true});
}

// Unlike the manager, no range list is refilled here, so the grid starts as BuildGrid leaves it.
void FrmNewRange::Form_Load() {
  RestoreFormPosition(*this, "New");
  BuildGrid(Grid());
}

void FrmNewRange::lblCards_Click(int Index) {
  ToggleCell(Grid(), Index);
  lblPercSelected.SetCaption(SelectedShareText(Grid()));
  ShowGridAbbreviation();
}

void FrmNewRange::chkSaveRange_Click() {
  if (chkSaveRange.Value() == 1) {
    txtRangeName.SetEnabled(true);
    txtRangeName.SetFocus();
    // Typing replaces the whole name.
    txtRangeName.SetSelStart(0);
    // The length is taken from the QString, so it counts the box's own characters rather than the
    // bytes of the std::string.
    txtRangeName.SetSelLength(static_cast<int>(ToQString(txtRangeName.Text()).size()));
  } else {
    // With the box cleared, OK always saves under the one temporary name, and the disabled box
    // keeps the user from changing it.
    txtRangeName.SetText(kTempRangeName);
    txtRangeName.SetEnabled(false);
  }
}

void FrmNewRange::txtRangeName_KeyPress(int& KeyAscii) {
  // Any other key passes through unchanged.
  if (KeyAscii != kEnterKey) return;
  // KeyAscii is taken by reference, and the 0 written back stops the Enter from reaching the box
  // as typed text.
  KeyAscii = 0;
  cmdOK_Click();
}

void FrmNewRange::cmdOK_Click() {
  const std::string name = txtRangeName.Text();
  // An invalid name returns before anything is written or refreshed.
  if (!ValidateRangeName(name)) return;
  // A range that could not be written keeps the window open with its grid and name.
  if (!SaveRangeOrReport(name, GetGridRangeText(Grid()))) return;
  ShowRangeSaved(name);
  RefreshRangeLists(windows_);
  // The chooser index is read now: another "Create a New Range..." link may have been used
  // while this window was open.
  const int chooser = static_cast<int>(ReadLeadingNumber(windows_.frmMain().LastEditCaption()));
  SelectRangeInCombo(windows_.frmMain(), chooser, name);
  Unload();
}

void FrmNewRange::cmdCancel_Click() {
  // Only hidden: grid, name and both check boxes wait for the next showing; nothing written.
  Hide();
}

}  // namespace qm
