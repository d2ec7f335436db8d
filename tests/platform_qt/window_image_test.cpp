// Saving a rectangle of a window as a 24-bit BMP file.
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/window_image.h"
#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

const QColor kCellColor(10, 36, 106);

class WindowImageTest : public ::testing::Test {
 protected:
  WindowImageTest() {
    page.SetClientSize(9000, 9000);  // 600 x 600 pixels
    page.SetBackColor(0xFFFFFF);
    cell = new Shape(&page, "shapeCardBack");  // owned by the page
    cell->Move(1500, 750, 600, 300);           // pixels (100, 50) to (140, 70)
    cell->SetBackStyle(BackMode::Opaque);
    cell->SetBackColor(0x6A240A);
    cell->SetBorderStyle(LineStyle::Transparent);
    page.Show();
  }
  test::TempProgramFolder folder;
  Form page{"frameContent"};
  Shape* cell = nullptr;
};

TEST_F(WindowImageTest, SavesTheRectangleAsA24BitBitmap) {
  const auto path = folder.Path() / "grid.bmp";
  ASSERT_TRUE(SaveWindowImage(page, {1440, 720, 1440 + 1200, 720 + 600}, path));
  QImageReader reader(QString::fromStdString(path.string()));
  EXPECT_EQ(reader.format(), "bmp");
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(80, 40));
  EXPECT_EQ(image.depth(), 32) << "Qt reads 24-bit files into 32-bit images";
  // The source point is (96, 48): the cell begins 4 pixels across and 2 down.
  EXPECT_EQ(image.pixelColor(3, 10), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(4, 2), QColor(10, 36, 106));
  EXPECT_EQ(image.pixelColor(43, 21), QColor(10, 36, 106));
  EXPECT_EQ(image.pixelColor(44, 22), QColor(255, 255, 255));
  const std::string bytes = ReadWholeFile(path);
  ASSERT_GT(bytes.size(), 30u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24) << "bits per pixel";
}

TEST_F(WindowImageTest, SizesRoundToTheNearestPixelAndOutsideTheWindowIsBlack) {
  const auto path = folder.Path() / "no extension";
  // 37.53 pixels wide rounds to 38, 22.47 high to 22; the rectangle runs off the window.
  ASSERT_TRUE(SaveWindowImage(page, {8700, 8700, 8700 + 563, 8700 + 337}, path));
  const QImage image(QString::fromStdString(path.string()), "BMP");
  ASSERT_FALSE(image.isNull()) << "written under the name as given, without an extension";
  EXPECT_EQ(image.size(), QSize(38, 22));
  EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(30, 2), QColor(0, 0, 0));
}

// The suite runs this test once more on a screen scaled by 1.25, as a display of 120 dots per
// inch is: there the window has more pixels, and the picture holds every one of them.
TEST_F(WindowImageTest, ScaledScreen_ThePictureHoldsTheWindowsOwnPixels) {
  struct Screen {
    double pixelRatio;
    QSize size;      // of the grid's region, 6135 x 7815 twips
    QPoint cellAt;   // where the cell begins in the picture
    QSize cellSize;  // 600 x 300 twips
  };
  const std::vector<Screen> screens = {
      {1.0, QSize(409, 521), QPoint(84, 36), QSize(40, 20)},
      {1.25, QSize(511, 651), QPoint(105, 45), QSize(50, 25)},
  };
  cell->Move(1500, 720, 600, 300);  // on whole pixels at either scale
  const double ratio = page.devicePixelRatioF();
  const auto screen = std::find_if(screens.begin(), screens.end(),
                                   [ratio](const Screen& row) { return row.pixelRatio == ratio; });
  ASSERT_NE(screen, screens.end()) << "a screen scaled by " << ratio;
  const auto path = folder.Path() / "grid.bmp";
  ASSERT_TRUE(SaveWindowImage(page, {240, 180, 6375, 7995}, path));
  const QImage image(QString::fromStdString(path.string()), "BMP");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), screen->size);
  int cellPixels = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) cellPixels += image.pixelColor(x, y) == kCellColor;
  EXPECT_EQ(cellPixels, screen->cellSize.width() * screen->cellSize.height())
      << "the cell as the screen shows it, pixel for pixel";
  EXPECT_EQ(image.pixelColor(screen->cellAt), kCellColor);
  EXPECT_EQ(image.pixelColor(screen->cellAt - QPoint(1, 1)), QColor(255, 255, 255));
}

TEST_F(WindowImageTest, ReplacesAnOldFileAndFailsWithoutHarm) {
  const auto path = folder.Path() / "grid.bmp";
  ASSERT_TRUE(WriteWholeFile(path, "old"));
  ASSERT_TRUE(SaveWindowImage(page, {0, 0, 150, 150}, path));
  EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), QSize(10, 10));
  EXPECT_FALSE(SaveWindowImage(page, {0, 0, 150, 150}, folder.Path() / "missing" / "a.bmp"));
  EXPECT_FALSE(SaveWindowImage(page, {0, 0, 0, 150}, folder.Path() / "empty.bmp"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "empty.bmp"));
}

}  // namespace
}  // namespace qm
