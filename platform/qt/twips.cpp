/*
 * Converts between twips and pixels of the primary screen and gives that screen's size in twips.
 * Each call reads the screen's logical DPI anew. Without a GUI application or a primary screen, 15
 * twips per pixel is used and the screen size is 0.
 */
#include "platform/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace qm {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kDefaultTwipsPerPixel = 15.0;

const QScreen* PrimaryScreen() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
             ? QGuiApplication::primaryScreen()
             : nullptr;
}

// 1440 twips to the inch: at 96 DPI a pixel is 15 twips, at 144 DPI 10. A DPI of zero or below
// falls back to 15.
double TwipsPerPixel(double dotsPerInch) {
  return dotsPerInch > 0 ? kTwipsPerInch / dotsPerInch : kDefaultTwipsPerPixel;
}

}  // namespace

double TwipsPerPixelX() {
  const QScreen* screen = PrimaryScreen();
  return screen ? TwipsPerPixel(screen->logicalDotsPerInchX()) : kDefaultTwipsPerPixel;
}

double TwipsPerPixelY() {
  const QScreen* screen = PrimaryScreen();
  return screen ? TwipsPerPixel(screen->logicalDotsPerInchY()) : kDefaultTwipsPerPixel;
}

// std::nearbyint rounds in the default mode, to nearest with ties to even.
int TwipsToPixelsX(double twips) {
  // At 15 twips per pixel, 720 twips is 48 pixels; 337.5 twips is 22.5 pixels, which becomes 22.
  return static_cast<int>(std::nearbyint(twips / TwipsPerPixelX()));
}

int TwipsToPixelsY(double twips) {
  return static_cast<int>(std::nearbyint(twips / TwipsPerPixelY()));
}

double ScreenWidth() {
  const QScreen* screen = PrimaryScreen();
  // For example, 1920 pixels at 15 twips per pixel is 28800 twips.
  return screen ? screen->geometry().width() * TwipsPerPixelX() : 0.0;
}

double ScreenHeight() {
  const QScreen* screen = PrimaryScreen();
  return screen ? screen->geometry().height() * TwipsPerPixelY() : 0.0;
}

}  // namespace qm
