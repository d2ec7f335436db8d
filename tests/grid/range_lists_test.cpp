// The range lists: the four choosers of the main window and the manager's list filled from
// the folder "Ranges", each keeping its selection by name, and the registry that loads the
// manager unseen at the first refill.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grid/range_lists.h"
#include "hands/notation.h"
#include "platform/files.h"
#include "tests/grid/range_windows_fixture.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::Entries;

class RangeListsTest : public test::RangeWindowsTest {
 protected:
  // Asks the registry on every call instead of keeping a reference, so after an Unload it reaches
  // whichever manager the registry holds now.
  ListBox& lstRanges() { return windows.frmManager().lstRanges; }

  // Every chooser holds the empty entry and then these names; the manager's list the names.
  void ExpectListed(const std::vector<std::string>& names) {
    // For example, names {"a", "b"} give the chooser entries {"", "a", "b"}, while the manager's
    // list must hold exactly {"a", "b"}.
    std::vector<std::string> chooser = {""};
    chooser.insert(chooser.end(), names.begin(), names.end());
    for (int i = 0; i < MainWindowLink::kRangeChoosers; ++i) {
      // All choosers are checked against the same entries, so a failure names the chooser index.
      SCOPED_TRACE("cmboRanges(" + std::to_string(i) + ")");
      EXPECT_EQ(Entries(frmMain.cmboRanges(i)), chooser);
    }
    EXPECT_EQ(Entries(lstRanges()), names);
  }
};

TEST_F(RangeListsTest, ChoosersStartWithTheEmptyEntryTheManagersListDoesNot) {
  // The ranges are written as b and then a. The expected order a, b shows that the lists sort the
  // names rather than keep the order of writing.
  WriteRanges({"b", "a"});
  RefreshRangeLists(windows);
  ExpectListed({"a", "b"});
  for (int i = 0; i < MainWindowLink::kRangeChoosers; ++i) {
    EXPECT_EQ(frmMain.cmboRanges(i).ListIndex(), 0) << "the empty entry, nothing chosen";
  }
  EXPECT_EQ(lstRanges().Text(), "a") << "the manager's first range";
}

