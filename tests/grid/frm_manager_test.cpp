// The range manager: its design, choosing and editing a range, the commands New, Save,
// Save As, Rename and Delete with their boxes, OK and the close box, and what it does when a
// range file cannot be written or removed.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grid/range_lists.h"
#include "platform/files.h"
#include "platform/qt/twips.h"
#include "tests/grid/range_windows_fixture.h"
#include "tests/support/ordinary_user.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::Entries;
using Kind = test::ShownBox::Kind;
using test::kNoTitle;

// The grid text that AA and KK at full weight with AKs at half produce. Grid and file contents are
// compared with it as text, so it must match GetGridRangeText's format character for character.
const std::string kTightText = test::RangeOf({{"AA", 1}, {"KK", 1}, {"AKs", 0.5}});

// The members windows, frmMain, dialogs and folder, as well as the range-file helpers, come from
// RangeWindowsTest.
class FrmManagerTest : public test::RangeWindowsTest {
 protected:
  // The ranges a, b ("Tight": AA KK at full weight, AKs at half) and c; b current and shown.
  void OpenWithRanges() {
    WriteRange("a");
    WriteRange("b", kTightText);
    WriteRange("c");
    // Refreshing reads the range folder into the manager's list and the main window's choosers, so
    // it has to come after the files are written.
    RefreshRangeLists(windows);
    manager().Show();
    // Choosing b after Show makes it the current range, with its stored grid shown, which most
    // tests start from.
    SelectListItem(manager().lstRanges, "b");
  }

  FrmManager& manager() { return windows.frmManager(); }

  // Turns a class name into its cell index and clicks that cell's label, the same path as a user's
  // click.
  void ClickCell(std::string_view hand) { test::ClickCell(manager().lblCards, GetHandIndex(hand)); }

  // The grid text has the form of a range file's text, so it compares directly with what ReadRange
  // returns.
  std::string GridText() { return GetGridRangeText(manager().Grid()); }
};

TEST_F(FrmManagerTest, IsDesignedAsTheRangeManager) {
  FrmManager& window = manager();
  EXPECT_EQ(window.objectName(), "frmManager");
  EXPECT_EQ(window.Caption(), "Range Manager");
  EXPECT_EQ(window.BackColor(), kWhite);
  EXPECT_EQ(window.BorderStyle(), FormBorder::Sizable);
  // The border can be resized, yet the maximize button is left off.
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(window.ScaleWidth(), 13665);
  EXPECT_EQ(window.ScaleHeight(), 8880);
  EXPECT_EQ(window.font().family(), "Arial");
  EXPECT_EQ(window.font().pointSizeF(), 9);
  EXPECT_EQ(window.shapeBlue.Left(), 4860);
  EXPECT_EQ(window.shapeBlue.Top(), 720);

  // With no ranges the list stays empty and the design captions show.
  EXPECT_EQ(window.lstRanges.ListCount(), 0);
  EXPECT_EQ(window.lblRangeName.Caption(), "Title");
  EXPECT_EQ(window.lblRangeInfo.Caption(), "0% selected");
  // The design text "None" has no brackets; a range loaded with nothing selected shows "[None]"
  // instead.
  EXPECT_EQ(window.txtRangeAbbr.Text(), "None");
  EXPECT_TRUE(window.txtRangeAbbr.Locked());
  EXPECT_TRUE(window.txtRangeAbbr.MultiLine());
  EXPECT_EQ(window.txtRangeAbbr.ForeColor(), Color{0x404040});
  EXPECT_EQ(window.chkHalf.Value(), 0);
  EXPECT_EQ(window.cmdOK.Caption(), "OK");

  struct Named {
    std::string name;
    std::string caption;
  };
  const std::vector<Named> labels = {
      {"lblSelectRange", "Select a Range:"},
      {"lblNew", "New"},
      {"lblSave", "Save"},
      {"lblRename", "Rename"},
      {"lblSaveAs", "Save As"},
      {"lblDelete", "Delete"},
      {"lblTip", "Tip: Hold Shift while clicking to select similar groups of hands."},
      {"lblAbbrTitle", "Abbreviated Format:"},
  };
  for (const Named& row : labels) {
    SCOPED_TRACE(row.name);
    // Labels are found by object name, so each one must carry exactly the name listed.
    const auto* label = window.findChild<Label*>(QString::fromStdString(row.name));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), row.caption);
  }
  for (const char* name : {"Image1", "imgNew", "imgSave", "imgRename", "imgSaveAs", "imgDelete"}) {
    SCOPED_TRACE(name);
    const auto* image = window.findChild<Image*>(name);
    ASSERT_NE(image, nullptr);
    // Each command image must hold a loaded picture, not just exist.
    EXPECT_FALSE(image->Picture().isNull());
  }
  // New and Save, Rename and Save As side by side; Delete under Rename.
  EXPECT_EQ(window.imgNew.Top(), window.imgSave.Top());
  EXPECT_EQ(window.imgRename.Top(), window.imgSaveAs.Top());
  EXPECT_EQ(window.imgNew.Left(), window.imgRename.Left());
  EXPECT_EQ(window.imgDelete.Left(), window.imgNew.Left());
  EXPECT_LT(window.imgNew.Left(), window.imgSave.Left());
  EXPECT_LT(window.imgNew.Top(), window.imgRename.Top());
  EXPECT_LT(window.imgRename.Top(), window.imgDelete.Top());
  EXPECT_GT(window.imgNew.Left(), window.shapeBlue.Left() + 5765);
}

