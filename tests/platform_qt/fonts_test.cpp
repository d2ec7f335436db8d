// The faces the windows are designed in: Tahoma, Tahoma Bold and MS Sans Serif from fonts-wine,
// added at start as the program adds them, in place of the wider faces the desktop would pick.
#include <QFontInfo>
#include <QRawFont>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/fonts.h"

namespace qm {
namespace {

bool WineFontsInstalled() {
  for (const char* name : {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"})
    if (!std::filesystem::exists(kWineFontFolder / name)) return false;
  return true;
}

TEST(DesignFontsTest, TahomaPlainAndBoldAndMsSansSerifAreTheFacesOfWine) {
  if (!WineFontsInstalled())
    GTEST_SKIP() << "fonts-wine is not installed (scripts/setup installs it)";
  struct Row {
    const char* name;
    const char* family;
    double size;
    bool bold;
    const char* style;  // of the face that draws it: a bold of its own, not thickened plain
  };
  const std::vector<Row> rows = {
      {"Tahoma", "Tahoma", 9.75, false, "Regular"},
      {"Tahoma bold", "Tahoma", 9.75, true, "Bold"},
      {"MS Sans Serif", "MS Sans Serif", 12, false, "Medium"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QFont font(row.family);
    font.setPointSizeF(row.size);
    font.setBold(row.bold);
    const QFontInfo info(font);
    EXPECT_EQ(info.family().toStdString(), row.family);
    EXPECT_EQ(info.bold(), row.bold);
    EXPECT_EQ(QRawFont::fromFont(font).styleName().toStdString(), row.style);
  }
}

TEST(DesignFontsTest, AFolderWithoutTheFacesAddsNone) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  EXPECT_EQ(RegisterDesignFonts(empty.path().toStdString()), 0);
}

}  // namespace
}  // namespace qm
