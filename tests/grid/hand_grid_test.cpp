// The hand grid on real widgets: layout in twips, class colours and captions, clicks with
// "Maybe" and Shift, ranges painted onto the grid and read back from it.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grid/hand_grid.h"
#include "hands/hand_class.h"
#include "hands/range_text.h"
#include "tests/grid/grid_window.h"
#include "tests/support/range_fixtures.h"
#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

// Builds the grid on a test window and shows it before each test, since cell clicks go through the
// window as real mouse clicks. The temporary program folder receives the range files that
// SaveRange writes and ShowRangeOnGrid reads.
class HandGridTest : public ::testing::Test {
 protected:
  HandGridTest() {
    BuildGrid(window.Grid());
    window.Show();
  }

  // The classes whose cells are not at their class colour, in hand-index order.
  std::vector<std::string> SelectedHands() {
    std::vector<std::string> hands;
    for (int k = 0; k < kNumHands; ++k) {
      const std::string& hand = GetHandName(k);
      // A foreign colour counts as selected too, since only equality with the class colour means
      // unselected.
      if (window.shapeCardBack(k).BackColor() != GetCellColor(hand)) hands.push_back(hand);
    }
    return hands;
  }

  // Checks fill and caption colour of a cell together: they always go as a pair.
  void ExpectCell(std::string_view hand, Color fill) {
    SCOPED_TRACE(std::string(hand));
    const int k = GetHandIndex(hand);
    EXPECT_EQ(window.shapeCardBack(k).BackColor(), fill);
    // Only a full-weight fill gets a white caption; half weight, class colours and foreign colours
    // keep black.
    EXPECT_EQ(window.lblCards(k).ForeColor(), fill == SelFullColor ? kWhite : kBlack);
  }

  test::TempProgramFolder folder;
  test::GridWindow window;
};

// Cells are 405 twips on a 430-twip pitch, offset 100 from shapeBlue's corner. KK, index 14, is
// row 1 column 1: Left 420+100+430 = 950, Top 840+100+430 = 1370. shapeBlue spans 100 + 12×430 +
// 405 + 100 = 5765 and stays hidden.
TEST_F(HandGridTest, LaysTheCellsOutInTwipsFromShapeBlue) {
  for (int k = 0; k < kNumHands; ++k) {
    SCOPED_TRACE(GetHandName(k));
    const int row = k / 13;
    const int column = k % 13;
    const Shape& cell = window.shapeCardBack(k);
    EXPECT_EQ(cell.Left(), 420 + 100 + 430 * column);
    EXPECT_EQ(cell.Top(), 840 + 100 + 430 * row);
    EXPECT_EQ(cell.Width(), 405);
    EXPECT_EQ(cell.Height(), 405);
    EXPECT_TRUE(cell.Visible());
    EXPECT_EQ(cell.BackStyle(), BackMode::Opaque);
    EXPECT_EQ(cell.BorderColor(), Color{0x404040});
    EXPECT_EQ(cell.objectName().toStdString(), "shapeCardBack(" + std::to_string(k) + ")");

    const Label& caption = window.lblCards(k);
    // Each caption is inset 10 twips at the sides and 100 from the top, so 385 = 405 − 2×10 and
    // 305 = 405 − 100 keep it inside its cell.
    EXPECT_EQ(caption.Left(), cell.Left() + 10);
    EXPECT_EQ(caption.Top(), cell.Top() + 100);
    EXPECT_EQ(caption.Width(), 385);
    EXPECT_EQ(caption.Height(), 305);
    EXPECT_TRUE(caption.Visible());
    EXPECT_EQ(caption.objectName().toStdString(), "lblCards(" + std::to_string(k) + ")");
  }
  EXPECT_EQ(window.shapeBlue->Left(), 420);
  EXPECT_EQ(window.shapeBlue->Top(), 840);
  EXPECT_EQ(window.shapeBlue->Width(), 5765);
  EXPECT_EQ(window.shapeBlue->Height(), 5765);
  EXPECT_FALSE(window.shapeBlue->Visible());
  EXPECT_EQ(window.shapeBlue->objectName(), "shapeBlue");
}

TEST_F(HandGridTest, CaptionsLieOverTheirCells) {
  // Corners and the centre, index 84 at row 6 column 6. childAt at a caption's centre must find
  // the caption, so captions lie above the cells and take the clicks.
  for (const int k : {0, 1, 13, 84, 168}) {
    SCOPED_TRACE(k);
    const Label& caption = window.lblCards(k);
    EXPECT_EQ(window.childAt(caption.mapTo(&window, caption.rect().center())), &caption);
    EXPECT_EQ(caption.FontName(), "Tahoma");
    EXPECT_EQ(caption.FontSize(), 8.25);
    EXPECT_EQ(caption.Alignment(), TextAlign::Center);
    EXPECT_EQ(caption.BackStyle(), BackMode::Transparent);
    EXPECT_FALSE(caption.autoFillBackground());
  }
}

