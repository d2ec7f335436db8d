// Results to a new range: the classes of positive EV of the last completed run open selected in
// the new-range window, with its share, abbreviation and focus.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/results_table.h"
#include "grid/frm_new_range.h"
#include "grid/hand_grid.h"
#include "grid/window_registry.h"
#include "hands/hand_class.h"
#include "hands/notation.h"
#include "mainwindow/results_to_range.h"
#include "tests/grid/fake_main_window.h"
#include "tests/support/range_fixtures.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

// A results table in grid order with the EV of each class from ev; equity and fold fixed.
std::string ResultsWith(const std::function<double(const std::string&)>& ev) {
  // Cells are walked by index from 0 to kNumHands - 1, so the k-th line of the table belongs to
  // the class that GetHandName gives for k, whatever order that is.
  std::string table;
  for (int k = 0; k < kNumHands; ++k) {
    const std::string& hand = GetHandName(k);
    table += FormatResultLine(hand, ev(hand), 0.5, 1);
  }
  return table;
}

// The filled Results text makes this count as a completed run. The test before the first completed
// run sets only Mode and leaves Results empty.
CalcInfo RunWith(const std::function<double(const std::string&)>& ev) {
  CalcInfo calc;
  calc.Mode = kPreflopCall;
  calc.Results = ResultsWith(ev);
  return calc;
}

class ResultsToRangeTest : public ::testing::Test {
 protected:
  FrmNewRange& window() { return windows.frmNewRange(); }
  std::string GridText() { return GetGridRangeText(window().Grid()); }

  test::TempProgramFolder folder;
  test::ScriptedDialogs dialogs;
  test::FakeMainWindow frmMain;
  WindowRegistry windows{frmMain};
};

// The shares follow from combination counts out of 1326. AKs alone is 4 combos, or 0.3%. 72o plus
// QQ is 12 + 6 = 18 combos, or 1.4%.
TEST_F(ResultsToRangeTest, SelectsExactlyTheClassesOfPositiveEv) {
  struct Case {
    const char* name;
    std::function<double(const std::string&)> ev;
    bool maybe;
    std::string range;
    std::string share;
  };
  const std::vector<Case> cases = {
      {"every class profitable", [](const std::string&) { return 0.01; }, false,
       test::UniformRange(1), "100% selected"},
      {"no class profitable", [](const std::string&) { return -3.0; }, false,
       test::UniformRange(0), "0% selected"},
      {"EV of exactly 0 stays out",
       [](const std::string& h) { return h == "AKs" ? 2.5 : (h == "AA" ? 0.0 : -1.0); }, false,
       test::RangeOf({{"AKs", 1}}), "0.3% selected"},
      {"a Preflop Raise class that is never called wins the pot",
       [](const std::string& h) { return h == "72o" || h == "QQ" ? 150.0 : -0.5; }, false,
       test::RangeOf({{"72o", 1}, {"QQ", 1}}), "1.4% selected"},
      {"Maybe selects at half weight", [](const std::string&) { return 1.0; }, true,
       test::UniformRange(0.5), "50% selected"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Each row gets its own registry, so the new-range window is made fresh and no selection
    // carries over from the row before.
    WindowRegistry registry{frmMain};
    FrmNewRange& form = registry.frmNewRange();
    // chkHalf is set before the click, so the selection is made at the weight it asks for. With
    // Maybe, every class goes in at 0.5, and the share reads 50%.
    form.chkHalf.SetValue(row.maybe ? 1 : 0);
    imgSaveAsRange_Click(registry, RunWith(row.ev));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(GetGridRangeText(form.Grid()), row.range);
    EXPECT_EQ(form.lblPercSelected.Caption(), row.share);
    // The abbreviation is checked against GetRangeAbbr of the expected range, not against a fixed
    // string.
    EXPECT_EQ(form.txtRangeAbbr.Text(), GetRangeAbbr(row.range));
    // The window is unloaded so that the registry of the next row starts with it unloaded.
    form.Unload();
  }
}

TEST_F(ResultsToRangeTest, AbbreviationsOfTheWholeAndTheEmptyGrid) {
  // Both clicks reuse the one window. The second run selects nothing and must turn the
  // abbreviation from "[Everything]" into "[None]".
  imgSaveAsRange_Click(windows, RunWith([](const std::string&) { return 1.0; }));
  EXPECT_EQ(window().txtRangeAbbr.Text(), "[Everything]");
  imgSaveAsRange_Click(windows, RunWith([](const std::string&) { return -1.0; }));
  EXPECT_EQ(window().txtRangeAbbr.Text(), "[None]");
}

TEST_F(ResultsToRangeTest, DoesNothingBeforeTheFirstCompletedRun) {
  CalcInfo stopped;
  stopped.Mode = kPreflopRaise;  // a run was started but never completed
  imgSaveAsRange_Click(windows, stopped);
  // A run that never completed loads no window and shows no message box.
  EXPECT_FALSE(windows.IsNewRangeLoaded());
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ResultsToRangeTest, LoadsTheWindowWithAFreshGridWhenItIsNotLoaded) {
  ASSERT_FALSE(windows.IsNewRangeLoaded());
  imgSaveAsRange_Click(windows, RunWith([](const std::string& h) { return h == "AA" ? 1.0 : -1.0; }));
  ASSERT_TRUE(windows.IsNewRangeLoaded());
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().shapeCardBack.Count(), kNumHands);
  // Only the selected AA takes the full selection colour. Unselected cells keep the suited or
  // offsuit colour of a fresh grid.
  EXPECT_EQ(window().shapeCardBack(GetHandIndex("AA")).BackColor(), SelFullColor);
  EXPECT_EQ(window().shapeCardBack(GetHandIndex("AKs")).BackColor(), SuitedColor);
  EXPECT_EQ(window().shapeCardBack(GetHandIndex("AKo")).BackColor(), OffsuitColor);
}

