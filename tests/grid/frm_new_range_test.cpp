// The new-range window: its design, the grid with its labels, "Save this range for future
// use", OK (name check, save, confirmation, lists, the chooser of lblLastEdit), Enter in the
// name box, Cancel that only hides, the close box, and a range file that cannot be written.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>

#include "grid/range_lists.h"
#include "tests/grid/range_windows_fixture.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::Entries;
using Kind = test::ShownBox::Kind;
using test::kNoTitle;

// Every test here starts with saved ranges "a" and "b" already in the lists, and several tests
// compare against that pair to show that nothing else was written.
class FrmNewRangeTest : public test::RangeWindowsTest {
 protected:
  // The lists are refreshed after writing, so the choosers already hold "", "a" and "b" before any
  // window opens, as the save-order test expects.
  FrmNewRangeTest() {
    WriteRanges({"a", "b"});
    RefreshRangeLists(windows);
  }

  // What the main window's "Create a New Range..." link i does.
  FrmNewRange& OpenFromChooser(int chooser) {
    // The chooser index travels as text in lblLastEdit's caption and is only read when OK runs, so
    // a caption set here can still change while the window is open.
    frmMain.lblLastEdit->SetCaption(std::to_string(chooser));
    // After Cancel this is the same object with its state kept; after OK or the close box it is a
    // fresh window.
    FrmNewRange& window = windows.frmNewRange();
    window.Show();
    return window;
  }

  FrmNewRange& window() { return windows.frmNewRange(); }

  void ClickCell(std::string_view hand) { test::ClickCell(window().lblCards, GetHandIndex(hand)); }
};

// Checks the designed state before anything is clicked: initial captions, the locked abbreviation
// box showing "None", an empty name box with Save ticked and Maybe unticked, and the five-row
// colour key.
TEST_F(FrmNewRangeTest, IsDesignedAsTheNewRangeWindow) {
  FrmNewRange& form = window();
  EXPECT_EQ(form.objectName(), "frmNewRange");
  EXPECT_EQ(form.Caption(), "Create a New Range for your Opponent");
  EXPECT_EQ(form.BackColor(), kWhite);
  EXPECT_EQ(form.BorderStyle(), FormBorder::FixedSingle);
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(form.ScaleWidth(), 12195);
  EXPECT_EQ(form.ScaleHeight(), 9105);
  EXPECT_EQ(form.shapeBlue.Left(), 1260);
  EXPECT_EQ(form.shapeBlue.Top(), 840);
  EXPECT_EQ(form.shapeCardBack.Count(), kNumHands);

  EXPECT_EQ(form.lblCreateRange.Caption(), "Create a Range:");
  EXPECT_EQ(form.lblPercSelected.Caption(), "0% Selected");
  EXPECT_EQ(form.lblPercSelected.Alignment(), TextAlign::RightJustify);
  EXPECT_EQ(form.txtRangeAbbr.Text(), "None");
  EXPECT_TRUE(form.txtRangeAbbr.Locked());
  EXPECT_EQ(form.txtRangeAbbr.ForeColor(), Color{0x404040});
  EXPECT_EQ(form.txtRangeName.Text(), "");
  EXPECT_EQ(form.txtRangeName.FontSize(), 12);
  EXPECT_EQ(form.txtRangeName.BorderStyle(), Border::None);
  EXPECT_EQ(form.shapeNameFrame.Kind(), ShapeKind::RoundedRectangle);
  EXPECT_EQ(form.chkSaveRange.Caption(), "Save this range for future use");
  EXPECT_EQ(form.chkSaveRange.Value(), 1);
  EXPECT_EQ(form.chkHalf.Value(), 0);
  EXPECT_EQ(form.chkHalf.Caption(), "Make next selection \"Maybe\" (half as likely)");
  EXPECT_EQ(form.cmdOK.Caption(), "OK");
  EXPECT_EQ(form.cmdCancel.Caption(), "Cancel");
  EXPECT_LT(form.cmdCancel.Left(), form.cmdOK.Left()) << "Cancel bottom left, OK bottom right";
  EXPECT_EQ(form.cmdCancel.Top(), form.cmdOK.Top());
  EXPECT_EQ(form.findChild<Label*>("lblTip")->ForeColor(), Color{0x808080});

  struct KeyRow {
    Color color;
    std::string caption;
  };
  const std::vector<KeyRow> key = {{SuitedColor, "Suited Hands"},
                                   {OffsuitColor, "Offsuit Hands"},
                                   {PairColor, "Paired Hands"},
                                   {SelFullColor, "Selected Hands"},
                                   {SelHalfColor, "Half as Likely"}};
  // Each key row is checked by index, and every row after the first must sit lower than the one
  // before, so the key reads top to bottom in the listed order.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(key[i].caption);
    EXPECT_EQ(form.shapeKey(i).objectName(), "shapeKey(" + QString::number(i) + ")");
    EXPECT_EQ(form.shapeKey(i).BackColor(), key[i].color);
    EXPECT_EQ(form.lblKey(i).Caption(), key[i].caption);
    if (i > 0) {
      EXPECT_GT(form.shapeKey(i).Top(), form.shapeKey(i - 1).Top());
    }
  }
  for (const char* name : {"lblInstructions", "lblInstruction1", "lblInstruction2",
                           "lblInstruction3", "lblKeyTitle", "lblNameTitle"}) {
    EXPECT_NE(form.findChild<Label*>(name), nullptr) << name;
  }
  EXPECT_EQ(form.findChild<Label*>("lblInstructions")->Caption(), "Instructions");
  EXPECT_EQ(form.findChild<Label*>("lblNameTitle")->Caption(), "Range Name:");
  EXPECT_FALSE(form.findChild<Image*>("Image1")->Picture().isNull());
  EXPECT_FALSE(windows.frmManager().isVisible()) << "the lists are not touched";
}

