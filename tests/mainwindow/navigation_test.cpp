// Pages and navigation: ShowFrame, the links with their highlight and colours, the logo, the
// range links beside the choosers and the Range Manager button.
#include "grid/frm_manager.h"
#include "hands/hand_class.h"
#include "tests/mainwindow/main_window_fixture.h"

namespace qm::test {
namespace {

constexpr Color kWhiteLink{0xFFFFFF};
constexpr Color kResultLink{0xC0FFFF};
constexpr Color kHover{0xEDFACD};

// Each row pairs a link with the page it shows, and the two indices differ: link 1 shows page 4
// and link 2 shows page 6. The highlight tops step by 540 per link (2080, 2620, 3160), and its
// height of 475 leaves a gap between links.
TEST_F(MainWindowTest, EachInputLinkShowsItsPageWithTheHighlightBehindIt) {
  struct Row {
    const char* name;
    int link;
    int page;
    double highlightTop;
  };
  const std::vector<Row> rows = {
      {"Preflop Call", 0, 0, 2080}, {"Preflop Raise", 1, 4, 2620}, {"Equity Only", 2, 6, 3160}};
  // All rows click on the same started window in turn. The checks on the other links therefore
  // also prove that the previously selected link loses its black colour and underline.
  Start();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ClickOn(frmMain.lblNav(row.link));
    EXPECT_EQ(VisiblePage(), row.page);
    const Frame& page = frmMain.frameContent(row.page);
    EXPECT_EQ(page.Caption(), row.name);
    // Every page gets the same place and size. The left edge of 3300 lies past the highlight
    // strip, which runs from -10 to -10 + 3330 = 3320.
    EXPECT_DOUBLE_EQ(page.Left(), 3300);
    EXPECT_DOUBLE_EQ(page.Top(), 0);
    EXPECT_DOUBLE_EQ(page.Width(), 12000);
    EXPECT_DOUBLE_EQ(page.Height(), 8645);
    EXPECT_EQ(frmMain.SelectedNav, row.link);
    EXPECT_TRUE(frmMain.shapeBack.Visible());
    EXPECT_DOUBLE_EQ(frmMain.shapeBack.Left(), -10);
    EXPECT_DOUBLE_EQ(frmMain.shapeBack.Top(), row.highlightTop);
    EXPECT_DOUBLE_EQ(frmMain.shapeBack.Width(), 3330);
    EXPECT_DOUBLE_EQ(frmMain.shapeBack.Height(), 475);
    // All five links are checked. Only the clicked link is kBlack and underlined. The others fall
    // back to their group colour: kWhiteLink for the three input links 0 to 2 and kResultLink for
    // links 3 and 4.
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      const Label& link = frmMain.lblNav(i);
      if (i == row.link) {
        EXPECT_EQ(link.ForeColor(), kBlack);
        EXPECT_TRUE(link.FontUnderline());
      } else {
        EXPECT_EQ(link.ForeColor(), i < 3 ? kWhiteLink : kResultLink);
        EXPECT_FALSE(link.FontUnderline());
      }
    }
  }
}

// ShowFrame compares keys case-sensitively. A key with no page returns -1 and leaves no page
// visible, so "about" hides the Progress page it had just shown, while "About" finds page 5.
TEST_F(MainWindowTest, ShowFrameMatchesPageKeysExactly) {
  Start();
  EXPECT_EQ(frmMain.ShowFrame("Progress"), 3);
  EXPECT_EQ(VisiblePage(), 3);
  EXPECT_EQ(frmMain.ShowFrame("about"), -1);
  EXPECT_EQ(VisiblePage(), -1);
  EXPECT_EQ(frmMain.ShowFrame("About"), 5);
}

