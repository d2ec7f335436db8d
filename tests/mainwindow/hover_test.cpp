// The hover box over the results grid: its figures and advice in each mode, and where it
// opens beside a cell.
#include "analysis/results_table.h"
#include "hands/hand_class.h"
#include "tests/mainwindow/main_window_fixture.h"

namespace qm::test {
namespace {

class HoverTest : public MainWindowTest {
 protected:
  void SetUp() override {
    Start();
    frmMain.ShowResultLinks(true);
    ClickOn(frmMain.lblNav(3));
  }

  // A results table in which class k has the given figures and every other class 0, 0.5, 1.
  void SetRun(int mode, double call, int k, double ev, double equity, double fold) {
    std::string table;
    for (int i = 0; i < kNumHands; ++i)
      table += i == k ? FormatResultLine(GetHandName(i), ev, equity, fold)
                      : FormatResultLine(GetHandName(i), 0, 0.5, 1);
    frmMain.LastCalc.Mode = mode;
    frmMain.LastCalc.CallAmount = call;
    frmMain.LastCalc.Results = table;
    frmMain.lblHov_Cards.SetCaption("");  // as a completed run leaves it
  }
};

TEST_F(HoverTest, NothingBeforeTheFirstRun) {
  MoveOnto(frmMain.lblCards(0));
  EXPECT_FALSE(frmMain.frameHover.Visible());
}

TEST_F(HoverTest, FiguresAndAdviceByMode) {
  struct Row {
    const char* name;
    int mode;
    double call, ev, equity, fold;
    const char *descEq, *eq, *evText, *roi, *foldText, *advice;
    bool evRows, foldRow;
    const PictureBox* back;
  };
  const std::vector<Row> rows = {
      {"call, EV 0", 1, 30, 0, 0.4, 1, "Equity:", "40%", "0", "0%", "", "FOLD or ALL IN", true,
       false, &frmMain.backRed},
      {"call, long EV", 1, 30, 12.3456789012, 0.55, 1, "Equity:", "55%", "+12.3456789", "41.2%", "",
       "You should go ALL IN", true, false, &frmMain.backGreen},
      {"call, EV 15 of 30", 1, 30, 15, 0.5, 1, "Equity:", "50%", "+15", "50%", "",
       "You should go ALL IN", true, false, &frmMain.backGreen},
      {"call, EV -10 of 30", 1, 30, -10, 0.2, 1, "Equity:", "20%", "-10", "-33.3%", "",
       "You should FOLD", true, false, &frmMain.backRed},
      {"raise, never called", 2, 10, 150, -1, 1, "Equity when Called:", "N/A", "+150", "1500%",
       "100%", "You should go ALL IN", true, true, &frmMain.backGreen},
      {"raise, call 0", 2, 0, 5, 0.4, 0.25, "Equity when Called:", "40%", "+5", "N/A", "25%",
       "You should go ALL IN", true, true, &frmMain.backGreen},
      {"equity 0.523456", 3, 0, 0, 0.523456, 1, "Equity:", "52.35%", "", "", "", ":)", false, false,
       &frmMain.backBlue},
      {"equity 0.25", 3, 0, 0, 0.25, 1, "Equity:", "25%", "", "", "", ":)", false, false,
       &frmMain.backBlue},
      {"equity 0.2499", 3, 0, 0, 0.2499, 1, "Equity:", "24.99%", "", "", "", ":(", false, false,
       &frmMain.backBlue},
  };
  constexpr int k = 16;  // KJs
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetRun(row.mode, row.call, k, row.ev, row.equity, row.fold);
    frmMain.frameHover.SetVisible(false);
    frmMain.lblCards_MouseMove(k, 0, 0, 0, 0);
    ASSERT_TRUE(frmMain.frameHover.Visible());
    EXPECT_EQ(frmMain.lblHov_Cards.Caption(), "KJs");
    EXPECT_EQ(frmMain.lblHovDesc_Eq.Caption(), row.descEq);
    EXPECT_EQ(frmMain.lblHov_Eq.Caption(), row.eq);
    EXPECT_EQ(frmMain.lblHov_Advice.Caption(), row.advice);
    EXPECT_EQ(frmMain.lblHov_EV.Visible(), row.evRows);
    EXPECT_EQ(frmMain.lblHov_ROI.Visible(), row.evRows);
    EXPECT_EQ(frmMain.lblHovDesc_EV.Visible(), row.evRows);
    EXPECT_EQ(frmMain.lblHov_FoldPerc.Visible(), row.foldRow);
    EXPECT_EQ(frmMain.lblHovDesc_FoldPerc.Visible(), row.foldRow);
    if (row.evRows) {
      EXPECT_EQ(frmMain.lblHov_EV.Caption(), row.evText);
      EXPECT_EQ(frmMain.lblHov_ROI.Caption(), row.roi);
    }
    if (row.foldRow) {
      EXPECT_EQ(frmMain.lblHov_FoldPerc.Caption(), row.foldText);
    }
    EXPECT_EQ(frmMain.imgHover.Picture().toImage(), row.back->Picture().toImage());
  }
}

// Every EV a run can give, and the ROI that goes with it, shows whole inside the box, apart
// from its description.
TEST_F(HoverTest, LargeFiguresShowWhole) {
  struct Row {
    const char* name;
    int mode;
    double call, ev;
    const char *evText, *roi;
  };
  const std::vector<Row> rows = {
      {"hundreds", 1, 100, 202.24422857, "+202.24422857", "202.2%"},
      {"tens of thousands", 1, 100, 20224.42285714, "+20224.42285714", "20224.4%"},
      {"fifteen digits", 2, 0.01, -123456789.123456789, "-123456789.123457", "-1234567891234.6%"},
      {"beyond the decimal range", 2, 0.01, -1.23456789012345e300, "-1.23456789012345E+300",
       "-1.23456789012345E+304%"},
  };
  constexpr int k = 12;  // A2s, at the grid's right edge
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetRun(row.mode, row.call, k, row.ev, 0.5, 0.25);
    frmMain.lblCards_MouseMove(k, 0, 0, 0, 0);
    ASSERT_TRUE(frmMain.frameHover.Visible());
    EXPECT_EQ(frmMain.lblHov_EV.Caption(), row.evText);
    EXPECT_EQ(frmMain.lblHov_ROI.Caption(), row.roi);
    const int border = 2;  // rectHov's
    for (Label* value :
         {&frmMain.lblHov_Eq, &frmMain.lblHov_EV, &frmMain.lblHov_ROI, &frmMain.lblHov_FoldPerc})
      EXPECT_TRUE(ShowsWhole(*value, frmMain.frameHover, border));
    const std::pair<Label*, Label*> pairs[] = {{&frmMain.lblHovDesc_EV, &frmMain.lblHov_EV},
                                               {&frmMain.lblHovDesc_ROI, &frmMain.lblHov_ROI}};
    for (const auto& [description, value] : pairs) {
      const int descriptionEnd =
          description->x() +
          QFontMetrics(description->font()).horizontalAdvance(description->text());
      EXPECT_GT(value->x(), descriptionEnd) << value->objectName().toStdString();
    }
  }
  // A short figure stands in its column again.
  SetRun(1, 100, k, 5, 0.5, 1);
  frmMain.lblCards_MouseMove(k, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(frmMain.lblHov_EV.Left(), 2400);
}

TEST_F(HoverTest, OpensBelowTheCellExceptInTheBottomThreeRows) {
  SetRun(1, 30, 0, 5, 0.5, 1);
  for (int row = 0; row < 13; ++row) {
    for (int col : {0, 6, 12}) {
      const int k = 13 * row + col;
      SCOPED_TRACE(GetHandName(k));
      frmMain.lblCards_MouseMove(k, 0, 0, 0, 0);
      const Shape& cell = frmMain.shapeCardBack(k);
      EXPECT_DOUBLE_EQ(frmMain.frameHover.Left(), cell.Left());
      if (row >= 10)
        EXPECT_DOUBLE_EQ(frmMain.frameHover.Top(), cell.Top() - 3315 - 25);
      else
        EXPECT_DOUBLE_EQ(frmMain.frameHover.Top(), cell.Top() + cell.Height() + 25);
    }
  }
}

// Wherever the pointer goes from a cell: the page beside the cells, the window below the page
// where no control is, or out of the window.
TEST_F(HoverTest, LeavingTheCellsHidesTheBoxWhereverThePointerGoes) {
  const Frame& page = frmMain.frameContent(1);
  ASSERT_GT(frmMain.height(), page.y() + page.height() + 2) << "no room below the page";
  struct Row {
    const char* name;
    QPoint to;             // in the window's client area
    const QWidget* under;  // the control there, none below the page and out of the window
  };
  const std::vector<Row> rows = {
      {"the page beside the cells", page.mapTo(&frmMain, QPoint(page.width() - 5, 5)), &page},
      {"below the page", QPoint(page.x() + 40, page.y() + page.height() + 1), nullptr},
      {"out of the window", QPoint(frmMain.width() + 20, frmMain.height() / 2), nullptr},
  };
  constexpr int k = 156;  // 22, in the bottom row
  SetRun(1, 30, k, 5, 0.5, 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MoveOnto(frmMain.lblCards(k));
    ASSERT_TRUE(frmMain.frameHover.Visible());
    ASSERT_EQ(frmMain.childAt(row.to), row.under);
    if (frmMain.rect().contains(row.to)) {
      QTest::mouseMove(frmMain.windowHandle(), row.to);
    } else {  // the window system tells the window that the pointer has left it
      QEvent leave(QEvent::Leave);
      QCoreApplication::sendEvent(frmMain.windowHandle(), &leave);
    }
    EXPECT_FALSE(frmMain.frameHover.Visible());
  }
}

TEST_F(HoverTest, SameClassKeepsItsCaptionsUntilAnotherClassOrANewRun) {
  SetRun(1, 30, 0, 5, 0.5, 1);
  frmMain.lblCards_MouseMove(0, 0, 0, 0, 0);
  EXPECT_EQ(frmMain.lblHov_EV.Caption(), "+5");
  // The same class again: nothing is refilled, even when the figures were changed under it.
  frmMain.LastCalc.Results = AddResultValue(frmMain.LastCalc.Results, "AA", 1, 1, 3);
  frmMain.lblCards_MouseMove(0, 0, 0, 0, 0);
  EXPECT_EQ(frmMain.lblHov_EV.Caption(), "+5");
  frmMain.lblCards_MouseMove(1, 0, 0, 0, 0);
  frmMain.lblCards_MouseMove(0, 0, 0, 0, 0);
  EXPECT_EQ(frmMain.lblHov_EV.Caption(), "+6");
}

}  // namespace
}  // namespace qm::test
