// Start-up and shut-down of the main window: folders, caption, About page, saved amounts and
// position, the lists built in code, and what closing writes.
#include <filesystem>

#include "grid/frm_manager.h"
#include "grid/frm_new_range.h"
#include "grid/window_helpers.h"
#include "hands/hand_class.h"
#include "platform/files.h"
#include "platform/qt/twips.h"
#include "tests/mainwindow/main_window_fixture.h"
#include "tests/support/local_http_server.h"

namespace qm::test {
namespace {

// The answer of the version check shows whole on the About panel: the link centred below the
// versions inside the Quick Info box as the panel was designed, and the version read from the
// site.
TEST_F(MainWindowTest, TheVersionCheckShowsItsLinkAndVersionWhole) {
  struct Row {
    const char* name;
    std::string reply;
    std::string version;
    std::string link;
  };
  const std::vector<Row> rows = {
      {"the latest", "0.9", "0.9", "You have the latest version of Quillmoor"},
      {"a newer one", "1.0", "1", "Download latest version of Quillmoor"},
      {"a long version number", "123456789.123456789", "123456789.123457",
       "Download latest version of Quillmoor"},
  };
  // Every row builds its own server, window and registry, so one reply cannot leak into the next
  // row.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LocalHttpServer server;
    server.Reply("/quillmoor/register/ver.html", LocalHttpServer::Response(200, row.reply));
    // The site setting points the version request at the local server.
    WriteSetting("Web", "Site", server.Url(""));
    // The stored switch is on, so Load runs the version check. With no switch, the About page
    // shows "N/A", as in the first-start test.
    WriteSetting("Upgrade", "Auto", "1");
    FrmMain window;
    WindowRegistry registry{window};
    window.SetWindows(registry);
    window.Load();
    Label& link = window.lblLink(3);
    ASSERT_TRUE(link.Visible());
    EXPECT_EQ(link.Caption(), row.link);
    EXPECT_EQ(window.lblCurrentVersion.Caption(), row.version);
    // ShowsWhole checks that neither the link nor the version label is cut off by the edges of the
    // About panel.
    EXPECT_TRUE(ShowsWhole(link, window.frameAboutPanel));
    const auto* quickInfo = window.frameAboutPanel.findChild<QWidget*>("shapeQuickInfo");
    ASSERT_NE(quickInfo, nullptr);
    // On failure, the message gives the horizontal extents in pixels so an overlap can be read
    // off.
    EXPECT_TRUE(quickInfo->geometry().contains(link.geometry()))
        << "the link spans " << link.x() << " to " << link.x() + link.width() << " px, the box "
        << quickInfo->x() << " to " << quickInfo->x() + quickInfo->width();
    EXPECT_TRUE(ShowsWhole(window.lblCurrentVersion, window.frameAboutPanel));
    // The centre of the link, Left plus half its Width, must land on 7080 + 2100 = 9180 twips.
    EXPECT_DOUBLE_EQ(link.Left() + link.Width() / 2, 7080 + 4200 / 2) << "centred";
    window.close();
  }
}

TEST_F(MainWindowTest, FirstStartShowsTheAboutPageCentredWithCaptionAndRangeCount) {
  // Two ranges are written so the count label can be checked as "2".
  WriteRange("Loose", UniformRange(1));
  WriteRange("Tight", RangeOf({{"AA", 1}}));
  // Saved Grids is removed first, so the check below proves that start-up creates it.
  std::filesystem::remove_all(folder.Path() / "Saved Grids");
  Start();

  EXPECT_EQ(frmMain.Caption(), "Quillmoor 0.9");
  EXPECT_TRUE(FolderExists(folder.Path() / "Ranges"));
  EXPECT_TRUE(FolderExists(folder.Path() / "Saved Grids"));
  // The first start shows page 5, About, with no navigation item selected (SelectedNav -1) and no
  // highlight shape shown.
  EXPECT_EQ(VisiblePage(), 5);
  EXPECT_EQ(frmMain.frameContent(5).Caption(), "About");
  EXPECT_EQ(frmMain.SelectedNav, -1);
  EXPECT_FALSE(frmMain.shapeBack.Visible());
  EXPECT_EQ(frmMain.lblNumRanges.Caption(), "2");
  EXPECT_EQ(frmMain.lblVersion.Caption(), "0.9");
  EXPECT_EQ(frmMain.lblCurrentVersion.Caption(), "N/A");
  EXPECT_FALSE(frmMain.lblLink(3).Visible());
  // With no stored position, the window is centred: Left and Top are half of the screen size minus
  // the window size.
  EXPECT_DOUBLE_EQ(frmMain.Width(), 15300);
  EXPECT_DOUBLE_EQ(frmMain.Height(), 9045);
  EXPECT_DOUBLE_EQ(frmMain.Left(), (ScreenWidth() - frmMain.Width()) / 2);
  EXPECT_DOUBLE_EQ(frmMain.Top(), (ScreenHeight() - frmMain.Height()) / 2);
  // No amounts are stored yet, so all five boxes start empty.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(frmMain.txtNumber(i).Text(), "") << i;
  EXPECT_FALSE(frmMain.lblNav(3).Visible());
  EXPECT_FALSE(frmMain.lblNav(4).Visible());
  EXPECT_TRUE(frmMain.lblNoResults.Visible());
  EXPECT_EQ(frmMain.lblNoResults.Caption(), "There are no results to display at this time.");
  // Before any amounts are entered, the opponent's odds and break-even point show the placeholders
  // "X:1" and "0%".
  EXPECT_EQ(frmMain.lblHisOdds.Caption(), "X:1");
  EXPECT_EQ(frmMain.lblHisBEP.Caption(), "0%");
  EXPECT_DOUBLE_EQ(frmMain.frameHover.Width(), 3780);
  EXPECT_DOUBLE_EQ(frmMain.frameHover.Height(), 3315);
  EXPECT_FALSE(frmMain.frameHover.Visible());
  ASSERT_EQ(frmMain.cmboOutputType.ListCount(), 2);
  EXPECT_EQ(frmMain.cmboOutputType.List(0), "Plain Text");
  EXPECT_EQ(frmMain.cmboOutputType.List(1), "2+2");
  EXPECT_EQ(frmMain.cmboOutputType.ListIndex(), 0);
  // The class list holds "None" and then the 169 classes from AA to 22. No item is selected and
  // the list is hidden.
  ASSERT_EQ(frmMain.cmbo169.ListCount(), 170);
  EXPECT_EQ(frmMain.cmbo169.List(0), "None");
  EXPECT_EQ(frmMain.cmbo169.List(1), "AA");
  EXPECT_EQ(frmMain.cmbo169.List(169), "22");
  EXPECT_EQ(frmMain.cmbo169.ListIndex(), -1);
  EXPECT_FALSE(frmMain.cmbo169.Visible());
  ASSERT_EQ(frmMain.lblCards.Count(), kNumHands);
  EXPECT_EQ(frmMain.lblCards(13).Caption(), "AKo");
  EXPECT_DOUBLE_EQ(frmMain.shapeCardBack(0).Left(), 520);
  EXPECT_DOUBLE_EQ(frmMain.shapeCardBack(0).Top(), 940);
  // The range manager is loaded by the first refill of the lists, unseen.
  EXPECT_TRUE(windows.IsManagerLoaded());
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(MainWindowTest, EmptyRangesFolderCountsNoRanges) {
  Start();
  EXPECT_EQ(frmMain.lblNumRanges.Caption(), "0");
  // The first range chooser holds a single entry even when the Ranges folder is empty.
  ASSERT_EQ(frmMain.cmboRanges(0).ListCount(), 1);
}

TEST_F(MainWindowTest, StartRestoresAmountsPositionAndTheOpponentsOdds) {
  // Stored amounts come back as raw text, including text that is not a number ("abc", "$6") and an
  // empty value.
  WriteSetting("Values", "0", "abc");
  WriteSetting("Values", "1", "");
  WriteSetting("Values", "2", "10");
  WriteSetting("Values", "3", "4");
  WriteSetting("Values", "4", "$6");
  WriteSetting("Main", "Left", "300");
  WriteSetting("Main", "Top", "450");
  Start();

  EXPECT_EQ(frmMain.txtNumber(0).Text(), "abc");
  EXPECT_EQ(frmMain.txtNumber(1).Text(), "");
  EXPECT_EQ(frmMain.txtNumber(4).Text(), "$6");
  // The odds and the break-even point agree: 1 / (3.33 + 1) is about 23.08%.
  EXPECT_EQ(frmMain.lblHisOdds.Caption(), "3.33 : 1");
  EXPECT_EQ(frmMain.lblHisBEP.Caption(), "23.08%");
  EXPECT_DOUBLE_EQ(frmMain.Left(), 300);
  EXPECT_DOUBLE_EQ(frmMain.Top(), 450);
  EXPECT_FALSE(frmMain.lblNav(3).Visible());
}

TEST_F(MainWindowTest, RestoredBoxFourEmptyShowsNoOdds) {
  // Box index 3 has no stored value, so no odds can be worked out and both labels read "N/A".
  WriteSetting("Values", "2", "10");
  Start();
  EXPECT_EQ(frmMain.lblHisOdds.Caption(), "N/A");
  EXPECT_EQ(frmMain.lblHisBEP.Caption(), "N/A");
}

TEST_F(MainWindowTest, ClosingWritesPositionAndAllFiveAmountsEmptyOnesIncluded) {
  // The stored "keep me?" must be overwritten by the empty box, which shows that empty amounts are
  // written and not skipped.
  WriteSetting("Values", "3", "keep me?");
  Start();
  frmMain.Move(1200, 900);
  SetAmounts({{0, "100"}, {1, "abc"}, {2, "=5+"}, {3, ""}, {4, "$6"}});
  // Box 3 is cleared again by hand after SetAmounts, so the value written on close is the empty
  // text.
  frmMain.txtNumber(3).SetText("");
  frmMain.close();

  EXPECT_FALSE(frmMain.isVisible());
  EXPECT_EQ(Setting("Main", "Left"), "1200");
  EXPECT_EQ(Setting("Main", "Top"), "900");
  EXPECT_EQ(Setting("Values", "0"), "100");
  EXPECT_EQ(Setting("Values", "1"), "abc");
  EXPECT_EQ(Setting("Values", "2"), "=5+");
  EXPECT_EQ(Setting("Values", "3"), "");
  EXPECT_EQ(Setting("Values", "4"), "$6");
  // The range manager's own position is not saved by the main window's closing.
  EXPECT_EQ(Setting("Manager", "Left"), "");
}

TEST_F(MainWindowTest, ClosingEndsTheProgramWithoutTheRangeWindowsSavingTheirPlaces) {
  Start();
  ClickOn(frmMain.lblRangeManager);
  ClickOn(frmMain.lblNav(0));
  ClickOn(frmMain.lblNewRange(0));
  // Both range windows are open and visible, and the new-range window has been moved, before the
  // main window closes.
  ASSERT_TRUE(windows.IsManagerLoaded() && windows.frmManager().isVisible());
  ASSERT_TRUE(windows.IsNewRangeLoaded() && windows.frmNewRange().isVisible());
  windows.frmNewRange().Move(1500, 1200);
  frmMain.Move(1200, 900);
  // Closed by its close box while the program runs its event loop, which the closing ends.
  AtNextYield([this] { frmMain.close(); });
  QApplication::exec();
  EXPECT_EQ(Setting("Main", "Left"), "1200");
  EXPECT_EQ(Setting("Manager", "Left"), "");
  EXPECT_EQ(Setting("Manager", "Top"), "");
  // The two range windows were open and moved, yet no position is written for either of them.
  EXPECT_EQ(Setting("New", "Left"), "");
  EXPECT_EQ(Setting("New", "Top"), "");
}

TEST_F(MainWindowTest, ClosingWritesTheWholeTwipsOfWhereTheWindowStands) {
  struct Case {
    std::string name;
    bool centred;  // on the first start, else moved by code
  };
  for (const Case& row : std::vector<Case>{{"centred", true}, {"moved", false}}) {
    SCOPED_TRACE(row.name);
    // Each row starts from an empty settings file, so the first row is centred by the program
    // rather than placed by a stored position.
    std::filesystem::remove(GetSettingsPath());
    FrmMain window;
    WindowRegistry windowRegistry(window);
    window.SetWindows(windowRegistry);
    window.Load();
    // 1237.5 and 841 twips land on pixel 82 and pixel 56. At 15 twips per pixel, they are written
    // back as 1230 and 840.
    if (!row.centred) window.Move(1237.5, 841);
    const QPoint at = window.frameGeometry().topLeft();
    window.close();
    // The written position is the frame's top-left in whole pixels times 15, so twips that fall
    // between pixels are not kept.
    EXPECT_EQ(Setting("Main", "Left"), std::to_string(at.x() * 15));
    EXPECT_EQ(Setting("Main", "Top"), std::to_string(at.y() * 15));
    if (!row.centred) {
      EXPECT_EQ(Setting("Main", "Left"), "1230");
      EXPECT_EQ(Setting("Main", "Top"), "840");
    }
  }
}

TEST_F(MainWindowTest, AmountsSurviveARestart) {
  Start();
  SetAmounts({{0, "abc"}, {2, "25"}});
  frmMain.close();

  FrmMain again;
  WindowRegistry againWindows(again);
  again.SetWindows(againWindows);
  again.Load();
  EXPECT_EQ(again.txtNumber(0).Text(), "abc");
  EXPECT_EQ(again.txtNumber(2).Text(), "25");
  // Box 1 was never set, so it stays empty after the restart.
  EXPECT_EQ(again.txtNumber(1).Text(), "");
}

TEST_F(MainWindowTest, ExistingFoldersAndTheirFilesAreLeftAlone) {
  WriteRange("Mine", UniformRange(1));
  std::filesystem::create_directories(folder.Path() / "Saved Grids");
  // An existing file in Saved Grids must keep its bytes after start-up.
  ASSERT_TRUE(WriteWholeFile(folder.Path() / "Saved Grids" / "a.bmp", "BM"));
  Start();
  EXPECT_EQ(ReadRange("Mine"), UniformRange(1));
  EXPECT_EQ(ReadWholeFile(folder.Path() / "Saved Grids" / "a.bmp"), "BM");
}

}  // namespace
}  // namespace qm::test
