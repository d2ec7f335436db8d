/*
 * Reads the range names from the folder "Ranges" and refills the main window's choosers and the
 * range manager's list from them. The ComboBox and ListBox entry points share the templates
 * FillList, FindEntry and SelectEntry, which use only ListCount, List, ListIndex, SetListIndex,
 * Clear, AddItem and Name. RefreshRangeLists refills the four choosers first and the manager's
 * list last, each keeping its earlier selection by name.
 */
#include "grid/range_lists.h"

#include "grid/frm_manager.h"
#include "grid/window_registry.h"
#include "platform/files.h"

namespace qm {

namespace {

// The ".txt" that ends a range file's name; cut without being checked.
constexpr std::size_t kExtensionLength = 4;

// A linear search for the first exact match; -1 means no match, and both callers then select
// nothing.
template <class List>
int FindEntry(const List& list, std::string_view name) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == name) return i;
  return -1;
}

template <class List>
void FillList(List& list, std::string& selection) {
  const std::vector<std::string> names = ListRangeNames();
  // The previous name must be read before Clear empties the list; with no selection (ListIndex -1)
  // it is the empty string.
  const std::string previous = list.ListIndex() < 0 ? "" : list.List(list.ListIndex());
  list.Clear();
  // A chooser whose empty entry was selected keeps it, because FindEntry then finds "" at index 0.
  if (list.Name().find("cmbo") != std::string::npos) list.AddItem("");
  for (const std::string& name : names) list.AddItem(name);
  if (selection.empty()) selection = previous;
  int selected = FindEntry(list, selection);
  // When the wanted name is gone from the folder, a chooser falls back to index 0, its empty
  // entry, and the manager's list to its first name.
  if (selected < 0 && list.ListCount() > 0) selected = 0;
  // The list was emptied, so this is always a move of the selection and raises Click.
  if (selected >= 0) list.SetListIndex(selected);
}

template <class List>
void SelectEntry(List& list, std::string_view name) {
  const int found = FindEntry(list, name);
  if (found >= 0) list.SetListIndex(found);
}

}  // namespace

std::vector<std::string> ListRangeNames() {
  std::vector<std::string> names;
  for (std::string file : ListFolderFiles(ProgramFolder() / "Ranges")) {
    // "a.txt" has 5 characters and gives "a"; ".txt" alone has 4 and is skipped, so no empty name
    // is listed.
    if (file.size() <= kExtensionLength) continue;
    file.resize(file.size() - kExtensionLength);
    names.push_back(FileNameText(file));
  }
  return names;
}

void FillRangeList(ComboBox& list, std::string& selection) {
  FillList(list, selection);
}

void FillRangeList(ListBox& list, std::string& selection) {
  FillList(list, selection);
}

void SelectListItem(ComboBox& list, std::string_view name) {
  SelectEntry(list, name);
}

void SelectListItem(ListBox& list, std::string_view name) {
  SelectEntry(list, name);
}

void RefreshRangeLists(WindowRegistry& windows) {
  for (int i = 0; i < MainWindowLink::kRangeChoosers; ++i) {
    std::string selection;
    FillRangeList(windows.frmMain().cmboRanges(i), selection);
  }
  windows.frmManager().RefillRangeList();
}

void SelectRangeInCombo(MainWindowLink& frmMain, int index, std::string_view name) {
  // cmboRanges is only valid for 0 to kRangeChoosers - 1, so any other index selects nothing.
  if (index < 0 || index >= MainWindowLink::kRangeChoosers) return;
  SelectListItem(frmMain.cmboRanges(index), name);
}

}  // namespace qm
