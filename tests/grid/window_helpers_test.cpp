// Window placement from the settings file, centring, and the hand cursor.
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grid/settings_file.h"
#include "grid/window_helpers.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/qt/controls.h"
#include "platform/qt/twips.h"
#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

class WindowHelpersTest : public ::testing::Test {
 protected:
  // Sets a client size in twips that the tests share unless one of them sets another.
  WindowHelpersTest() { form.SetClientSize(12195, 9105); }

  void WriteSettings(const std::string& text) {
    ASSERT_TRUE(WriteWholeFile(GetSettingsPath(), text));
  }

  // These give the centred position in twips from the form's outer size. The restore cases that
  // expect centring compare against them.
  double CentredLeft() const { return (ScreenWidth() - form.Width()) / 2; }
  double CentredTop() const { return (ScreenHeight() - form.Height()) / 2; }

  test::TempProgramFolder folder;
  Form form{"frmNewRange"};
};

TEST_F(WindowHelpersTest, CenterFormKeepsHalfTwips) {
  // Uses odd sizes. The last check expects a fraction, so CenterForm must not round to whole
  // twips.
  form.SetClientSize(1001, 2001);
  CenterForm(form);
  EXPECT_EQ(form.Left(), (ScreenWidth() - 1001) / 2);
  EXPECT_EQ(form.Top(), (ScreenHeight() - 2001) / 2);
  EXPECT_NE(form.Left(), static_cast<int>(form.Left())) << "not cut to whole twips";
}

TEST_F(WindowHelpersTest, RestoreFormPositionFromTheSection) {
  const std::string width = FormatNumber(ScreenWidth());
  const std::string widthAndOne = FormatNumber(ScreenWidth() + 1);
  const std::string height = FormatNumber(ScreenHeight());
  const std::string heightAndOne = FormatNumber(ScreenHeight() + 1);
  struct Case {
    std::string name;
    // nullopt means no settings file is written at all.
    std::optional<std::string> settings;  // no file at all
    bool centred;
    double left = 0, top = 0;
  };
  // Only a section "New" with both Left and Top moves the form. Each coordinate is checked on its
  // own: below 0 or beyond the screen size it becomes 0, so in "one twip more" Top stays 15.
  const std::vector<Case> cases = {
      {"no settings file", std::nullopt, true},
      {"section missing", "[Main]\r\nLeft=100\r\nTop=200\r\n", true},
      {"only Left", "[New]\r\nLeft=1230\r\n", true},
      {"only Top", "[New]\r\nTop=1230\r\n", true},
      {"empty Top", "[New]\r\nLeft=1230\r\nTop=\r\n", true},
      {"both", "[New]\r\nLeft=1230\r\nTop=840\r\n", false, 1230, 840},
      {"names without regard to case", "[new]\r\nleft=1230\r\nTOP=840\r\n", false, 1230, 840},
      {"left edge off to the left", "[New]\r\nLeft=-600\r\nTop=1200\r\n", false, 0, 1200},
      {"the screen width is kept", "[New]\r\nLeft=" + width + "\r\nTop=0\r\n", false, ScreenWidth(),
       0},
      {"one twip more gives 0", "[New]\r\nLeft=" + widthAndOne + "\r\nTop=15\r\n", false, 0, 15},
      {"the screen height is kept", "[New]\r\nLeft=15\r\nTop=" + height + "\r\n", false, 15,
       ScreenHeight()},
      {"one twip lower gives 0", "[New]\r\nLeft=15\r\nTop=" + heightAndOne + "\r\n", false, 15, 0},
      {"letters read as 0", "[New]\r\nLeft=abc\r\nTop=300\r\n", false, 0, 300},
      {"the number a text begins with", "[New]\r\nLeft=1230.5px\r\nTop= 7e2\r\n", false, 1230.5,
       700},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(GetSettingsPath());
    if (row.settings) WriteSettings(*row.settings);
    // Moves the form to -1, -1 first, so a restore that moved nothing would be seen.
    form.Move(-1, -1);
    // Each text is read as the number it begins with: "1230.5px" gives 1230.5, and " 7e2" gives
    // 700 after its leading space.
    RestoreFormPosition(form, "New");
    EXPECT_EQ(form.Left(), row.centred ? CentredLeft() : row.left);
    EXPECT_EQ(form.Top(), row.centred ? CentredTop() : row.top);
  }
}

TEST_F(WindowHelpersTest, SetHandCursorShowsTheHandOverTheControlBeingMovedOver) {
  Image imgNew(&form, "imgNew");
  imgNew.Move(300, 300, 720, 720);
  // SetHandCursor is given no control, so it must act on the one under the pointer. The mouse move
  // below happens over imgNew.
  QObject::connect(&imgNew, &Image::MouseMove, [](int, int, double, double) { SetHandCursor(); });
  form.Show();
  // The point 10, 10 in pixels lies inside imgNew, which is 720 twips wide.
  QTest::mouseMove(&imgNew, QPoint(10, 10));
  EXPECT_EQ(imgNew.cursor().shape(), Qt::PointingHandCursor);
  // The cursor is set on imgNew only, so the rest of the form keeps its own cursor.
  EXPECT_FALSE(form.testAttribute(Qt::WA_SetCursor)) << "only the control under the pointer";
}

}  // namespace
}  // namespace qm
