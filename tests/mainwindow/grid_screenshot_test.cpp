// The grid screenshot: the save dialog in "Saved Grids", the BMP of GridContainer's region of
// the results page, the question to open it, and the paint program started without a shell.
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mainwindow/grid_screenshot.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using Kind = test::ShownBox::Kind;

constexpr std::string_view kOpenNowText =
    "Screen shot saved successfully.\r\n\r\nDo you want to open the screen shot now?";

// The host's starter fills this in place of launching anything, so the tests can check the program
// and its argument list.
struct StartedProgram {
  std::string program;
  std::vector<std::string> arguments;
};

// A results page of its own: GridContainer where the main window has it, a coloured cell in it.
class GridScreenshotTest : public ::testing::Test {
 protected:
  GridScreenshotTest() {
    // Sizes are in twips; the tests take 15 twips to a pixel.
    page.SetClientSize(6750, 8700);
    page.SetBackColor(0xFFFFFF);
    // Move takes left, top, width and height, so the container spans 240 to 6375 across.
    GridContainer = new Shape(&page, "GridContainer");  // owned by the page
    GridContainer->Move(240, 180, 6135, 7815);
    GridContainer->SetBorderColor(0x808080);
    auto* cell = new Shape(&page, "shapeCardBack");  // owned by the page
    cell->Move(240, 180, 600, 600);                    // the region's top-left 40 x 40 pixels
    cell->SetBackStyle(BackMode::Opaque);
    // The colour is laid out as 0xBBGGRR: 0x0A is red 10, 0x24 is green 36 and 0x6A is blue 106,
    // the QColor that the bitmap test expects.
    cell->SetBackColor(0x6A240A);
    cell->SetBorderStyle(LineStyle::Transparent);
    page.Show();
    // The default text of the save dialog is this folder. One test removes it to check that it is
    // made again.
    fs::create_directories(SavedGrids());
  }

  // The starter lambda records each request and returns startSucceeds, so passing false drives the
  // failure report.
  GridScreenshotHost Host(bool startSucceeds = true) {
    return {page, *GridContainer,
            [this, startSucceeds](std::string_view program, const std::vector<std::string>& args) {
              started.push_back({std::string(program), args});
              return startSucceeds;
            }};
  }
  fs::path SavedGrids() const { return folder.Path() / "Saved Grids"; }

  void ExpectSaveDialog(std::size_t index) {
    ASSERT_LT(index, dialogs.Shown().size());
    const test::ShownBox& box = dialogs.Shown()[index];
    EXPECT_EQ(box.kind, Kind::SaveFile);
    EXPECT_EQ(box.text, "Save Expected Value Grid");
    EXPECT_EQ(box.filter, "24-bit Bitmap | *.bmp");
    EXPECT_EQ(box.defaultText, SavedGrids().string());
  }
  void ExpectMessage(std::size_t index, std::string_view text, std::string_view title,
                     MsgButtons buttons, MsgIcon icon) {
    ASSERT_LT(index, dialogs.Shown().size());
    const test::ShownBox& box = dialogs.Shown()[index];
    EXPECT_EQ(box.kind, Kind::Message);
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.buttons, buttons);
    EXPECT_EQ(box.icon, icon);
  }

  test::TempProgramFolder folder;
  test::ScriptedDialogs dialogs;
  Form page{"frameContent"};
  Shape* GridContainer = nullptr;
  std::vector<StartedProgram> started;
};

TEST_F(GridScreenshotTest, TheRectangleIsGridContainersInWholeTwips) {
  const WindowRect rect = GridContainerRect(*GridContainer);
  EXPECT_EQ(rect.Left, 240);
  EXPECT_EQ(rect.Top, 180);
  EXPECT_EQ(rect.Right, 6375);
  EXPECT_EQ(rect.Bottom, 7995);

  Shape odd(&page, "odd");
  // Halves go to the even neighbour: 100.5 becomes 100 and 101.5 becomes 102. Right is the rounded
  // left plus the rounded width (100 + 50 = 150), not round(150.75); Bottom is 102 + 60 = 162.
  odd.Move(100.5, 101.5, 50.25, 60);
  const WindowRect halves = GridContainerRect(odd);
  EXPECT_EQ(halves.Left, 100) << "a half goes to the even neighbour";
  EXPECT_EQ(halves.Top, 102);
  EXPECT_EQ(halves.Right, 150);
  EXPECT_EQ(halves.Bottom, 162);
}

