#include "grid/frm_manager.h"

#include <filesystem>
#include <system_error>

#include "grid/range_lists.h"
#include "grid/range_window_pictures.h"
#include "grid/window_helpers.h"
#include "grid/window_registry.h"
#include "hands/notation.h"
#include "hands/range_text.h"
#include "platform/dialogs.h"

namespace qm {

namespace {

// The window and its layout, in twips.
constexpr double kClientWidth = 13665;
constexpr double kClientHeight = 8880;
constexpr double kListLeft = 1140;
constexpr double kListWidth = 3480;
constexpr double kBlueLeft = 4860;
constexpr double kBlueTop = 720;
// The command pictures: two columns right of the grid, captions under the pictures.
constexpr double kPictureSize = 720;
constexpr double kLeftColumn = 11070;
constexpr double kRightColumn = 12450;
constexpr double kFirstRow = 840;
constexpr double kRowStep = 1320;
constexpr double kCaptionWidth = 1200;

const FontSpec kCaptionFont{"Arial", 9, true};

// The range that New writes: every class at weight 0, as a cleared grid reads.
std::string EmptyRangeText() {
  return FormatRangeText({});
}

std::string Quoted(std::string_view name) {
  return "\"" + std::string(name) + "\"";
}

// A command picture at (left, top) with its caption label centred under it.
Image& DesignCommand(QWidget* window, std::string_view name, CommandPicture picture,
                     std::string_view caption, double left, double top) {
  auto* image = new Image(window, name);  // owned by the window
  image->SetPicture(DrawCommandPicture(picture));
  image->SetStretch(true);
  image->Move(left, top, kPictureSize, kPictureSize);
  DesignLabel(window, "lbl" + std::string(name.substr(3)), caption,
              left + (kPictureSize - kCaptionWidth) / 2, top + kPictureSize + 45, kCaptionWidth,
              255, kCaptionFont)
      .SetAlignment(TextAlign::Center);
  return *image;
}

// Removes a range's file; true only when a file was removed. A listed range can be without
// one: its file is named otherwise ("notes.doc" is listed as "notes"), or someone else removed
// it since the list was filled.
bool RemoveRangeFile(std::string_view name) {
  std::error_code error;
  return std::filesystem::remove(GetRangePath(name), error) && !error;
}

}  // namespace

FrmManager::FrmManager(WindowRegistry& windows)
    : RangeWindow(windows, {"frmManager", "Range Manager", FormBorder::Sizable, kClientWidth,
                            kClientHeight, kBlueLeft, kBlueTop, "Manager", "lblRangeInfo",
                            "0% selected", FontSpec{"Arial", 9.75, true}, kBlack}),
      lblRangeInfo(share_),
      lblSelectRange(DesignLabel(this, "lblSelectRange", "Select a Range:", kListLeft, 240,
                                 kListWidth, 360, {"Arial", 12.75, true})),
      lstRanges(*new ListBox(this, "lstRanges")),  // owned by the window
      lblRangeName(DesignLabel(this, "lblRangeName", "Title", kBlueLeft, 240, 5765, 420,
                               {"Arial", 14.25, true})),
      imgNew(DesignCommand(this, "imgNew", CommandPicture::New, "New", kLeftColumn, kFirstRow)),
      imgSave(
          DesignCommand(this, "imgSave", CommandPicture::Save, "Save", kRightColumn, kFirstRow)),
      imgRename(DesignCommand(this, "imgRename", CommandPicture::Rename, "Rename", kLeftColumn,
                              kFirstRow + kRowStep)),
      imgSaveAs(DesignCommand(this, "imgSaveAs", CommandPicture::SaveAs, "Save As", kRightColumn,
                              kFirstRow + kRowStep)),
      imgDelete(DesignCommand(this, "imgDelete", CommandPicture::Delete, "Delete", kLeftColumn,
                              kFirstRow + 2 * kRowStep)) {
  lstRanges.SetFont({"Arial", 9.75});
  lstRanges.Move(kListLeft, kBlueTop, kListWidth, ButtonTop(kClientHeight) - kBlueTop);
  lblRangeName.SetAlignment(TextAlign::Center);

  connect(&lstRanges, &ListBox::Click, this, &FrmManager::lstRanges_Click);
  lblCards.Connect(&Label::Click, this, &FrmManager::lblCards_Click);
  lblCards.Connect(&Label::MouseMove, this, &FrmManager::lblCards_MouseMove);
  connect(&imgNew, &Image::Click, this, &FrmManager::imgNew_Click);
  connect(&imgSave, &Image::Click, this, &FrmManager::imgSave_Click);
  connect(&imgSaveAs, &Image::Click, this, &FrmManager::imgSaveAs_Click);
  connect(&imgRename, &Image::Click, this, &FrmManager::imgRename_Click);
  connect(&imgDelete, &Image::Click, this, &FrmManager::imgDelete_Click);
  connect(&imgNew, &Image::MouseMove, this, &FrmManager::imgNew_MouseMove);
  connect(&imgSave, &Image::MouseMove, this, &FrmManager::imgSave_MouseMove);
  connect(&imgSaveAs, &Image::MouseMove, this, &FrmManager::imgSaveAs_MouseMove);
  connect(&imgRename, &Image::MouseMove, this, &FrmManager::imgRename_MouseMove);
  connect(&imgDelete, &Image::MouseMove, this, &FrmManager::imgDelete_MouseMove);
  connect(&cmdOK, &CommandButton::Click, this, &FrmManager::cmdOK_Click);
}

void FrmManager::Form_Load() {
  RestoreFormPosition(*this, "Manager");
  BuildGrid(Grid());
  // Fills the lists, this window's own too, whose first range then shows on the grid.
  RefreshRangeLists(windows_);
}

bool FrmManager::HasBeenModified() const {
  const std::string name = CurrentName();
  if (name.empty()) return false;
  return GetGridRangeText(Grid()) != ReadRange(name);
}

void FrmManager::UpdateSelLabel() {
  lblRangeInfo.SetCaption(SelectedShareText(Grid()));
}

void FrmManager::RefillRangeList() {
  refilled_ = CurrentName();
  std::string selection;
  FillRangeList(lstRanges, selection);
  refilled_.clear();
}

bool FrmManager::HasUnsavedClicks() const {
  return GetGridRangeText(Grid()) != savedGrid_;
}

void FrmManager::lstRanges_Click() {
  // A refill found the range on the grid again: its clicks not saved yet stay. (Outside a
  // refill refilled_ is empty, and no listed range has the empty name.)
  if (CurrentName() == refilled_ && HasUnsavedClicks()) return;
  // The stored range replaces whatever was clicked on the grid since.
  ResetGridColors(Grid());
  ShowRangeOnGrid(Grid(), CurrentName());
  ShowGridAbbreviation();
  lblRangeName.SetCaption(CurrentName());
  UpdateSelLabel();
  savedGrid_ = GetGridRangeText(Grid());
}

void FrmManager::lblCards_Click(int Index) {
  ToggleCell(Grid(), Index);
  UpdateSelLabel();
  ShowGridAbbreviation();
}

void FrmManager::lblCards_MouseMove(int, int, int, double, double) {
  SetHandCursor();
}
void FrmManager::imgNew_MouseMove(int, int, double, double) {
  SetHandCursor();
}
void FrmManager::imgSave_MouseMove(int, int, double, double) {
  SetHandCursor();
}
void FrmManager::imgSaveAs_MouseMove(int, int, double, double) {
  SetHandCursor();
}
void FrmManager::imgRename_MouseMove(int, int, double, double) {
  SetHandCursor();
}
void FrmManager::imgDelete_MouseMove(int, int, double, double) {
  SetHandCursor();
}

void FrmManager::imgNew_Click() {
  const std::string name = InputBox("What do you want to name the range?", "Rename Range", "");
  if (name.empty()) return;
  if (!ValidateRangeName(name)) return;
  // The empty range is written before the grid is cleared, so that a file that cannot be
  // written leaves the grid and the selection as they were.
  if (!SaveRangeOrReport(name, EmptyRangeText())) return;
  ResetGridColors(Grid());
  txtRangeAbbr.SetText("");
  UpdateSelLabel();
  RefreshRangeLists(windows_);
  SelectListItem(lstRanges, name);
}

bool FrmManager::SaveCurrentRange() {
  const std::string name = CurrentName();
  if (!SaveRangeOrReport(name, GetGridRangeText(Grid()))) return false;
  savedGrid_ = GetGridRangeText(Grid());
  ShowRangeSaved(name);
  RefreshRangeLists(windows_);
  return true;
}

void FrmManager::imgSave_Click() {
  // With the list empty there is no range to save to.
  if (CurrentName().empty()) return;
  SaveCurrentRange();
}

void FrmManager::imgSaveAs_Click() {
  const std::string name =
      InputBox("What do you want to call the new range?", "Pick a Name", CurrentName());
  if (name.empty()) return;
  if (!ValidateRangeName(name)) return;
  if (!SaveRangeOrReport(name, GetGridRangeText(Grid()))) return;
  RefreshRangeLists(windows_);
  SelectListItem(lstRanges, name);
  ShowRangeSaved(name);
}

void FrmManager::imgRename_Click() {
  const std::string old = CurrentName();
  // With the list empty there is no range to rename.
  if (old.empty()) return;
  const std::string name =
      InputBox("What do you want to rename the range to?", "Rename Range", old);
  if (!ValidateRangeName(name)) return;
  // The grid, with its unsaved clicks, goes under the new name first; the old file is removed
  // only once that is written, so a failed write loses nothing. Renaming "Temp Range1" to
  // itself rewrites the one file and removes nothing.
  if (!SaveRangeOrReport(name, GetGridRangeText(Grid()))) return;
  const bool removed = GetRangePath(old) == GetRangePath(name) || RemoveRangeFile(old);
  RefreshRangeLists(windows_);
  SelectListItem(lstRanges, name);
  if (!removed) {
    MsgBox("The range was saved as " + Quoted(name) + ", but the range " + Quoted(old) +
               " could not be removed.",
           MsgButtons::OKOnly, MsgIcon::Critical, "Error");
    return;
  }
  MsgBox("The range was successfull renamed: \r\n\r\nOld: \t" + old + "\r\nNew: \t" + name,
         MsgButtons::OKOnly, MsgIcon::Information);
}

void FrmManager::imgDelete_Click() {
  const std::string name = CurrentName();
  // With the list empty there is no range to delete.
  if (name.empty()) return;
  const MsgResult answer = MsgBox("Do you really want to delete " + Quoted(name) + "?",
                                  MsgButtons::YesNoCancel, MsgIcon::Question, "Delete?");
  if (answer != MsgResult::Yes) return;
  if (!RemoveRangeFile(name)) {
    MsgBox("The range " + Quoted(name) + " could not be deleted.", MsgButtons::OKOnly,
           MsgIcon::Critical, "Error");
    return;
  }
  RefreshRangeLists(windows_);
}

void FrmManager::cmdOK_Click() {
  if (HasBeenModified()) {
    const MsgResult answer =
        MsgBox("The range " + Quoted(CurrentName()) +
                   " has changed since you last saved it.\r\n\r\nDo you want to save the range "
                   "now?",
               MsgButtons::YesNoCancel, MsgIcon::Question, "Save Range?");
    if (answer == MsgResult::Cancel) return;
    // A range that could not be saved keeps the window open with its edits.
    if (answer == MsgResult::Yes && !SaveCurrentRange()) return;
  }
  Unload();
}

}  // namespace qm