TEST_F(ResultsToRangeTest, ReplacesASelectionLeftOnTheGridInsteadOfTogglingAgainstIt) {
  // The user selected AA and KK by hand and cancelled; AA is profitable in the run.
  FrmNewRange& form = window();
  form.Show();
  form.lblCards_Click(GetHandIndex("AA"));
  form.lblCards_Click(GetHandIndex("KK"));
  form.cmdCancel_Click();
  ASSERT_FALSE(form.isVisible());

  const auto ev = [](const std::string& h) { return h == "AA" || h == "AKs" ? 1.0 : -1.0; };
  // If the click toggled cells instead of setting them, AA would go off and KK would stay on. The
  // expected range is exactly the run's AA and AKs.
  imgSaveAsRange_Click(windows, RunWith(ev));
  EXPECT_EQ(&window(), &form) << "the hidden window is shown again, not made anew";
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(GridText(), test::RangeOf({{"AA", 1}, {"AKs", 1}}));
  // A second click shows the same selection, not its toggle.
  imgSaveAsRange_Click(windows, RunWith(ev));
  EXPECT_EQ(GridText(), test::RangeOf({{"AA", 1}, {"AKs", 1}}));
  // 6 combos of AA plus 4 of AKs make 10 of 1326, which is about 0.75%, shown as 0.8%.
  EXPECT_EQ(form.lblPercSelected.Caption(), "0.8% selected");
}

TEST_F(ResultsToRangeTest, TheNameBoxGetsTheFocusOnlyWhenItIsEnabled) {
  const CalcInfo calc = RunWith([](const std::string&) { return 1.0; });
  imgSaveAsRange_Click(windows, calc);
  // On the first show, with the save box as the window sets it, the name box takes the focus.
  EXPECT_EQ(window().focusWidget(), &window().txtRangeName);

  // "Save this range for future use" cleared before Cancel: the name box is disabled.
  window().chkSaveRange.SetValue(0);
  ASSERT_FALSE(window().txtRangeName.Enabled());
  window().txtRangeAbbr.SetFocus();
  window().cmdCancel_Click();
  imgSaveAsRange_Click(windows, calc);
  EXPECT_NE(window().focusWidget(), &window().txtRangeName);
  // The name box keeps "Temp Range1" across the cancel and the second click.
  EXPECT_EQ(window().txtRangeName.Text(), "Temp Range1");
}

TEST_F(ResultsToRangeTest, TheRangeIsSavedInTheChooserOfTheLastCreateLink) {
  // lblLastEdit tells which chooser on the main window gets the saved range. Here it names chooser
  // 2, and Selected(2) is checked at the end.
  frmMain.lblLastEdit->SetCaption("2");
  imgSaveAsRange_Click(windows, RunWith([](const std::string& h) { return h == "AA" ? 1.0 : -1.0; }));
  window().txtRangeName.SetText("Profitable");
  dialogs.AnswerMessage(MsgResult::OK);
  window().cmdOK_Click();
  EXPECT_EQ(ReadRange("Profitable"), test::RangeOf({{"AA", 1}}));
  EXPECT_EQ(frmMain.Selected(2), "Profitable");
  // Saving shows exactly one message, the success notice, which the scripted dialogs answer with
  // OK.
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].text, "The range \"Profitable\" was saved successfully!");
}

}  // namespace
}  // namespace qm