// From the cases: "README" has six characters and gives "RE", and "abc" and "abcd" leave nothing
// and are dropped. Sorting goes by byte, so "Tight" comes before "a2" and "tight".
TEST_F(RangeListsTest, NamesAreFileNamesWithoutTheirLastFourCharacters) {
  struct Case {
    std::string name;
    std::vector<std::string> files;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"the extension is not checked", {"notes.doc", "b.txt"}, {"b", "notes"}},
      {"no extension", {"README"}, {"RE"}},
      {"sorted by file name, upper case first",
       {"tight.txt", "Tight.txt", "a2.txt"},
       {"Tight", "a2", "tight"}},
      {"nothing left after the cut", {"abc", "abcd", "x.txt"}, {"x"}},
      {"a name that begins with a dot", {".tight.txt", "x.txt"}, {".tight", "x"}},
      {"an empty folder", {}, {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Each case starts from an empty Ranges folder, so files from an earlier case cannot add
    // names.
    fs::remove_all(folder.Ranges());
    fs::create_directory(folder.Ranges());
    for (const std::string& file : row.files)
      ASSERT_TRUE(WriteWholeFile(folder.Ranges() / file, "x"));
    // First checks the name listing on its own, then checks that a refill puts the same names into
    // every list.
    EXPECT_EQ(ListRangeNames(), row.names);
    RefreshRangeLists(windows);
    ExpectListed(row.names);
  }
}

// A name that begins with a dot gives a file such as ".tight.txt", which a listing that skips
// hidden entries would miss. Both ways of creating a range must list it.
TEST_F(RangeListsTest, RangesNamedWithALeadingDotAreListedEverywhere) {
  // "Create a New Range..." and its OK, as the user does them.
  FrmNewRange& newRange = windows.frmNewRange();
  newRange.Show();
  newRange.txtRangeName.SetText(".tight");
  // The OK shows the saved box, so its answer is queued before the click.
  dialogs.AnswerMessage(MsgResult::OK);
  test::ClickOn(newRange.cmdOK);
  EXPECT_EQ(dialogs.Shown().back().text, test::SavedText(".tight"));
  ExpectListed({".tight"});
  // The new-range window's OK also selects the new range in chooser 0.
  EXPECT_EQ(frmMain.Selected(0), ".tight");

  // The manager's New.
  windows.frmManager().Show();
  // The manager's New asks for the name in an input box. A successful save shows no message box,
  // so only the input is queued.
  dialogs.AnswerInput(".loose");
  test::ClickOn(windows.frmManager().imgNew);
  ExpectListed({".loose", ".tight"});
  // ".loose" sorts before ".tight", and the manager selects the range just made rather than
  // keeping its earlier one.
  EXPECT_EQ(lstRanges().Text(), ".loose");
}

TEST_F(RangeListsTest, FoldersInsideRangesAreNotListed) {
  WriteRange("a");
  // The four-character cut would turn a folder named "sub.txt" into the name "sub", so its absence
  // shows that folders are skipped.
  fs::create_directory(folder.Ranges() / "sub.txt");
  RefreshRangeLists(windows);
  ExpectListed({"a"});
}

TEST_F(RangeListsTest, EachListKeepsItsSelectionByNameOrFallsBack) {
  WriteRanges({"a", "b", "c"});
  RefreshRangeLists(windows);
  // Chooser 0 stays on its empty entry, while choosers 1 and 2 and the manager's list get named
  // selections.
  SelectListItem(frmMain.cmboRanges(1), "b");
  SelectListItem(frmMain.cmboRanges(2), "c");
  SelectListItem(lstRanges(), "b");

  // "a2" sorts between "a" and "b", so every selection after it moves down one index. The checks
  // below show that each selection follows its name, not its index.
  WriteRange("a2");
  RefreshRangeLists(windows);
  ExpectListed({"a", "a2", "b", "c"});
  EXPECT_EQ(frmMain.Selected(0), "");
  EXPECT_EQ(frmMain.Selected(1), "b");
  EXPECT_EQ(frmMain.Selected(2), "c");
  EXPECT_EQ(lstRanges().Text(), "b");

  // With "b" gone, chooser 1 cannot find its name and goes to index 0, the empty entry. The
  // manager's list has no empty entry, so it goes to its first range, "a".
  fs::remove(GetRangePath("b"));
  RefreshRangeLists(windows);
  EXPECT_EQ(frmMain.Selected(1), "") << "a chooser falls back to its empty entry";
  EXPECT_EQ(frmMain.cmboRanges(1).ListIndex(), 0);
  EXPECT_EQ(frmMain.Selected(2), "c");
  EXPECT_EQ(lstRanges().Text(), "a") << "the manager's list falls back to its first range";
}

TEST_F(RangeListsTest, NamesThatDifferOnlyInCaseAreDifferentSelections) {
  // The two files have different contents, AA for "Tight" and KK for "tight", so the abbreviation
  // shows which file the manager loaded.
  WriteRange("Tight", test::RangeOf({{"AA", 1}}));
  WriteRange("tight", test::RangeOf({{"KK", 1}}));
  RefreshRangeLists(windows);
  SelectListItem(frmMain.cmboRanges(3), "tight");
  SelectListItem(lstRanges(), "tight");
  RefreshRangeLists(windows);
  // The chooser's entries sort as "", "Tight", "tight", which puts "tight" at index 2. The
  // manager's list has no empty entry, so there it is at index 1.
  EXPECT_EQ(frmMain.cmboRanges(3).ListIndex(), 2);
  EXPECT_EQ(frmMain.Selected(3), "tight");
  EXPECT_EQ(lstRanges().ListIndex(), 1);
  EXPECT_EQ(windows.frmManager().txtRangeAbbr.Text(), "KK");

  // Once "tight" is removed, neither list matches "Tight" to the lost name. The chooser empties,
  // and the manager falls back to its first range, which is "Tight".
  fs::remove(GetRangePath("tight"));
  RefreshRangeLists(windows);
  EXPECT_EQ(frmMain.Selected(3), "") << "Tight is not tight";
  EXPECT_EQ(lstRanges().Text(), "Tight");
}

TEST_F(RangeListsTest, ClickRunsOncePerRefillOfAListWithEntries) {
  int managerClicks = 0;
  QObject::connect(&lstRanges(), &ListBox::Click, [&] { ++managerClicks; });
  frmMain.clicks = {};

  // Empty folder: the choosers still hold their empty entry; the manager's list is empty.
  RefreshRangeLists(windows);
  // Each chooser raises Click once even with no ranges, because its empty entry gets selected. The
  // empty manager's list stays at -1 and raises none.
  for (int i = 0; i < MainWindowLink::kRangeChoosers; ++i) EXPECT_EQ(frmMain.clicks[i], 1) << i;
  EXPECT_EQ(managerClicks, 0);
  EXPECT_EQ(lstRanges().ListIndex(), -1);

  WriteRanges({"a", "b"});
  RefreshRangeLists(windows);
  // Each chooser is on index 0 both before and after the refill, yet raises Click again, once per
  // refill.
  for (int i = 0; i < MainWindowLink::kRangeChoosers; ++i) EXPECT_EQ(frmMain.clicks[i], 2) << i;
  EXPECT_EQ(managerClicks, 1) << "also when the selection comes back to the same entry";
}

// What a navigation click of the main window, or the OK of the new-range window, does to the
// manager: its range stays, and so do the clicks on its grid that were not saved.
TEST_F(RangeListsTest, ARefillFromElsewhereKeepsTheManagersRangeAndItsUnsavedClicks) {
  // Three contents: the range "b" as written to its file, the same range with 22 added as the grid
  // click adds it, and other contents later written to "b" behind the manager's back.
  const std::string b = test::RangeOf({{"AA", 1}, {"KQs", 0.5}});
  const std::string bWith22 = test::RangeOf({{"AA", 1}, {"KQs", 0.5}, {"22", 1}});
  const std::string qq = test::RangeOf({{"QQ", 1}});
  struct Case {
    std::string name;
    bool clicked;  // on 22 of the manager's grid, not saved
    std::function<void()> elsewhere;
    std::string current;  // the manager's range after the refill
    std::string grid;
    bool modified;
  };
  const std::vector<Case> cases = {
      {"unsaved clicks", true, [] {}, "b", bWith22, true},
      {"no clicks", false, [] {}, "b", b, false},
      {"unsaved clicks, the file written again elsewhere", true, [&] { WriteRange("b", qq); }, "b",
       bWith22, true},
      // With nothing to keep, the grid shows what the file holds now.
      {"no clicks, the file written again elsewhere", false, [&] { WriteRange("b", qq); }, "b", qq,
       false},
      // The grid must show the range the list selects, or Save would write it under that name.
      {"the range deleted elsewhere", true, [] { fs::remove(GetRangePath("b")); }, "a",
       test::UniformRange(0), false},
      {"the range renamed elsewhere", true,
       [] { fs::rename(GetRangePath("b"), GetRangePath("z")); }, "a", test::UniformRange(0), false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Unloads the manager left by the previous case, so each case starts from a manager with no
    // clicks and no modified flag.
    if (windows.IsManagerLoaded()) windows.frmManager().Unload();
    fs::remove_all(folder.Ranges());
    fs::create_directory(folder.Ranges());
    WriteRanges({"a"});
    WriteRange("b", b);
    RefreshRangeLists(windows);
    FrmManager& manager = windows.frmManager();
    manager.Show();
    // The list holds "a" and "b", so entry 1 is "b", the range most cases expect to be kept.
    test::ClickEntry(manager.lstRanges, 1);
    if (row.clicked) test::ClickCell(manager.lblCards, GetHandIndex("22"));
    row.elsewhere();

    RefreshRangeLists(windows);
    EXPECT_EQ(manager.CurrentName(), row.current);
    EXPECT_EQ(manager.lblRangeName.Caption(), row.current);
    // The grid is compared as range text, and the abbreviation is derived from that same text, so
    // both must match the expected grid.
    EXPECT_EQ(GetGridRangeText(manager.Grid()), row.grid);
    EXPECT_EQ(manager.txtRangeAbbr.Text(), GetRangeAbbr(row.grid));
    EXPECT_EQ(manager.HasBeenModified(), row.modified);
  }
}

TEST_F(RangeListsTest, ARemovedRangesFolderLeavesTheListsEmpty) {
  WriteRanges({"a"});
  RefreshRangeLists(windows);
  // Removes the folder itself, not just its files, after a first refill has filled the lists.
  fs::remove_all(folder.Ranges());
  RefreshRangeLists(windows);
  ExpectListed({});
  // The choosers keep their empty entry at index 0, while the manager's list has no entries and
  // holds -1.
  EXPECT_EQ(frmMain.cmboRanges(0).ListIndex(), 0);
  EXPECT_EQ(lstRanges().ListIndex(), -1);
}

TEST_F(RangeListsTest, SelectListItemAndSelectRangeInComboMoveOnlyOnAnExactMatch) {
  WriteRanges({"Tight", "a", "b"});
  RefreshRangeLists(windows);
  // The cases run in order on one chooser and share its selection. The second case depends on the
  // first having selected "b", and "no match" and "case counts" check that "b" stays.
  struct Case {
    std::string name;
    int chooser;
    std::string select;
    std::string selected;
    int clicks;
  };
  const std::vector<Case> cases = {
      {"a match moves the selection", 2, "b", "b", 1},
      {"the same entry again raises no Click", 2, "b", "b", 0},
      {"no match keeps the selection", 2, "c", "b", 0},
      {"case counts", 2, "tight", "b", 0},
      {"the empty entry is an entry", 2, "", "", 1},
      {"chooser 0", 0, "Tight", "Tight", 1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Clicks are counted per case, so an expected 0 means that this call raised no Click.
    frmMain.clicks = {};
    SelectRangeInCombo(frmMain, row.chooser, row.select);
    EXPECT_EQ(frmMain.Selected(row.chooser), row.selected);
    EXPECT_EQ(frmMain.clicks[row.chooser], row.clicks);
  }

  // An index that is no chooser changes nothing.
  frmMain.clicks = {};
  // The valid indexes are 0 to 3. Both 4 and -1 must pass without raising a Click on any chooser.
  SelectRangeInCombo(frmMain, 4, "a");
  SelectRangeInCombo(frmMain, -1, "a");
  EXPECT_EQ(frmMain.clicks, (std::array<int, 4>{}));

  SelectListItem(lstRanges(), "b");
  // "c" has no file here, so the list keeps "b".
  SelectListItem(lstRanges(), "c");
  EXPECT_EQ(lstRanges().Text(), "b");
}

TEST_F(RangeListsTest, TheFirstRefillLoadsTheManagerUnseen) {
  // The range holds AA at weight 1, so the range info below differs from an empty range's.
  WriteRange("a", test::RangeOf({{"AA", 1}}));
  EXPECT_FALSE(windows.IsManagerLoaded());
  RefreshRangeLists(windows);
  ASSERT_TRUE(windows.IsManagerLoaded());
  FrmManager& manager = windows.frmManager();
  EXPECT_TRUE(manager.IsLoaded());
  // The refill loads the window but does not show it.
  EXPECT_FALSE(manager.isVisible());
  EXPECT_EQ(manager.shapeCardBack.Count(), kNumHands) << "the grid is built once";
  // The name and info captions show that the refill also selected "a" and loaded its contents into
  // the manager.
  EXPECT_EQ(manager.lblRangeName.Caption(), "a");
  EXPECT_EQ(manager.lblRangeInfo.Caption(), "0.5% selected");
  EXPECT_EQ(&windows.frmManager(), &manager) << "a loaded window is kept";
}

TEST_F(RangeListsTest, AnUnloadedWindowIsDroppedAndMadeAfreshAtItsNextUse) {
  WriteRange("a", test::RangeOf({{"AA", 1}}));
  RefreshRangeLists(windows);
  FrmManager* first = &windows.frmManager();
  // Clicks KK on the grid, giving the first window an unsaved change that must not reach its
  // successor.
  first->lblCards_Click(GetHandIndex("KK"));
  first->Unload();
  EXPECT_FALSE(windows.IsManagerLoaded());

  RefreshRangeLists(windows);
  ASSERT_TRUE(windows.IsManagerLoaded());
  FrmManager& second = windows.frmManager();
  // The new manager is not modified, so nothing of the first manager's KK click carried over.
  EXPECT_FALSE(second.HasBeenModified());
  EXPECT_EQ(second.shapeCardBack.Count(), kNumHands);

  // The refill does not load the new-range window; the first frmNewRange() call does.
  EXPECT_FALSE(windows.IsNewRangeLoaded());
  FrmNewRange& newRange = windows.frmNewRange();
  EXPECT_TRUE(newRange.IsLoaded());
  EXPECT_FALSE(newRange.isVisible()) << "loading does not show it";
  EXPECT_EQ(newRange.shapeCardBack.Count(), kNumHands);
  // After Unload the registry reports the window unloaded, and the next frmNewRange() call loads a
  // new one.
  newRange.Unload();
  EXPECT_FALSE(windows.IsNewRangeLoaded());
  EXPECT_TRUE(windows.frmNewRange().IsLoaded());
}

}  // namespace
}  // namespace qm
