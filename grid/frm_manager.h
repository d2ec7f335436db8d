// frmManager, the range manager: the saved ranges in lstRanges, the selected range on the hand
// grid for editing, its abbreviation and selected share, and the commands New, Save, Save As,
// Rename and Delete, then OK.
//
//   lstRanges          the saved ranges; its selected entry is the current range
//                      (lstRanges_Click loads it onto the grid, dropping unsaved clicks,
//                      unless a refill only finds it again)
//   lblRangeName       the current range's name above the grid
//   shapeCardBack(k),  the grid (hand_grid.h); lblCards_Click(k) toggles a class,
//   lblCards(k)        lblCards_MouseMove(k) shows the hand cursor
//   chkHalf            "Maybe": the next selection gets half weight
//   lblRangeInfo       "x% selected" (UpdateSelLabel)
//   txtRangeAbbr       the abbreviation of the grid
//   imgNew, imgSave, imgRename, imgSaveAs, imgDelete
//                      the commands (imgX_Click), with the hand cursor (imgX_MouseMove)
//   cmdOK              cmdOK_Click: asks "Save Range?" for unsaved edits, then unloads
//   Image1             the decorative strip at the left
// Form_Load places the window (section "Manager"), builds the grid and refills the range
// lists; Form_QueryUnload writes the position back. The window is loaded unseen by the first
// refill of the range lists and reaches the rest of the program through the registry.
#pragma once

#include <string>

#include "grid/range_window.h"

namespace qm {

class FrmManager : public RangeWindow {
 public:
  explicit FrmManager(WindowRegistry& windows);

  // Whether the grid differs from the current range's file, character for character. With
  // the list empty there is no current range and nothing counts as modified.
  bool HasBeenModified() const;
  // lblRangeInfo = the grid's selected share, "0.5% selected".
  void UpdateSelLabel();
  // The text of lstRanges' selected entry; "" while the list is empty.
  std::string CurrentName() const { return lstRanges.Text(); }
  // Refills lstRanges from the folder, keeping its selection by name. A refill that finds the
  // current range again leaves the clicks on the grid that are not saved yet as they are, so a
  // refill caused by another window loses no work; otherwise the selected range is loaded from
  // its file, as choosing it in the list does.
  void RefillRangeList();

  void lstRanges_Click();
  void lblCards_Click(int Index);
  void lblCards_MouseMove(int Index, int Button, int Shift, double X, double Y);
  void imgNew_Click();
  void imgSave_Click();
  void imgSaveAs_Click();
  void imgRename_Click();
  void imgDelete_Click();
  void imgNew_MouseMove(int Button, int Shift, double X, double Y);
  void imgSave_MouseMove(int Button, int Shift, double X, double Y);
  void imgSaveAs_MouseMove(int Button, int Shift, double X, double Y);
  void imgRename_MouseMove(int Button, int Shift, double X, double Y);
  void imgDelete_MouseMove(int Button, int Shift, double X, double Y);
  void cmdOK_Click();

  // The controls besides those of every range window, created in this order with the
  // window and owned by it.
  Label& lblRangeInfo;
  Label& lblSelectRange;
  ListBox& lstRanges;
  Label& lblRangeName;
  Image& imgNew;
  Image& imgSave;
  Image& imgRename;
  Image& imgSaveAs;
  Image& imgDelete;

 protected:
  void Form_Load() override;

 private:
  // Save of the current range: its file, the saved message and a refill; false when the file
  // could not be written.
  bool SaveCurrentRange();
  // Whether the grid was clicked since its range was last loaded or saved.
  bool HasUnsavedClicks() const;

  // The grid's range text when its range was last loaded or saved.
  std::string savedGrid_;
  // While RefillRangeList runs: the range that was current before it.
  std::string refilled_;
};

}  // namespace qm