TEST_F(FrmManagerTest, ChoosingARangeShowsItsStoredContent) {
  OpenWithRanges();
  FrmManager& window = manager();
  test::ClickEntry(window.lstRanges, 0);
  EXPECT_EQ(window.CurrentName(), "a");
  EXPECT_EQ(window.lblRangeName.Caption(), "a");
  // An empty range shows "[None]" in brackets, unlike the design text.
  EXPECT_EQ(window.txtRangeAbbr.Text(), "[None]");
  EXPECT_EQ(window.lblRangeInfo.Caption(), "0% selected");

  test::ClickEntry(window.lstRanges, 1);
  EXPECT_EQ(window.lblRangeName.Caption(), "b");
  EXPECT_EQ(GridText(), kTightText);
  // A cell at half weight gets SelHalfColor on its back, while a cell at full weight gets white
  // text.
  EXPECT_EQ(window.shapeCardBack(GetHandIndex("AKs")).BackColor(), SelHalfColor);
  EXPECT_EQ(window.lblCards(GetHandIndex("AA")).ForeColor(), kWhite);
  EXPECT_EQ(window.txtRangeAbbr.Text(), "Full: KK+ | Half: AKs");
  // Half weight counts half: AA 6 + KK 6 + AKs 4 × 0.5 = 14 combinations, and 14 / 1326 ≈ 1.06%,
  // shown as 1.1%.
  EXPECT_EQ(window.lblRangeInfo.Caption(), "1.1% selected");  // 14 of 1326
}

TEST_F(FrmManagerTest, ChoosingAnotherRangeDropsUnsavedClicks) {
  OpenWithRanges();
  ClickCell("22");
  test::ClickEntry(manager().lstRanges, 0);
  test::ClickEntry(manager().lstRanges, 1);
  // Choosing b again reloads it from its file, so the click on 22 is gone and the file was never
  // written.
  EXPECT_EQ(GridText(), kTightText);
  EXPECT_EQ(ReadRange("b"), kTightText);
}

TEST_F(FrmManagerTest, CellClicksEditTheGridAndItsLabelsOnly) {
  OpenWithRanges();
  ClickCell("QQ");
  // QQ adds 6 full combinations: 14 + 6 = 20, and 20 / 1326 ≈ 1.5%.
  EXPECT_EQ(manager().lblRangeInfo.Caption(), "1.5% selected");  // 20 of 1326
  EXPECT_EQ(manager().txtRangeAbbr.Text(), "Full: QQ+ | Half: AKs");
  EXPECT_TRUE(manager().HasBeenModified());
  EXPECT_EQ(ReadRange("b"), kTightText) << "nothing is written";

  // Two clicks on the same cell restore the stored text.
  ClickCell("QQ");
  // HasBeenModified compares the grid with the stored text, so undoing a change by a second click
  // counts as unmodified.
  EXPECT_FALSE(manager().HasBeenModified());

  // Shift and "Maybe" work as on every editing grid.
  manager().chkHalf.SetValue(1);
  test::ClickCell(manager().lblCards, GetHandIndex("A2s"), true);
  EXPECT_EQ(manager().txtRangeAbbr.Text(), "Full: KK+ | Half: A2s+");
}