// Shares are combos over 1326. AA is 6 combos: 6/1326 = 0.45%, shown as 0.5%. Shift on 99 selects
// AA down to 99, 36 combos, 2.7%. AKs at half adds 2 of its 4 combos: 38/1326 = 2.9%. AA is then
// unselected even with Maybe on: 32/1326 = 2.4%. Once recomputed, the caption uses a lowercase
// "selected", unlike the designed "0% Selected".
TEST_F(FrmNewRangeTest, CellClicksUpdateTheShareAndTheAbbreviation) {
  OpenFromChooser(0);
  struct Step {
    std::string name;
    std::string hand;
    bool shift;
    bool maybe;
    std::string share;
    std::string abbr;
  };
  const std::vector<Step> steps = {
      {"AA", "AA", false, false, "0.5% selected", "AA"},
      {"Shift on 99", "99", true, false, "2.7% selected", "99+"},
      {"Maybe on AKs", "AKs", false, true, "2.9% selected", "Full: 99+ | Half: AKs"},
      {"AA off again", "AA", false, true, "2.4% selected", "Full: KK-99 | Half: AKs"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Maybe is set before each click because it decides the weight of a newly selected class, not
    // whether a click unselects.
    window().chkHalf.SetValue(step.maybe ? 1 : 0);
    test::ClickCell(window().lblCards, GetHandIndex(step.hand), step.shift);
    EXPECT_EQ(window().lblPercSelected.Caption(), step.share);
    EXPECT_EQ(window().txtRangeAbbr.Text(), step.abbr);
  }
  EXPECT_TRUE(ListRangeNames() == (std::vector<std::string>{"a", "b"})) << "nothing written";
}

// Unticking Save replaces whatever was typed with "Temp Range1" and disables the box. Ticking it
// again with a real click keeps that text, selects all 11 characters and focuses the box.
TEST_F(FrmNewRangeTest, SaveForFutureUseTogglesTempRange1) {
  FrmNewRange& form = OpenFromChooser(0);
  // The window is made active so that the focus check at the end can hold.
  QApplication::setActiveWindow(&form);
  form.txtRangeName.SetText("mine");
  form.chkSaveRange.SetValue(0);
  EXPECT_EQ(form.txtRangeName.Text(), "Temp Range1");
  EXPECT_FALSE(form.txtRangeName.Enabled());

  test::ClickOn(form.chkSaveRange);
  EXPECT_EQ(form.chkSaveRange.Value(), 1);
  EXPECT_TRUE(form.txtRangeName.Enabled());
  EXPECT_EQ(form.txtRangeName.Text(), "Temp Range1");
  EXPECT_EQ(form.txtRangeName.SelStart(), 0);
  EXPECT_EQ(form.txtRangeName.SelLength(), 11) << "typing replaces the whole name";
  EXPECT_TRUE(form.txtRangeName.hasFocus());
}

// Each case resets the choosers to alternating "a"/"b", removes the settings file and zeroes the
// pointer-reset count. That shows OK touched only the chooser named in lblLastEdit, stored this
// window's position under New/Left and New/Top, and reset the pointer exactly once. The case names
// are only trace labels; the saved name is "new " plus the chooser index.
TEST_F(FrmNewRangeTest, OKSavesSelectsInTheChooserOfLblLastEditAndUnloads) {
  struct Case {
    std::string name;
    int chooser;
  };
  const std::vector<Case> cases = {{"Preflop Call", 0}, {"Equity Only", 3}, {"calling range", 2}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    for (int i = 0; i < MainWindowLink::kRangeChoosers; ++i)
      SelectRangeInCombo(frmMain, i, i % 2 == 0 ? "a" : "b");
    fs::remove(GetSettingsPath());
    frmMain.pointerResets = 0;
    FrmNewRange& form = OpenFromChooser(row.chooser);
    form.Move(1500, 600);
    ClickCell("AA");
    ClickCell("KK");
    // Captured before OK so that the saved file can be compared with what the grid showed.
    const std::string grid = GetGridRangeText(form.Grid());
    const std::string name = "new " + std::to_string(row.chooser);
    form.txtRangeName.SetText(name);

    dialogs.Clear();
    dialogs.AnswerMessage(MsgResult::OK);
    test::ClickOn(form.cmdOK);

    // Exactly one box, the information box confirming the save; no error box came before it.
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    ExpectBox(0, Kind::Message, test::SavedText(name), kNoTitle, MsgButtons::OKOnly,
              MsgIcon::Information);
    EXPECT_EQ(ReadRange(name), grid);
    for (int i = 0; i < MainWindowLink::kRangeChoosers; ++i) {
      SCOPED_TRACE("cmboRanges(" + std::to_string(i) + ")");
      EXPECT_EQ(frmMain.Selected(i), i == row.chooser ? name : (i % 2 == 0 ? "a" : "b"));
    }
    const std::vector<std::string> listed = Entries(windows.frmManager().lstRanges);
    EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end());
    EXPECT_FALSE(windows.IsNewRangeLoaded());
    EXPECT_EQ(Setting("New", "Left"), "1500");
    EXPECT_EQ(Setting("New", "Top"), "600");
    EXPECT_EQ(frmMain.pointerResets, 1);
  }
}