TEST_F(GridScreenshotTest, WritesTheRegionAsABitmapUnderTheChosenName) {
  struct Case {
    const char* name;
    std::string file;
  };
  const std::vector<Case> cases = {
      {"with an extension", "grid.bmp"},
      {"without an extension, none is added", "grid"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    dialogs.Clear();
    const fs::path path = SavedGrids() / row.file;
    // Answering No to the open question must leave nothing started.
    dialogs.AnswerSaveFile(path.string()).AnswerMessage(MsgResult::No);
    imgSave_Click(Host());
    ExpectSaveDialog(0);
    ExpectMessage(1, kOpenNowText, "Open Now?", MsgButtons::YesNo, MsgIcon::Question);
    EXPECT_EQ(dialogs.Shown().size(), 2u);
    const QImage image(QString::fromStdString(path.string()), "BMP");
    ASSERT_FALSE(image.isNull());
    // 6135 / 15 = 409 and 7815 / 15 = 521.
    EXPECT_EQ(image.size(), QSize(409, 521)) << "6135 x 7815 twips at 15 twips a pixel";
    // (5, 5) lies inside the cell's 40 x 40 pixels at the region's top-left.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(10, 36, 106)) << "the region starts at the cell";
    // "BM" is the signature at the start of a bitmap file.
    EXPECT_EQ(ReadWholeFile(path).substr(0, 2), "BM");
    EXPECT_TRUE(started.empty()) << "No starts nothing";
  }
  // Neither row may leave a doubled extension behind.
  EXPECT_FALSE(fs::exists(SavedGrids() / "grid.bmp.bmp"));
}

TEST_F(GridScreenshotTest, ACancelledDialogWritesAndShowsNothing) {
  // An empty answer is a cancel, so no message follows and no file is written.
  dialogs.AnswerSaveFile("");
  imgSave_Click(Host());
  ExpectSaveDialog(0);
  EXPECT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_TRUE(ListFolderFiles(SavedGrids()).empty());
  EXPECT_TRUE(started.empty());
}

TEST_F(GridScreenshotTest, RecreatesSavedGridsBeforeTheDialog) {
  fs::remove_all(SavedGrids());
  dialogs.AnswerSaveFile("");
  imgSave_Click(Host());
  EXPECT_TRUE(fs::is_directory(SavedGrids()));
  ExpectSaveDialog(0);
}

TEST_F(GridScreenshotTest, YesHandsThePathToThePaintProgramAsOneArgument) {
  // Blanks, quotes and shell characters in the name stay inside the one argument.
  const fs::path path = SavedGrids() / "my \"grid\"; rm -rf $HOME & x.bmp";
  dialogs.AnswerSaveFile(path.string()).AnswerMessage(MsgResult::Yes);
  imgSave_Click(Host());
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].program, kPaintProgram);
  // The whole path arrives as a single argument.
  EXPECT_EQ(started[0].arguments, std::vector<std::string>{path.string()});
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_EQ(dialogs.Shown().size(), 2u);
}

TEST_F(GridScreenshotTest, APaintProgramThatCannotStartIsReported) {
  const fs::path path = SavedGrids() / "grid.bmp";
  // The third answer is the OK for the error box shown when the start fails.
  dialogs.AnswerSaveFile(path.string()).AnswerMessage(MsgResult::Yes).AnswerMessage(MsgResult::OK);
  imgSave_Click(Host(false));
  ASSERT_EQ(dialogs.Shown().size(), 3u);
  ExpectMessage(2,
                "The screen shot could not be opened: \"xdg-open\" could not be started.",
                "Error", MsgButtons::OKOnly, MsgIcon::Critical);
}

TEST_F(GridScreenshotTest, AFileThatCannotBeWrittenIsNotConfirmed) {
  // The parent folder does not exist, so the write fails. Only the error follows the dialog: no
  // open question and no start.
  const fs::path path = SavedGrids() / "missing folder" / "grid.bmp";
  dialogs.AnswerSaveFile(path.string()).AnswerMessage(MsgResult::OK);
  imgSave_Click(Host());
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  ExpectMessage(1, "The screen shot could not be saved as \"" + path.string() + "\".", "Error",
                MsgButtons::OKOnly, MsgIcon::Critical);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(started.empty());
}

}  // namespace
}  // namespace qm
