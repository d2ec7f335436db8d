#include "platform/qt/window_image.h"

#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/qt/twips.h"

namespace qm {

bool SaveWindowImage(QWidget& window, const WindowRect& rect, const std::filesystem::path& path) {
  // The window's own pixels: on a screen scaled by 1.25 the window has 12 twips to a pixel, as
  // on a screen of 120 dots per inch, not the 15 of its unscaled coordinates.
  const double pixelRatio = window.devicePixelRatioF();
  const double perPixelX = TwipsPerPixelX() / pixelRatio;
  const double perPixelY = TwipsPerPixelY() / pixelRatio;
  const auto pixels = [](double twips, double perPixel) {
    return static_cast<int>(std::nearbyint(twips / perPixel));
  };
  const QRect source(pixels(rect.Left, perPixelX), pixels(rect.Top, perPixelY),
                     pixels(rect.Right - rect.Left, perPixelX),
                     pixels(rect.Bottom - rect.Top, perPixelY));
  if (source.width() <= 0 || source.height() <= 0) return false;
  // What lies outside the window comes out black, as a copy from the screen would have it.
  QImage image(source.size(), QImage::Format_RGB888);
  image.fill(Qt::black);
  const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB888);
  const QRect inside = source.intersected(drawn.rect());
  const QPoint at = inside.topLeft() - source.topLeft();
  for (int y = 0; y < inside.height(); ++y) {
    std::copy_n(drawn.constScanLine(inside.top() + y) + inside.left() * 3, inside.width() * 3,
                image.scanLine(at.y() + y) + at.x() * 3);
  }
  QSaveFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!image.save(&file, "BMP")) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace qm