// The callback fires while the box is up, giving a snapshot of chooser 1 between the save and the
// refill. That chooser starts with the empty entry selected, from the fixture's lists.
TEST_F(FrmNewRangeTest, OKConfirmsTheSaveBeforeTheListsAreRefilled) {
  FrmNewRange& form = OpenFromChooser(1);
  form.txtRangeName.SetText("fresh");
  std::vector<std::string> listedAtTheBox;
  std::string selectedAtTheBox;
  test::ObservingDialogs observing([&] {
    listedAtTheBox = Entries(frmMain.cmboRanges(1));
    selectedAtTheBox = frmMain.Selected(1);
  });
  observing.AnswerMessage(MsgResult::OK);
  form.cmdOK_Click();

  ASSERT_EQ(observing.Shown().size(), 1u);
  EXPECT_EQ(observing.Shown()[0].text, test::SavedText("fresh"));
  EXPECT_TRUE(fs::is_regular_file(GetRangePath("fresh"))) << "written before the box";
  EXPECT_EQ(listedAtTheBox, (std::vector<std::string>{"", "a", "b"}))
      << "the lists are refilled after the box";
  EXPECT_EQ(selectedAtTheBox, "");
  EXPECT_EQ(Entries(frmMain.cmboRanges(1)), (std::vector<std::string>{"", "a", "b", "fresh"}));
  EXPECT_EQ(frmMain.Selected(1), "fresh");
}

