// The lists of saved ranges: the main window's four range choosers cmboRanges(0..3) and the
// range manager's lstRanges, filled again from the folder "Ranges" whenever the set of range
// files may have changed, each keeping its selection by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grid/main_window_link.h"
#include "platform/qt/controls.h"

namespace qm {

class WindowRegistry;

// The range names of the folder "Ranges": every ordinary file, sorted by file name, without
// its last four characters (".txt"; the extension is not checked, so notes.doc is "notes").
// A file name of four characters or fewer leaves no name and is not listed. A missing folder
// lists nothing. A name that is no UTF-8 is listed in the form of FileNameText, which
// GetRangePath leads back to the very file.
std::vector<std::string> ListRangeNames();

// Refills one list from the folder and selects an entry. selection is the name to select, or
// "" to keep the present one, in which case it goes out holding the name selected before the
// refill. A list whose control name holds "cmbo" (a chooser) starts with the empty entry.
// The first entry equal to selection (case-sensitive) is selected, else the first entry, so
// the list's Click runs once per refill of a list that has entries; an empty list is left
// without a selection.
void FillRangeList(ComboBox& list, std::string& selection);
void FillRangeList(ListBox& list, std::string& selection);

// Selects the first entry equal to name, which raises Click when the selection moves; no
// match leaves the selection as it was.
void SelectListItem(ComboBox& list, std::string_view name);
void SelectListItem(ListBox& list, std::string_view name);

// Refills the four choosers of the main window and then the range manager's list, each
// keeping its selection by name. Reaching the manager's list loads the manager unseen when it
// is not loaded; its Form_Load refills the lists itself, so the manager's list is then filled
// twice. The manager keeps its current range with the clicks on its grid not yet saved
// (FrmManager::RefillRangeList).
void RefreshRangeLists(WindowRegistry& windows);

// Selects the first entry of cmboRanges(index) equal to name; no match, or an index that is
// no chooser, leaves every selection as it was.
void SelectRangeInCombo(MainWindowLink& frmMain, int index, std::string_view name);

}  // namespace qm
