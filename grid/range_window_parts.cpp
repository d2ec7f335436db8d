/*
 * Creates the controls that both range windows place alike, each owned by the container passed in
 * and returned by reference, plus the share text and save messages they use after grid edits.
 * DesignUnderGrid positions everything from shapeBlue's corner plus the span BuildGrid will give
 * the cells, because shapeBlue itself is only resized once the grid is built. A save is split into
 * SaveRangeOrReport, the write with its error box, and ShowRangeSaved, the confirmation.
 */
#include "grid/range_window_parts.h"

#include "grid/range_window_pictures.h"
#include "hands/notation.h"
#include "hands/range_text.h"
#include "platform/dialogs.h"
#include "platform/number_text.h"

namespace qm {

namespace {

constexpr double kStripWidth = 900;
constexpr double kAllCombos = 1326;
// The cells as BuildGrid lays them out: 100 twips inside shapeBlue, 13 cells of 405 twips
// with 12 gaps of 25. shapeBlue only takes that size when the grid is built.
constexpr double kGridMargin = 100;
// 13 * 405 + 12 * 25 = 5265 + 300 = 5565 twips, both the width and the height of the cells.
constexpr double kCellsSpan = 13 * 405 + 12 * 25;
constexpr double kShareWidth = 1800;
constexpr Color kAbbrColor{0x404040};

}  // namespace

Label& DesignLabel(QWidget* container, std::string_view name, std::string_view caption, double left,
                   double top, double width, double height, const FontSpec& font) {
  auto* label = new Label(container, name);  // owned by the container
  label->SetCaption(caption);
  label->SetFont(font);
  label->SetBackStyle(BackMode::Transparent);
  label->Move(left, top, width, height);
  return *label;
}

Image& DesignSideStrip(QWidget* form, double height) {
  auto* strip = new Image(form, "Image1");  // owned by the window
  strip->SetPicture(DrawSideStrip());
  strip->SetStretch(true);
  strip->Move(0, 0, kStripWidth, height);
  return *strip;
}

UnderGrid DesignUnderGrid(QWidget* container, const Shape& shapeBlue, std::string_view shareName,
                          std::string_view shareCaption, const FontSpec& shareFont) {
  const double left = shapeBlue.Left() + kGridMargin;
  const double width = kCellsSpan;
  // The first line under the cells, 90 twips below them: with shapeBlue at top 300 this is 300 +
  // 100 + 5565 + 90 = 6055.
  const double top = shapeBlue.Top() + kGridMargin + kCellsSpan + 90;

  auto* chkHalf = new CheckBox(container, "chkHalf");  // owned by the container
  chkHalf->SetCaption("Make next selection \"Maybe\" (half as likely)");
  chkHalf->SetBackStyle(BackMode::Transparent);
  // chkHalf takes the line's width less the share's 1800 twips, so the two sit side by side on the
  // same line.
  chkHalf->Move(left, top, width - kShareWidth, 300);

  Label& share = DesignLabel(container, shareName, shareCaption, left + width - kShareWidth,
                             top + 30, kShareWidth, 300, shareFont);
  share.SetAlignment(TextAlign::RightJustify);

  Label& tip = DesignLabel(container, "lblTip",
                           "Tip: Hold Shift while clicking to select similar groups of hands.",
                           left, top + 360, width, 255, {"Arial", 9});

  DesignLabel(container, "lblAbbrTitle", "Abbreviated Format:", left, top + 720, width, 255,
              {"Arial", 9, true});
  auto* abbr = new TextBox(container, "txtRangeAbbr");  // owned by the container
  abbr->SetMultiLine(true);
  abbr->SetLocked(true);
  abbr->SetBorderStyle(Border::None);
  abbr->SetForeColor(kAbbrColor);
  abbr->SetFont({"Arial", 9});
  abbr->SetText("None");
  abbr->Move(left, top + 975, width, 690);
  // The rows below sit at fixed offsets from top: the tip at 360, the title at 720 and the
  // abbreviation box at 975, which has 690 twips for several lines of text.
  return {*chkHalf, share, tip, *abbr};
}

double ButtonTop(double clientHeight) {
  // For example, a client height of 7000 puts the button top at 7000 - 240 - 495 = 6265.
  return clientHeight - kEdge - kButtonHeight;
}

CommandButton& DesignButton(QWidget* container, std::string_view name, std::string_view caption,
                            double left, double top) {
  auto* button = new CommandButton(container, name);  // owned by the container
  button->SetCaption(caption);
  button->SetFont({"MS Sans Serif", 12});
  button->Move(left, top, kButtonWidth, kButtonHeight);
  return *button;
}

std::string SelectedShareText(const GridHost& grid) {
  // For example, a weighted count of 331.5 is 25 percent of 1326 and shows as "25% selected".
  return FormatNumber(GetPercent(CountSelectedCombos(grid), kAllCombos, 1)) + "% selected";
}

bool SaveRangeOrReport(std::string_view name, std::string_view text) {
  // On success no box is shown here; callers follow with ShowRangeSaved themselves.
  if (SaveRange(name, text)) return true;
  MsgBox("The range \"" + std::string(name) + "\" could not be saved.", MsgButtons::OKOnly,
         MsgIcon::Critical, "Error");
  return false;
}

void ShowRangeSaved(std::string_view name) {
  MsgBox("The range \"" + std::string(name) + "\" was saved successfully!", MsgButtons::OKOnly,
         MsgIcon::Information);
}

}  // namespace qm
