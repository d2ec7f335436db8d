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
  const double perPixelX = TwipsPerPixelX();
  const double perPixelY = TwipsPerPixelY();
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
  const QRect inside = source.intersected(window.rect());
  if (!inside.isEmpty()) {
    QImage drawn = window.grab(inside).toImage().convertToFormat(QImage::Format_RGB888);
    // On a screen with a device pixel ratio other than 1, the grab holds device pixels.
    if (drawn.size() != inside.size()) drawn = drawn.scaled(inside.size());
    const QPoint at = inside.topLeft() - source.topLeft();
    for (int y = 0; y < inside.height() && y < drawn.height(); ++y) {
      const int bytes = std::min(inside.width(), drawn.width()) * 3;
      std::copy_n(drawn.constScanLine(y), bytes, image.scanLine(at.y() + y) + at.x() * 3);
    }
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
