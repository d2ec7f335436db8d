// The faces the windows are designed in: Tahoma and MS Sans Serif from fonts-wine, added at
// start as the program adds them, in place of the wider faces the desktop would pick; bold
// Tahoma drawn heavier than plain.
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/fonts.h"

namespace qm {
namespace {

bool WineFontsInstalled() {
  for (const char* name : {"tahoma.ttf", "ms_sans_serif.ttf"})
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
    const char* style;  // of the face that draws it: bold Tahoma is plain Tahoma thickened
  };
  const std::vector<Row> rows = {
      {"Tahoma", "Tahoma", 9.75, false, "Regular"},
      {"Tahoma bold", "Tahoma", 9.75, true, "Regular"},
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

// The dark pixels of caption drawn in black on white in font.
int Ink(const QFont& font, const QString& caption) {
  const QFontMetrics metrics(font);
  constexpr int margin = 4;
  QImage image(metrics.horizontalAdvance(caption) + 2 * margin, metrics.height() + 2 * margin,
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(margin, margin + metrics.ascent(), caption);
  painter.end();
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
  return dark;
}

TEST(DesignFontsTest, BoldTahomaCaptionsAreDrawnHeavierThanPlainOnes) {
  if (!WineFontsInstalled())
    GTEST_SKIP() << "fonts-wine is not installed (scripts/setup installs it)";
  // The bold captions of the About panel. Thickened strokes put down about half as much ink
  // again; a bold that is only set wider puts down the same.
  for (const char* caption :
       {"# Ranges:", "Your Version:", "Latest Version:", "You have the latest version of Quillmoor",
        "Download latest version of Quillmoor"}) {
    SCOPED_TRACE(caption);
    QFont font("Tahoma");
    font.setPointSizeF(9.75);
    const int plain = Ink(font, caption);
    font.setBold(true);
    const int bold = Ink(font, caption);
    EXPECT_GE(bold, plain * 1.25) << "dark pixels: plain " << plain << ", bold " << bold;
  }
}

TEST(DesignFontsTest, AFolderWithoutTheFacesAddsNone) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  EXPECT_EQ(RegisterDesignFonts(empty.path().toStdString()), 0);
}

}  // namespace
}  // namespace qm