// The logo shows page 5 without moving the selection. SelectedNav and the highlight stay on link
// 1, but the link itself gets back the unselected colour and loses its underline.
TEST_F(MainWindowTest, LogoShowsAboutAndKeepsTheLastLinkBehindTheHighlight) {
  Start();
  ClickOn(frmMain.lblNav(1));
  ClickOn(frmMain.picLogo);
  EXPECT_EQ(VisiblePage(), 5);
  EXPECT_EQ(frmMain.SelectedNav, 1);
  EXPECT_TRUE(frmMain.shapeBack.Visible());
  EXPECT_DOUBLE_EQ(frmMain.shapeBack.Top(), 2620);
  EXPECT_EQ(frmMain.lblNav(1).ForeColor(), kWhiteLink);
  EXPECT_FALSE(frmMain.lblNav(1).FontUnderline());

  // Over the remembered link it turns black and the strip background leaves it so.
  frmMain.lblNav_MouseMove(1, 0, 0, 0, 0);
  // Moving over the strip background resets hover colours, but it leaves the remembered link in
  // the black that hovering gave it.
  frmMain.imgBack_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(frmMain.lblNav(1).ForeColor(), kBlack);
}

TEST_F(MainWindowTest, PointerColoursOverLinksAndTheStripBackground) {
  Start();
  // The result links are shown first so that link 3 can be clicked through its handler. Clicked
  // this way it takes 0x404040 rather than kBlack, while link 4 keeps kResultLink.
  frmMain.ShowResultLinks(true);
  frmMain.lblNav_Click(3);
  EXPECT_EQ(frmMain.lblNav(3).ForeColor(), Color(0x404040));
  EXPECT_EQ(frmMain.lblNav(4).ForeColor(), kResultLink);

  frmMain.lblNav_MouseMove(3, 0, 0, 0, 0);
  EXPECT_EQ(frmMain.lblNav(3).ForeColor(), kBlack);
  // An unselected input link under the pointer turns kHover and is underlined.
  MoveOnto(frmMain.lblNav(0));
  EXPECT_EQ(frmMain.lblNav(0).ForeColor(), kHover);
  EXPECT_TRUE(frmMain.lblNav(0).FontUnderline());
  // An underlined link keeps its colour under the pointer.
  frmMain.lblNav(0).SetForeColor(kWhiteLink);
  frmMain.lblNav_MouseMove(0, 0, 0, 0, 0);
  EXPECT_EQ(frmMain.lblNav(0).ForeColor(), kWhiteLink);
  // Link 4 is not underlined, so the pointer gives it kHover in place of its resting kResultLink.
  frmMain.lblNav_MouseMove(4, 0, 0, 0, 0);
  EXPECT_EQ(frmMain.lblNav(4).ForeColor(), kHover);

  // The background resets every unselected link to kWhiteLink, link 4 included, although it rested
  // at kResultLink before. The selected link 3 stays black and underlined.
  frmMain.imgBack_MouseMove(0, 0, 0, 0);
  for (int i : {0, 1, 2, 4}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frmMain.lblNav(i).ForeColor(), kWhiteLink);
    EXPECT_FALSE(frmMain.lblNav(i).FontUnderline());
  }
  EXPECT_EQ(frmMain.lblNav(3).ForeColor(), kBlack);
  EXPECT_TRUE(frmMain.lblNav(3).FontUnderline());
}

TEST_F(MainWindowTest, EditLinkFollowsTheChoosersSelection) {
  // A saved range must exist before Start so that the choosers have an entry to pick.
  WriteRange("Tight", RangeOf({{"AA", 1}}));
  Start();
  // Before any choice, each of the four choosers shows only its New link.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(frmMain.lblEditRange(i).Visible());
    EXPECT_TRUE(frmMain.lblNewRange(i).Visible());
  }
  Choose(1, "Tight");
  Choose(2, "Tight");
  EXPECT_TRUE(frmMain.lblOr(2).Visible());
  EXPECT_TRUE(frmMain.lblEditRange(2).Visible());
  // Going back to list entry 0 on chooser 2 hides its "or" and Edit links but keeps New. Chooser 1
  // keeps its Edit link, so each chooser's links follow only its own selection.
  frmMain.cmboRanges(2).SetListIndex(0);
  EXPECT_FALSE(frmMain.lblOr(2).Visible());
  EXPECT_FALSE(frmMain.lblEditRange(2).Visible());
  EXPECT_TRUE(frmMain.lblNewRange(2).Visible());
  EXPECT_TRUE(frmMain.lblEditRange(1).Visible());
}