// The manager holds an unsaved edit: entry 1 is "b" and AA was clicked on it. Saving "c" from the
// new-range window must add "c" to the manager's list without reloading "b", so its grid,
// abbreviation and share stay as edited.
TEST_F(FrmNewRangeTest, OKLeavesTheManagersUnsavedClicksInPlace) {
  FrmManager& manager = windows.frmManager();
  manager.Show();
  test::ClickEntry(manager.lstRanges, 1);
  test::ClickCell(manager.lblCards, GetHandIndex("AA"));
  const std::string edited = GetGridRangeText(manager.Grid());

  FrmNewRange& form = OpenFromChooser(0);
  ClickCell("KK");
  form.txtRangeName.SetText("c");
  dialogs.AnswerMessage(MsgResult::OK);
  test::ClickOn(form.cmdOK);
  EXPECT_EQ(Entries(manager.lstRanges), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(manager.CurrentName(), "b");
  EXPECT_EQ(GetGridRangeText(manager.Grid()), edited);
  EXPECT_EQ(manager.txtRangeAbbr.Text(), "AA");
  EXPECT_EQ(manager.lblRangeInfo.Caption(), "0.5% selected");

  // The manager's OK still asks for them, and Yes saves them.
  dialogs.AnswerMessage(MsgResult::Yes).AnswerMessage(MsgResult::OK);
  test::ClickOn(manager.cmdOK);
  // The record was not cleared, so the first box is still the confirmation for "c" and the
  // manager's question is the second box.
  EXPECT_EQ(dialogs.Shown()[1].title, "Save Range?");
  EXPECT_EQ(ReadRange("b"), edited);
}

// Chooser 1 was named when the window opened and 3 when OK ran. Only 3 gets the new name; 1 keeps
// the empty selection it had from the fixture.
TEST_F(FrmNewRangeTest, TheChooserIndexIsReadAtOK) {
  FrmNewRange& form = OpenFromChooser(1);
  form.txtRangeName.SetText("late");
  // Another "Create a New Range..." link while the window is open.
  frmMain.lblLastEdit->SetCaption("3");
  dialogs.AnswerMessage(MsgResult::OK);
  form.cmdOK_Click();
  EXPECT_EQ(frmMain.Selected(3), "late");
  EXPECT_EQ(frmMain.Selected(1), "");
}

// Each pass opens a fresh window because the previous OK unloaded it. The second save reuses "Temp
// Range1" without the refusal a typed existing name gets, and the file then holds only KK.
TEST_F(FrmNewRangeTest, TempRange1IsOverwrittenAndConfirmedEachTime) {
  for (const std::string hand : {"AA", "KK"}) {
    SCOPED_TRACE(hand);
    FrmNewRange& form = OpenFromChooser(0);
    // Unticking Save is what puts "Temp Range1" into the name box.
    form.chkSaveRange.SetValue(0);
    form.lblCards_Click(GetHandIndex(hand));
    dialogs.Clear();
    dialogs.AnswerMessage(MsgResult::OK);
    form.cmdOK_Click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, test::SavedText("Temp Range1"));
    EXPECT_EQ(ReadRange("Temp Range1"), test::RangeOf({{hand, 1}}));
    EXPECT_EQ(frmMain.Selected(0), "Temp Range1");
  }
}