TEST_F(FrmManagerTest, HasBeenModifiedComparesTheFileCharacterForCharacter) {
  struct Case {
    std::string name;
    std::string file;
    bool modified;
  };
  const std::vector<Case> cases = {
      {"the grid's own text", kTightText, false},
      {"another number format", test::RangeOf({{"AA", 1}}) + "x", true},
      {"a missing class", "AA (1), ", true},
      {"an empty file", "", true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Each case rebuilds the folder so that "r" is the only range and becomes current when the
    // lists refresh.
    fs::remove_all(folder.Ranges());
    fs::create_directory(folder.Ranges());
    WriteRange("r", row.file);
    RefreshRangeLists(windows);
    // Only this case's file is text that the grid can show back exactly; the others still load,
    // but differ from the grid's own text.
    if (row.file == kTightText) {
      EXPECT_EQ(GridText(), kTightText);
    }
    EXPECT_EQ(manager().HasBeenModified(), row.modified);
  }
}

TEST_F(FrmManagerTest, NewWritesAnEmptyRangeAndSelectsIt) {
  OpenWithRanges();
  ClickCell("22");
  // Chooser 1 holds b so the test can check that New leaves the main window's choices alone.
  SelectListItem(frmMain.cmboRanges(1), "b");
  dialogs.AnswerInput("new one");
  manager().imgNew_Click();

  // New asks only for the name; the unsaved edits to b are not offered for saving.
  ASSERT_EQ(dialogs.Shown().size(), 1u) << "no confirmation";
  ExpectBox(0, Kind::Input, "What do you want to name the range?", "Rename Range",
            MsgButtons::OKOnly, MsgIcon::None, "");
  // UniformRange(0) is the file text of a range with nothing selected.
  EXPECT_EQ(ReadRange("new one"), test::UniformRange(0));
  EXPECT_EQ(manager().CurrentName(), "new one");
  EXPECT_EQ(manager().lblRangeName.Caption(), "new one");
  EXPECT_EQ(manager().txtRangeAbbr.Text(), "[None]");
  EXPECT_EQ(manager().lblRangeInfo.Caption(), "0% selected");
  EXPECT_EQ(ReadRange("b"), kTightText) << "the edits of b are dropped";
  // The choosers list a blank entry first, then the names.
  EXPECT_EQ(Entries(frmMain.cmboRanges(0)),
            (std::vector<std::string>{"", "a", "b", "c", "new one"}));
  EXPECT_EQ(frmMain.Selected(1), "b");
}

TEST_F(FrmManagerTest, NewWithoutAUsableNameDoesNothing) {
  struct Case {
    std::string name;
    std::string answer;
    std::string message;  // "" for none
    std::string title;
  };
  const std::vector<Case> cases = {
      {"Cancel, or an empty answer", "", "", ""},
      {"an existing name", "a", test::ExistsText("a"), "Error"},
      {"a forbidden character", "a/b",
       "The following characters are not allowed in the range name: \r\n\r\n/\\:*?\"<>|",
       "Quillmoor"},
  };
  OpenWithRanges();
  ClickCell("22");
  // The edited grid is kept to show that a refused name leaves the grid edits untouched.
  const std::string edited = GridText();
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    dialogs.Clear();
    dialogs.AnswerInput(row.answer);
    // A refused name shows one error box after the input box, which is why 1 or 2 boxes are
    // expected.
    if (!row.message.empty()) dialogs.AnswerMessage(MsgResult::OK);
    manager().imgNew_Click();
    ASSERT_EQ(dialogs.Shown().size(), row.message.empty() ? 1u : 2u);
    if (!row.message.empty())
      ExpectBox(1, Kind::Message, row.message, row.title, MsgButtons::OKOnly, MsgIcon::Critical);
    EXPECT_EQ(Entries(manager().lstRanges), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(manager().CurrentName(), "b");
    EXPECT_EQ(GridText(), edited);
    EXPECT_EQ(ReadRange("a"), test::UniformRange(0));
  }
}

TEST_F(FrmManagerTest, SaveWritesTheGridUnderTheCurrentName) {
  OpenWithRanges();
  SelectListItem(frmMain.cmboRanges(2), "b");
  ClickCell("22");
  const std::string edited = GridText();
  // Scripted answer for the success box that Save shows.
  dialogs.AnswerMessage(MsgResult::OK);
  test::ClickOn(manager().imgSave);

  ASSERT_EQ(dialogs.Shown().size(), 1u);
  ExpectBox(0, Kind::Message, "The range \"b\" was saved successfully!", kNoTitle,
            MsgButtons::OKOnly, MsgIcon::Information);
  EXPECT_EQ(ReadRange("b"), edited);
  EXPECT_FALSE(manager().HasBeenModified());
  EXPECT_EQ(manager().CurrentName(), "b");
  // Chooser 2 still shows b after the lists are filled again.
  EXPECT_EQ(frmMain.Selected(2), "b");
}

TEST_F(FrmManagerTest, SaveAsWritesANewRangeAndLeavesTheOldOne) {
  OpenWithRanges();
  ClickCell("22");
  const std::string edited = GridText();
  dialogs.AnswerInput("b wide").AnswerMessage(MsgResult::OK);
  manager().imgSaveAs_Click();

  ASSERT_EQ(dialogs.Shown().size(), 2u);
  ExpectBox(0, Kind::Input, "What do you want to call the new range?", "Pick a Name",
            MsgButtons::OKOnly, MsgIcon::None, "b");
  ExpectBox(1, Kind::Message, test::SavedText("b wide"), kNoTitle, MsgButtons::OKOnly,
            MsgIcon::Information);
  EXPECT_EQ(ReadRange("b wide"), edited);
  EXPECT_EQ(ReadRange("b"), kTightText);
  EXPECT_EQ(manager().CurrentName(), "b wide");
  EXPECT_EQ(Entries(frmMain.cmboRanges(3)), (std::vector<std::string>{"", "a", "b wide", "b", "c"}))
      << "sorted by file name: \"b wide.txt\" before \"b.txt\"";
}

TEST_F(FrmManagerTest, SaveAsAndRenameRefillAndSelectBeforeTheirMessage) {
  struct Case {
    std::string name;
    std::function<void(FrmManager&)> click;
    std::string answer;
    std::vector<std::string> listed;  // lstRanges after the command
  };
  const std::vector<Case> cases = {
      {"Save As", [](FrmManager& m) { m.imgSaveAs_Click(); }, "b wide", {"a", "b wide", "b", "c"}},
      {"Rename", [](FrmManager& m) { m.imgRename_Click(); }, "d", {"a", "c", "d"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    OpenWithRanges();
    std::vector<std::string> listedAtTheBox;
    std::string currentAtTheBox, chooserAtTheBox;
    // The callback runs each time a box is shown and overwrites the recorded values, so what is
    // left is the state at the last box, the success message.
    test::ObservingDialogs observing([&] {
      listedAtTheBox = Entries(manager().lstRanges);
      currentAtTheBox = manager().CurrentName();
      // The last chooser entry shows whether the new name already reached the main window's lists.
      chooserAtTheBox = Entries(frmMain.cmboRanges(0)).back();
    });
    observing.AnswerInput(row.answer).AnswerMessage(MsgResult::OK);
    row.click(manager());

    ASSERT_EQ(observing.Shown().size(), 2u);
    EXPECT_EQ(observing.Shown()[1].icon, MsgIcon::Information);
    EXPECT_EQ(listedAtTheBox, row.listed) << "the lists are refilled before the box";
    EXPECT_EQ(currentAtTheBox, row.answer) << "and the new name selected";
    EXPECT_EQ(chooserAtTheBox, row.listed.back());
    // Removes the new file so the next row starts again from a, b and c once OpenWithRanges writes
    // them; after Rename this also rewrites b.
    fs::remove(GetRangePath(row.answer));
  }
}

TEST_F(FrmManagerTest, SaveAsAndRenameRefuseTheOfferedNameUnlessItIsTempRange1) {
  struct Case {
    std::string name;
    std::string current;
    bool rename;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"Save As b", "b", false, true},
      {"Rename b", "b", true, true},
      {"Save As Temp Range1", "Temp Range1", false, false},
      {"Rename Temp Range1", "Temp Range1", true, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    fs::remove_all(folder.Ranges());
    fs::create_directory(folder.Ranges());
    WriteRange("a");
    // The current range may be named Temp Range1, the one name that Save As and Rename may
    // overwrite with itself.
    WriteRange(row.current, kTightText);
    RefreshRangeLists(windows);
    SelectListItem(manager().lstRanges, row.current);
    manager().lblCards_Click(GetHandIndex("22"));
    const std::string edited = GridText();

    dialogs.Clear();
    // The answer is the default the box offers, the current name itself.
    dialogs.AnswerInput(row.current).AnswerMessage(MsgResult::OK);
    if (row.rename) {
      manager().imgRename_Click();
    } else {
      manager().imgSaveAs_Click();
    }
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_EQ(dialogs.Shown()[0].defaultText, row.current);
    if (row.refused) {
      ExpectBox(1, Kind::Message, test::ExistsText(row.current), "Error", MsgButtons::OKOnly,
                MsgIcon::Critical);
      EXPECT_EQ(ReadRange(row.current), kTightText) << "nothing written";
      EXPECT_EQ(GridText(), edited) << "the edits stay";
    } else {
      EXPECT_EQ(dialogs.Shown()[1].icon, MsgIcon::Information);
      EXPECT_EQ(ReadRange(row.current), edited) << "overwritten";
      EXPECT_EQ(manager().CurrentName(), row.current);
    }
    // Either way the list still holds two ranges: nothing is added and nothing removed.
    EXPECT_EQ(Entries(manager().lstRanges).size(), 2u);
  }
}

TEST_F(FrmManagerTest, CancelInTheInputBoxes) {
  OpenWithRanges();
  // Save As: nothing at all.
  dialogs.AnswerInput("");
  manager().imgSaveAs_Click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);

  // Rename: the name check's message.
  dialogs.Clear();
  dialogs.AnswerInput("").AnswerMessage(MsgResult::OK);
  manager().imgRename_Click();
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  ExpectBox(0, Kind::Input, "What do you want to rename the range to?", "Rename Range",
            MsgButtons::OKOnly, MsgIcon::None, "b");
  ExpectBox(1, Kind::Message, std::string(test::kNoNameText), "Error", MsgButtons::OKOnly,
            MsgIcon::Critical);
  // Neither cancelled command changes the list or b's file.
  EXPECT_EQ(Entries(manager().lstRanges), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(ReadRange("b"), kTightText);
}

TEST_F(FrmManagerTest, RenameWritesTheEditedGridAndRemovesTheOldFile) {
  OpenWithRanges();
  // Chooser 0 holds b and chooser 1 holds c, so the test shows that only the chooser holding the
  // old name changes.
  SelectListItem(frmMain.cmboRanges(0), "b");
  SelectListItem(frmMain.cmboRanges(1), "c");
  ClickCell("22");
  const std::string edited = GridText();
  dialogs.AnswerInput("d").AnswerMessage(MsgResult::OK);
  test::ClickOn(manager().imgRename);

  ASSERT_EQ(dialogs.Shown().size(), 2u);
  // The message text is pinned exactly as the code writes it.
  ExpectBox(1, Kind::Message, "The range was successfull renamed: \r\n\r\nOld: \tb\r\nNew: \td",
            kNoTitle, MsgButtons::OKOnly, MsgIcon::Information);
  EXPECT_FALSE(RangeFileExists("b"));
  EXPECT_EQ(ReadRange("d"), edited);
  EXPECT_EQ(Entries(manager().lstRanges), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(manager().CurrentName(), "d");
  EXPECT_EQ(manager().lblRangeName.Caption(), "d");
  EXPECT_FALSE(manager().HasBeenModified());
  EXPECT_EQ(frmMain.Selected(0), "") << "the chooser that held b falls back";
  EXPECT_EQ(frmMain.Selected(1), "c");
}

TEST_F(FrmManagerTest, DeleteAsksAndRemovesOnlyOnYes) {
  struct Case {
    std::string name;
    MsgResult answer;
    bool deleted;
  };
  const std::vector<Case> cases = {
      {"Yes", MsgResult::Yes, true},
      {"No", MsgResult::No, false},
      {"Cancel", MsgResult::Cancel, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Rewrites b for each round, since the Yes round removes it.
    WriteRange("b", kTightText);
    OpenWithRanges();
    SelectListItem(frmMain.cmboRanges(2), "b");
    dialogs.Clear();
    dialogs.AnswerMessage(row.answer);
    test::ClickOn(manager().imgDelete);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    ExpectBox(0, Kind::Message, "Do you really want to delete \"b\"?", "Delete?",
              MsgButtons::YesNoCancel, MsgIcon::Question);
    EXPECT_EQ(RangeFileExists("b"), !row.deleted);
    // After b is deleted, the first remaining entry, a, becomes current.
    EXPECT_EQ(manager().CurrentName(), row.deleted ? "a" : "b");
    EXPECT_EQ(manager().lblRangeName.Caption(), row.deleted ? "a" : "b");
    // Chooser 2 held b, so after the deletion it falls back to its blank entry.
    EXPECT_EQ(frmMain.Selected(2), row.deleted ? "" : "b");
  }
}

TEST_F(FrmManagerTest, DeletingTheOnlyRangeEmptiesTheListAndKeepsTheGrid) {
  WriteRange("only", kTightText);
  RefreshRangeLists(windows);
  manager().Show();
  dialogs.AnswerMessage(MsgResult::Yes);
  manager().imgDelete_Click();
  EXPECT_EQ(manager().lstRanges.ListCount(), 0);
  EXPECT_EQ(manager().CurrentName(), "");
  EXPECT_EQ(GridText(), kTightText) << "the last colours stay";
  // The caption keeps the deleted range's name, since no other range takes its place.
  EXPECT_EQ(manager().lblRangeName.Caption(), "only");
  // Only the blank entry is left in the chooser.
  EXPECT_EQ(Entries(frmMain.cmboRanges(0)), std::vector<std::string>{""});
}

TEST_F(FrmManagerTest, CommandsOnAnEmptyListDoNothing) {
  RefreshRangeLists(windows);
  manager().Show();
  // A click with no current range must not make any later command show a box.
  manager().lblCards_Click(GetHandIndex("AA"));
  // No boxes are scripted: any box would fail the test.
  manager().imgSave_Click();
  manager().imgRename_Click();
  manager().imgDelete_Click();
  EXPECT_TRUE(ListRangeNames().empty());
  EXPECT_FALSE(manager().HasBeenModified()) << "there is no range to differ from";
  manager().cmdOK_Click();
  EXPECT_FALSE(windows.IsManagerLoaded()) << "OK closes without asking";
}

TEST_F(FrmManagerTest, OKAsksToSaveOnlyWhenTheGridWasChanged) {
  struct Case {
    std::string name;
    int clicks;  // on QQ
    std::optional<MsgResult> answer;
    bool saved;
    bool closed;
  };
  const std::vector<Case> cases = {
      {"unchanged", 0, std::nullopt, false, true},
      {"two clicks on one cell", 2, std::nullopt, false, true},
      {"changed, Yes", 1, MsgResult::Yes, true, true},
      {"changed, No", 1, MsgResult::No, false, true},
      {"changed, Cancel", 1, MsgResult::Cancel, false, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    WriteRange("b", kTightText);
    // Removes the settings file so the Left key is missing until closing writes it.
    fs::remove(GetSettingsPath());
    OpenWithRanges();
    for (int i = 0; i < row.clicks; ++i) ClickCell("QQ");
    const std::string grid = GridText();
    dialogs.Clear();
    if (row.answer) dialogs.AnswerMessage(*row.answer);
    // Answering Yes saves the range, which shows the success box, so one more OK is scripted.
    if (row.saved) dialogs.AnswerMessage(MsgResult::OK);
    test::ClickOn(manager().cmdOK);

    // The expected count is one box for the question plus one for the success message.
    ASSERT_EQ(dialogs.Shown().size(), (row.answer ? 1u : 0u) + (row.saved ? 1u : 0u));
    if (row.answer)
      ExpectBox(0, Kind::Message,
                "The range \"b\" has changed since you last saved it.\r\n\r\nDo you want to "
                "save the range now?",
                "Save Range?", MsgButtons::YesNoCancel, MsgIcon::Question);
    if (row.saved)
      ExpectBox(1, Kind::Message, test::SavedText("b"), kNoTitle, MsgButtons::OKOnly,
                MsgIcon::Information);
    EXPECT_EQ(ReadRange("b"), row.saved ? grid : kTightText);
    EXPECT_EQ(windows.IsManagerLoaded(), !row.closed);
    EXPECT_EQ(Setting("Manager", "Left").empty(), !row.closed) << "written only on closing";
    if (!row.closed) {
      // Cancel keeps the window open and the changed grid as it was.
      EXPECT_EQ(GridText(), grid);
    }
  }
}

TEST_F(FrmManagerTest, ClosingWritesThePositionAndResetsTheMainPointer) {
  OpenWithRanges();
  // The position is stored as given: 1230 is written as "1230".
  manager().Move(1230, 840);
  ClickCell("QQ");
  // A wait cursor is set on the main window so the test can see that closing resets it to the
  // arrow through ResetMousePointer.
  frmMain.setCursor(Qt::WaitCursor);
  // The close box asks nothing; the edits are dropped.
  manager().close();
  EXPECT_FALSE(windows.IsManagerLoaded());
  EXPECT_EQ(Setting("Manager", "Left"), "1230");
  EXPECT_EQ(Setting("Manager", "Top"), "840");
  EXPECT_EQ(frmMain.pointerResets, 1);
  EXPECT_EQ(frmMain.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(ReadRange("b"), kTightText);

  // The next load places the window there and shows the stored range.
  RefreshRangeLists(windows);
  EXPECT_EQ(manager().Left(), 1230);
  EXPECT_EQ(manager().Top(), 840);
  EXPECT_FALSE(manager().HasBeenModified());
  EXPECT_FALSE(manager().isVisible());
}

TEST_F(FrmManagerTest, CommandsAndCellsShowTheHandCursor) {
  OpenWithRanges();
  for (QWidget* target :
       std::vector<QWidget*>{&manager().imgNew, &manager().imgSave, &manager().imgSaveAs,
                             &manager().imgRename, &manager().imgDelete, &manager().lblCards(40)}) {
    SCOPED_TRACE(target->objectName().toStdString());
    // Moving the mouse over each command and over one cell must show the pointing hand.
    QTest::mouseMove(target, target->rect().center());
    EXPECT_EQ(target->cursor().shape(), Qt::PointingHandCursor);
  }
}

TEST_F(FrmManagerTest, AFileThatCannotBeWrittenIsReportedAndNothingGoesOnAsSaved) {
  struct Case {
    std::string name;
    std::string blocked;  // the range whose file cannot be written
    std::function<void(FrmManager&, test::ScriptedDialogs&)> act;
  };
  const std::vector<Case> cases = {
      {"Save", "b",
       [](FrmManager& m, test::ScriptedDialogs& d) {
         d.AnswerMessage(MsgResult::OK);
         m.imgSave_Click();
       }},
      {"Save As", "x",
       [](FrmManager& m, test::ScriptedDialogs& d) {
         d.AnswerInput("x").AnswerMessage(MsgResult::OK);
         m.imgSaveAs_Click();
       }},
      {"Rename", "x",
       [](FrmManager& m, test::ScriptedDialogs& d) {
         d.AnswerInput("x").AnswerMessage(MsgResult::OK);
         m.imgRename_Click();
       }},
      {"New", "x",
       [](FrmManager& m, test::ScriptedDialogs& d) {
         d.AnswerInput("x").AnswerMessage(MsgResult::OK);
         m.imgNew_Click();
       }},
      {"OK, Yes", "b",
       [](FrmManager& m, test::ScriptedDialogs& d) {
         d.AnswerMessage(MsgResult::Yes).AnswerMessage(MsgResult::OK);
         m.cmdOK_Click();
       }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    fs::remove_all(folder.Ranges());
    fs::create_directory(folder.Ranges());
    OpenWithRanges();
    ClickCell("22");
    const std::string edited = GridText();
    // b stays listed, as after a write by someone else, but its file is now in the way.
    BlockRangeFile(row.blocked);
    dialogs.Clear();
    row.act(manager(), dialogs);

    const test::ShownBox& last = dialogs.Shown().back();
    // Whichever command was used, the last box is the error that names the range whose file is
    // blocked.
    EXPECT_EQ(last.text, test::NotSavedText(row.blocked));
    EXPECT_EQ(last.title, "Error");
    EXPECT_EQ(last.icon, MsgIcon::Critical);
    for (const test::ShownBox& box : dialogs.Shown())
      EXPECT_NE(box.icon, MsgIcon::Information) << "no success box";
    ASSERT_TRUE(windows.IsManagerLoaded()) << "the window stays open";
    // Even Save As, Rename and New to x leave b current, since the new file was never written.
    EXPECT_EQ(manager().CurrentName(), "b");
    EXPECT_EQ(GridText(), edited) << "the edits stay on the grid";
    // When b is the one blocked, its path no longer holds a readable range, so there is no file to
    // compare.
    if (row.blocked != "b") {
      EXPECT_EQ(ReadRange("b"), kTightText) << "the old file is kept";
    }
  }
}

// Save as an ordinary user would: a range file the user may not write is reported and left
// as it was, and one the user may write keeps its permissions.
TEST_F(FrmManagerTest, SaveKeepsThePermissionsOfTheRangeFile) {
  struct Case {
    std::string name;
    mode_t mode;
    bool saved;
  };
  const std::vector<Case> cases = {
      {"read-only", 0444, false},
      {"private to its owner", 0600, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    fs::remove_all(folder.Ranges());
    fs::create_directory(folder.Ranges());
    OpenWithRanges();
    // The folder and the files are handed to the ordinary user so that, running as that user, only
    // the chmod below decides whether b can be written.
    test::GiveToOrdinaryUser(folder.Path());
    test::GiveToOrdinaryUser(folder.Ranges());
    for (const char* name : {"a", "b", "c"}) test::GiveToOrdinaryUser(GetRangePath(name));
    ASSERT_EQ(::chmod(GetRangePath("b").c_str(), row.mode), 0);
    ClickCell("22");
    const std::string edited = GridText();
    dialogs.Clear();
    {
      // Identity switches only inside this block, so the checks that follow run as the test's own
      // user.
      test::AsOrdinaryUser user(folder.Path());
      if (!user.Active()) GTEST_SKIP() << "the tests cannot run as an ordinary user";
      dialogs.AnswerMessage(MsgResult::OK);
      test::ClickOn(manager().imgSave);
    }

    ASSERT_EQ(dialogs.Shown().size(), 1u);
    if (row.saved) {
      ExpectBox(0, Kind::Message, test::SavedText("b"), kNoTitle, MsgButtons::OKOnly,
                MsgIcon::Information);
    } else {
      ExpectBox(0, Kind::Message, test::NotSavedText("b"), "Error", MsgButtons::OKOnly,
                MsgIcon::Critical);
    }
    EXPECT_EQ(ReadRange("b"), row.saved ? edited : kTightText);
    EXPECT_EQ(GridText(), edited) << "the edits stay on the grid";
    struct stat info {};
    ASSERT_EQ(::stat(GetRangePath("b").c_str(), &info), 0);
    // The mode is masked with 07777 to compare the permission and special bits alone, and they
    // must be unchanged whether or not the save succeeded.
    EXPECT_EQ(info.st_mode & 07777, row.mode) << std::oct << "in octal: " << (info.st_mode & 07777);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.Ranges()))
      files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    // The folder must list exactly the three range files after the save.
    EXPECT_EQ(files, (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}))
        << "no temporary file is left";
  }
}

TEST_F(FrmManagerTest, ARangeWhoseFileIsNotRemovedIsReported) {
  struct Case {
    const char* name;
    std::function<void()> arrange;  // b is listed but its file is not removed
  };
  const std::vector<Case> cases = {
      {"b's file has become a folder with content, which remove cannot take",
       [] { BlockRangeFile("b"); }},
      {"b is listed from a file b.doc, and there is no b.txt",
       [&] {
         // Once b.txt is renamed to b.doc, the list is read again and b chosen, as the case name
         // describes.
         fs::rename(GetRangePath("b"), folder.Ranges() / "b.doc");
         RefreshRangeLists(windows);
         SelectListItem(manager().lstRanges, "b");
       }},
      {"b's file was removed by someone else since the list was filled",
       [] { fs::remove(GetRangePath("b")); }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    fs::remove_all(folder.Ranges());
    fs::create_directory(folder.Ranges());
    OpenWithRanges();
    row.arrange();
    ASSERT_EQ(manager().CurrentName(), "b");

    dialogs.Clear();
    // Yes answers the delete question, and OK answers the error box that follows.
    dialogs.AnswerMessage(MsgResult::Yes).AnswerMessage(MsgResult::OK);
    manager().imgDelete_Click();
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    ExpectBox(1, Kind::Message, "The range \"b\" could not be deleted.", "Error",
              MsgButtons::OKOnly, MsgIcon::Critical);
    EXPECT_EQ(manager().CurrentName(), "b") << "the entry stays";

    // Rename: the new file is written and selected, and the old one is said to remain.
    dialogs.Clear();
    dialogs.AnswerInput("d").AnswerMessage(MsgResult::OK);
    manager().imgRename_Click();
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    ExpectBox(1, Kind::Message,
              "The range was saved as \"d\", but the range \"b\" could not be removed.", "Error",
              MsgButtons::OKOnly, MsgIcon::Critical);
    // The new file d exists and is current, even though b could not be removed.
    EXPECT_TRUE(fs::exists(GetRangePath("d")));
    EXPECT_EQ(manager().CurrentName(), "d");
  }
}

// A file named on another system: "R\xE4nge" is "Ränge" in Windows-1252, and no UTF-8.
TEST_F(FrmManagerTest, ARangeFileNamedInAnotherEncodingIsUsedAsItsVeryFile) {
  const fs::path latin1File = folder.Ranges() / "Latin1 R\xE4nge.txt";
  // The list shows the byte that is not UTF-8 as the four characters \xE4, so this is the name
  // that appears in the list and in captions.
  const std::string shown = "Latin1 R\\xE4nge";
  const std::string aaKkQq = test::RangeOf({{"AA", 1}, {"KK", 1}, {"QQ", 1}});
  const auto files = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Ranges()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const auto open = [&] {
    // The file is written with a trailing CRLF; ReadRange and the grid come back without it.
    ASSERT_TRUE(WriteWholeFile(latin1File, aaKkQq + "\r\n"));
    RefreshRangeLists(windows);
    manager().Show();
    const std::vector<std::string> listed = Entries(manager().lstRanges);
    const auto at = std::find(listed.begin(), listed.end(), shown);
    ASSERT_NE(at, listed.end());
    test::ClickEntry(manager().lstRanges, static_cast<int>(at - listed.begin()));
  };
  // Beside it a real UTF-8 name that reads the same in Windows-1252: two files, two names.
  WriteRange("Latin1 R\xC3\xA4nge", kTightText);
  ASSERT_TRUE(WriteWholeFile(latin1File, aaKkQq + "\r\n"));
  // The order follows the raw file names, where byte 0xC3 comes before 0xE4, and not the names as
  // shown.
  EXPECT_EQ(ListRangeNames(), (std::vector<std::string>{"Latin1 R\xC3\xA4nge", shown}));

  open();
  EXPECT_EQ(manager().lblRangeName.Caption(), shown);
  EXPECT_EQ(GridText(), aaKkQq);
  EXPECT_EQ(manager().txtRangeAbbr.Text(), "QQ+");
  EXPECT_EQ(Entries(frmMain.cmboRanges(0))[2], shown);
  EXPECT_EQ(ReadRange(shown), aaKkQq) << "a run reads the chosen range the same way";

  ClickCell("JJ");
  const std::string edited = GridText();
  dialogs.AnswerMessage(MsgResult::OK);
  test::ClickOn(manager().imgSave);
  // Save writes back to that very file, adding the trailing CRLF again.
  EXPECT_EQ(ReadWholeFile(latin1File), edited + "\r\n");
  EXPECT_FALSE(manager().HasBeenModified());

  dialogs.AnswerInput("Renamed").AnswerMessage(MsgResult::OK);
  test::ClickOn(manager().imgRename);
  EXPECT_EQ(dialogs.Shown().back().text,
            "The range was successfull renamed: \r\n\r\nOld: \t" + shown + "\r\nNew: \tRenamed");
  EXPECT_EQ(ReadRange("Renamed"), edited);
  // Rename removes the original file and leaves the UTF-8 one alone.
  EXPECT_EQ(files(), (std::vector<std::string>{"Latin1 R\xC3\xA4nge.txt", "Renamed.txt"}));

  // Writes the file again and chooses it, so the delete acts on it and not on Renamed.
  open();
  dialogs.AnswerMessage(MsgResult::Yes);
  test::ClickOn(manager().imgDelete);
  // Delete removed only the file that open wrote, so the folder lists the same two files as
  // before.
  EXPECT_EQ(files(), (std::vector<std::string>{"Latin1 R\xC3\xA4nge.txt", "Renamed.txt"}));
  EXPECT_EQ(ReadRange("Latin1 R\xC3\xA4nge"), kTightText) << "the UTF-8 file is another range";
}

}  // namespace
}  // namespace qm