TEST_F(MainWindowTest, RangeLinksOpenTheRangeWindows) {
  WriteRange("A", RangeOf({{"AA", 1}}));
  WriteRange("B", RangeOf({{"KK", 1}}));
  Start();
  ClickOn(frmMain.lblNav(0));
  Choose(0, "B");
  // The Edit link opens the manager on the range that chooser holds, "B" here, not the first saved
  // one.
  ClickOn(frmMain.lblEditRange(0));
  EXPECT_TRUE(windows.frmManager().isVisible());
  EXPECT_EQ(windows.frmManager().CurrentName(), "B");

  ClickOn(frmMain.lblNav(2));
  // A New link records its own caption, here that of chooser 3, before the new-range window loads.
  ClickOn(frmMain.lblNewRange(3));
  EXPECT_EQ(frmMain.LastEditCaption(), "3");
  EXPECT_TRUE(windows.IsNewRangeLoaded());
}

TEST_F(MainWindowTest, NavigationClicksKeepTheManagersUnsavedClicks) {
  WriteRange("A", RangeOf({{"AA", 1}}));
  Start();
  ClickOn(frmMain.lblRangeManager);
  FrmManager& manager = windows.frmManager();
  // A single hand click in the manager changes its grid and marks it modified without saving.
  ClickOn(manager.lblCards(GetHandIndex("KK")));
  const std::string edited = GetGridRangeText(manager.Grid());
  ASSERT_TRUE(manager.HasBeenModified());

  // Each input link is clicked in turn. After each one, the manager must still hold the same range
  // name, the edited grid, its abbreviation and the modified flag; none of them may be reloaded
  // from the saved range.
  for (int link : {0, 1, 2}) {
    SCOPED_TRACE(link);
    ClickOn(frmMain.lblNav(link));
    EXPECT_EQ(manager.CurrentName(), "A");
    EXPECT_EQ(GetGridRangeText(manager.Grid()), edited);
    EXPECT_EQ(manager.txtRangeAbbr.Text(), "KK+");
    EXPECT_TRUE(manager.HasBeenModified());
  }
}

TEST_F(MainWindowTest, RangeManagerButtonDotsWhilePressedAndOpensOnClick) {
  Start();
  QWidget* window = frmMain.window();
  // The label's centre is mapped into window coordinates so that real press and release events
  // reach it through the window.
  const QPoint at = frmMain.lblRangeManager.mapTo(window, frmMain.lblRangeManager.rect().center());
  // Pressing alone only dots the border; the manager must not open until the release.
  QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_EQ(frmMain.shapeRangeManager.BorderStyle(), LineStyle::Dot);
  EXPECT_FALSE(windows.frmManager().isVisible());
  QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_EQ(frmMain.shapeRangeManager.BorderStyle(), LineStyle::Solid);
  EXPECT_TRUE(windows.frmManager().isVisible());
}

TEST_F(MainWindowTest, NoResultsLineLeadsToProgressOnlyWhileWaiting) {
  Start();
  ClickOn(frmMain.lblNav(0));
  // Clicked while its caption is anything but "Please wait...", the line leaves the current page
  // in place.
  ClickOn(frmMain.lblNoResults);
  EXPECT_EQ(VisiblePage(), 0);

  frmMain.lblNoResults.SetCaption("Please wait...");
  ClickOn(frmMain.lblNoResults);
  // While waiting, it shows the Progress page but keeps link 0 selected and the highlight at that
  // link's top of 2080.
  EXPECT_EQ(VisiblePage(), 3);
  EXPECT_EQ(frmMain.SelectedNav, 0);
  EXPECT_DOUBLE_EQ(frmMain.shapeBack.Top(), 2080);
}

}  // namespace
}  // namespace qm::test