// Both refusals show a critical Error box and leave everything as it was: the window loaded and
// visible, the grid and typed name unchanged, no new range file and no stored position.
TEST_F(FrmNewRangeTest, ARefusedNameKeepsTheWindowAsItWas) {
  struct Case {
    std::string name;
    std::string typed;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"empty", "", std::string(test::kNoNameText)},
      {"existing", "a", test::ExistsText("a")},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    FrmNewRange& form = OpenFromChooser(2);
    form.txtRangeName.SetText(row.typed);
    form.lblCards_Click(GetHandIndex("QQ"));
    const std::string grid = GetGridRangeText(form.Grid());
    dialogs.Clear();
    dialogs.AnswerMessage(MsgResult::OK);
    form.cmdOK_Click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    ExpectBox(0, Kind::Message, row.message, "Error", MsgButtons::OKOnly, MsgIcon::Critical);
    ASSERT_TRUE(windows.IsNewRangeLoaded());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(GetGridRangeText(form.Grid()), grid);
    EXPECT_EQ(form.txtRangeName.Text(), row.typed);
    EXPECT_EQ(ListRangeNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Setting("New", "Left"), "");
    // The window stays loaded, so the next case reuses it. Clicking QQ again unselects it;
    // otherwise that case's QQ click would unselect instead of select.
    form.lblCards_Click(GetHandIndex("QQ"));
  }
}

// With the name still empty, Enter gives the no-name message and the window stays. After typing,
// Enter saves under that name into chooser 1 and unloads the window.
TEST_F(FrmNewRangeTest, EnterInTheNameBoxDoesWhatOKDoes) {
  FrmNewRange& form = OpenFromChooser(1);
  QApplication::setActiveWindow(&form);
  form.txtRangeName.SetFocus();

  // An empty name: the name check's message, the window stays.
  dialogs.AnswerMessage(MsgResult::OK);
  QTest::keyClick(&form.txtRangeName, Qt::Key_Return);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].text, test::kNoNameText);
  ASSERT_TRUE(windows.IsNewRangeLoaded());

  // Typed name and Enter: saved, selected, closed; the Enter types nothing.
  QTest::keyClicks(&form.txtRangeName, "typed");
  EXPECT_EQ(form.txtRangeName.Text(), "typed");
  dialogs.Clear();
  dialogs.AnswerMessage(MsgResult::OK);
  QTest::keyClick(&form.txtRangeName, Qt::Key_Return);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].text, test::SavedText("typed"));
  EXPECT_EQ(frmMain.Selected(1), "typed");
  EXPECT_FALSE(windows.IsNewRangeLoaded());
}

// Cancel keeps the same object loaded with all its state, writes nothing and does not reset the
// pointer. The reopened share is AKs at half weight: 2 of 1326 combos, 0.15%, shown as 0.2%.
TEST_F(FrmNewRangeTest, CancelOnlyHidesAndTheNextShowingFindsEverything) {
  FrmNewRange& form = OpenFromChooser(0);
  form.chkHalf.SetValue(1);
  ClickCell("AKs");
  form.txtRangeName.SetText("half");
  form.chkSaveRange.SetValue(0);
  const std::string grid = GetGridRangeText(form.Grid());
  test::ClickOn(form.cmdCancel);

  EXPECT_FALSE(form.isVisible());
  ASSERT_TRUE(windows.IsNewRangeLoaded());
  EXPECT_FALSE(fs::exists(GetSettingsPath())) << "not even the position";
  EXPECT_EQ(frmMain.pointerResets, 0);

  // Opening from a different chooser resets none of the kept state.
  FrmNewRange& again = OpenFromChooser(2);
  EXPECT_EQ(&again, &form);
  EXPECT_TRUE(again.isVisible());
  EXPECT_EQ(GetGridRangeText(again.Grid()), grid);
  EXPECT_EQ(again.txtRangeName.Text(), "Temp Range1");
  EXPECT_EQ(again.chkSaveRange.Value(), 0);
  EXPECT_EQ(again.chkHalf.Value(), 1);
  EXPECT_EQ(again.lblPercSelected.Caption(), "0.2% selected");
}