// The index is row × 13 + column, with ranks running from A at 0 to 2 at 12. Suited classes sit
// above the diagonal in the row of their higher rank, offsuit ones below it in the row of their
// lower rank: 32s is 11×13+12 = 155, and 92o is 12×13+5 = 161.
TEST_F(HandGridTest, EveryCellShowsItsClassNameAndColour) {
  struct Case {
    const char* hand;
    int index;
    Color color;
  };
  const std::vector<Case> cases = {
      {"AA", 0, PairColor},   {"AKs", 1, SuitedColor},   {"AKo", 13, OffsuitColor},
      {"KK", 14, PairColor},  {"32s", 155, SuitedColor}, {"92o", 161, OffsuitColor},
      {"22", 168, PairColor},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.hand);
    EXPECT_EQ(GetCellColor(row.hand), row.color);
    EXPECT_EQ(window.lblCards(row.index).Caption(), row.hand);
    ExpectCell(row.hand, row.color);
  }
  for (int k = 0; k < kNumHands; ++k) {
    EXPECT_EQ(window.lblCards(k).Caption(), GetHandName(k));
    EXPECT_EQ(window.shapeCardBack(k).BackColor(), GetCellColor(GetHandName(k)));
    EXPECT_EQ(window.lblCards(k).ForeColor(), kBlack);
  }
  // The five colours are pinned as RGB values, so the other checks can compare against the named
  // constants.
  EXPECT_EQ(SuitedColor, Color::FromRgb(255, 192, 192));
  EXPECT_EQ(OffsuitColor, Color::FromRgb(224, 224, 224));
  EXPECT_EQ(PairColor, Color::FromRgb(192, 255, 192));
  EXPECT_EQ(SelFullColor, Color::FromRgb(10, 36, 106));
  EXPECT_EQ(SelHalfColor, Color::FromRgb(255, 128, 0));
}

// A plain click toggles between the class colour and a selection; Maybe only decides the weight
// when selecting.
TEST_F(HandGridTest, ClicksSelectAndUnselectWithMaybe) {
  window.ClickCell(GetHandIndex("AKs"));
  ExpectCell("AKs", SelFullColor);
  window.ClickCell(GetHandIndex("AKs"));
  ExpectCell("AKs", SuitedColor);

  window.ClickCell(GetHandIndex("QQ"));
  window.chkHalf->SetValue(1);
  window.ClickCell(GetHandIndex("QQ"));
  ExpectCell("QQ", PairColor);  // a selected class is unselected whatever Maybe says
  window.ClickCell(GetHandIndex("QQ"));
  ExpectCell("QQ", SelHalfColor);
  window.ClickCell(GetHandIndex("QQ"));
  ExpectCell("QQ", PairColor);
  EXPECT_EQ(SelectedHands(), std::vector<std::string>{});
}

// A Shift-click selects from the top of the clicked class's group down to it: pairs from AA, and
// suited or offsuit hands sharing the higher rank from the highest kicker below it. A class at the
// top of its group, such as AA, 32s or AKo, selects only itself.
TEST_F(HandGridTest, ShiftClickSelectsTheClassAndItsGroup) {
  struct Case {
    const char* hand;
    std::vector<std::string> group;
  };
  const std::vector<Case> cases = {
      {"22", {"AA", "KK", "QQ", "JJ", "TT", "99", "88", "77", "66", "55", "44", "33", "22"}},
      {"AA", {"AA"}},
      {"A2s", {"AKs", "AQs", "AJs", "ATs", "A9s", "A8s", "A7s", "A6s", "A5s", "A4s", "A3s", "A2s"}},
      {"K2s", {"KQs", "KJs", "KTs", "K9s", "K8s", "K7s", "K6s", "K5s", "K4s", "K3s", "K2s"}},
      {"32s", {"32s"}},
      {"92o", {"98o", "97o", "96o", "95o", "94o", "93o", "92o"}},
      {"AKo", {"AKo"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.hand);
    // Each case starts from class colours, so earlier groups do not leak into the comparison.
    ResetGridColors(window.Grid());
    window.ClickCell(GetHandIndex(row.hand), /*shift=*/true);
    // Sorted by hand index because SelectedHands reports hands in that order.
    std::vector<std::string> expected = row.group;
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
      return GetHandIndex(a) < GetHandIndex(b);
    });
    EXPECT_EQ(SelectedHands(), expected);
    for (const std::string& hand : expected) ExpectCell(hand, SelFullColor);
  }
}