// Both OK and the close box unload the window and store its position, but only OK writes Temp
// Range1. The next opening comes back at the stored position with the designed defaults.
TEST_F(FrmNewRangeTest, AfterOKOrTheCloseBoxTheNextOpeningIsFresh) {
  struct Case {
    std::string name;
    bool ok;
  };
  for (const Case& row : std::vector<Case>{{"OK", true}, {"close box", false}}) {
    SCOPED_TRACE(row.name);
    // Removing both files first makes each case's position and Temp Range1 checks depend only on
    // that case.
    fs::remove(GetSettingsPath());
    fs::remove(GetRangePath("Temp Range1"));
    FrmNewRange& form = OpenFromChooser(0);
    form.Move(2010, 900);
    form.chkHalf.SetValue(1);
    form.lblCards_Click(GetHandIndex("AKs"));
    form.txtRangeName.SetText("kept " + row.name);
    form.chkSaveRange.SetValue(0);
    if (row.ok) {
      dialogs.AnswerMessage(MsgResult::OK);
      form.cmdOK_Click();
    } else {
      form.close();
    }
    EXPECT_FALSE(windows.IsNewRangeLoaded());
    EXPECT_EQ(Setting("New", "Left"), "2010");
    EXPECT_EQ(Setting("New", "Top"), "900");
    EXPECT_EQ(RangeFileExists("Temp Range1"), row.ok) << "the close box saves nothing";

    FrmNewRange& fresh = OpenFromChooser(0);
    EXPECT_EQ(fresh.Left(), 2010);
    EXPECT_EQ(fresh.Top(), 900);
    EXPECT_EQ(GetGridRangeText(fresh.Grid()), test::UniformRange(0));
    EXPECT_EQ(fresh.txtRangeName.Text(), "");
    EXPECT_TRUE(fresh.txtRangeName.Enabled());
    EXPECT_EQ(fresh.chkSaveRange.Value(), 1);
    EXPECT_EQ(fresh.chkHalf.Value(), 0);
    EXPECT_EQ(fresh.lblPercSelected.Caption(), "0% Selected");
    EXPECT_EQ(fresh.txtRangeAbbr.Text(), "None");
    // Cancel only hides, so the next case reopens this same loaded window.
    fresh.cmdCancel_Click();
  }
}

// The range file is blocked so that the save fails. The only box is the not-saved error, and OK
// stops there: the window keeps its name and grid, chooser 0 keeps the "b" chosen after opening,
// and no position is stored.
TEST_F(FrmNewRangeTest, AFileThatCannotBeWrittenIsReportedAndTheWindowStays) {
  FrmNewRange& form = OpenFromChooser(0);
  SelectRangeInCombo(frmMain, 0, "b");
  form.lblCards_Click(GetHandIndex("AA"));
  form.txtRangeName.SetText("x");
  BlockRangeFile("x");
  dialogs.AnswerMessage(MsgResult::OK);
  form.cmdOK_Click();

  ASSERT_EQ(dialogs.Shown().size(), 1u) << "no success box";
  ExpectBox(0, Kind::Message, test::NotSavedText("x"), "Error", MsgButtons::OKOnly,
            MsgIcon::Critical);
  ASSERT_TRUE(windows.IsNewRangeLoaded());
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.txtRangeName.Text(), "x");
  EXPECT_EQ(GetGridRangeText(form.Grid()), test::RangeOf({{"AA", 1}}));
  EXPECT_EQ(frmMain.Selected(0), "b");
  EXPECT_EQ(Setting("New", "Left"), "");
}

}  // namespace
}  // namespace qm