TEST_F(HandGridTest, ShiftClickGivesTheWholeGroupTheClickedCellsNewState) {
  // Mixed members: KK at full weight, QQ at half weight, JJ and TT unselected.
  window.ClickCell(GetHandIndex("KK"));
  window.chkHalf->SetValue(1);
  window.ClickCell(GetHandIndex("QQ"));
  window.ClickCell(GetHandIndex("TT"));

  // TT is selected (half): a Shift-click unselects TT and every pair above it.
  window.ClickCell(GetHandIndex("TT"), /*shift=*/true);
  EXPECT_EQ(SelectedHands(), std::vector<std::string>{});

  // 99 is unselected: a Shift-click with Maybe selects the whole group at half weight,
  // members that were selected at full weight included.
  window.chkHalf->SetValue(0);
  // KK is selected again at full weight so the Shift-click below has a full-weight member to
  // overwrite.
  window.ClickCell(GetHandIndex("KK"));
  window.chkHalf->SetValue(1);
  window.ClickCell(GetHandIndex("99"), /*shift=*/true);
  for (const char* hand : {"AA", "KK", "QQ", "JJ", "TT", "99"}) ExpectCell(hand, SelHalfColor);
  EXPECT_EQ(SelectedHands().size(), 6u);
}

// Each click with Shift extends: A5s selects AKs down to A5s, 9 classes; K9o selects KQo down to
// K9o, 4; 55 without Shift adds 1.
TEST_F(HandGridTest, HoldingShiftOverSeveralClicksExtendsEachOfThem) {
  window.ClickCell(GetHandIndex("A5s"), /*shift=*/true);
  window.ClickCell(GetHandIndex("K9o"), /*shift=*/true);
  window.ClickCell(GetHandIndex("55"));
  EXPECT_EQ(SelectedHands().size(), 9u + 4u + 1u);
}

// A cell showing a result colour is unselected by a click, going back to its class colour with a
// black caption.
TEST_F(HandGridTest, ACellOfAForeignColourIsUnselectedByAClick) {
  const int k = GetHandIndex("T9s");
  window.shapeCardBack(k).SetBackColor(0x2E8B57);  // a result colour
  window.lblCards(k).SetForeColor(kWhite);
  window.ClickCell(k);
  ExpectCell("T9s", SuitedColor);
}

// Without a Maybe box, the grid host's chkHalf is null, and a toggle then selects at full weight.
TEST_F(HandGridTest, ToggleCellWithoutMaybeSelectsAtFullWeight) {
  test::GridWindow results(/*editing=*/false);
  BuildGrid(results.Grid());
  ToggleCell(results.Grid(), 0);
  EXPECT_EQ(results.shapeCardBack(0).BackColor(), SelFullColor);
}

// Weights read back as combos: AKs at half is 2 of its 4. With every class at full weight, the
// count is 13×6 + 78×4 + 78×12 = 1326.
TEST_F(HandGridTest, TheRangeIsReadBackFromTheCells) {
  std::array<double, kNumHands> none{};
  EXPECT_EQ(GetGridRangeText(window.Grid()), FormatRangeText(none));
  EXPECT_EQ(CountSelectedCombos(window.Grid()), 0);

  window.chkHalf->SetValue(1);
  window.ClickCell(GetHandIndex("AKs"));
  EXPECT_EQ(CountSelectedCombos(window.Grid()), 2) << "one suited class at half weight";
  EXPECT_EQ(GetGridRangeText(window.Grid()), test::RangeOf({{"AKs", 0.5}}));

  window.chkHalf->SetValue(0);
  // Unselects AKs first, so the loop below selects every class instead of unselecting AKs.
  window.ClickCell(GetHandIndex("AKs"));
  for (int k = 0; k < kNumHands; ++k) ToggleCell(window.Grid(), k);
  EXPECT_EQ(CountSelectedCombos(window.Grid()), 1326);
  EXPECT_EQ(GetGridRangeText(window.Grid()), test::UniformRange(1));
}

TEST_F(HandGridTest, ShowRangeOnGridPaintsTheStoredWeights) {
  ASSERT_TRUE(SaveRange("Tight", test::RangeOf({{"AA", 1}, {"AKs", 0.5}, {"KK", 0.25}})));
  // A cell of a foreign colour keeps it where the range says neither 1 nor 0.5.
  window.shapeCardBack(GetHandIndex("KK")).SetBackColor(0x2E8B57);
  ShowRangeOnGrid(window.Grid(), "Tight");
  ExpectCell("AA", SelFullColor);
  ExpectCell("AKs", SelHalfColor);
  ExpectCell("KK", 0x2E8B57);
  EXPECT_EQ(GetGridRangeText(window.Grid()), test::RangeOf({{"AA", 1}, {"AKs", 0.5}}))
      << "a weight other than 1 or 0.5 reads back as 0";

  // Restores every fill to its class colour and every caption to black, including the
  // foreign-coloured KK.
  ResetGridColors(window.Grid());
  EXPECT_EQ(SelectedHands(), std::vector<std::string>{});
  for (int k = 0; k < kNumHands; ++k) EXPECT_EQ(window.lblCards(k).ForeColor(), kBlack);

  ShowRangeOnGrid(window.Grid(), "Missing");
  EXPECT_EQ(SelectedHands(), std::vector<std::string>{}) << "a missing range paints nothing";
  EXPECT_EQ(CountSelectedCombos(window.Grid()), 0);
}

}  // namespace
}  // namespace qm
