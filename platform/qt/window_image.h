// Saving a rectangle of a window's pixels as a bitmap (BMP) file, for grid screenshots.
#pragma once

#include <filesystem>

class QWidget;

namespace qm {

// A rectangle in twips relative to the window's top-left corner, laid out as RECT is.
struct WindowRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// Copies the rectangle of the window, as it is drawn now, into a 24-bit BMP file at path (the
// name used as given, no extension added), replacing any file there. The picture holds the
// window's own pixels, also on a scaled screen: sizes and the source point are the twips
// divided by the twips per pixel of the window as the screen shows it, rounded to the nearest
// pixel with a half going to the even neighbour. Written through a temporary file; false when
// it failed.
bool SaveWindowImage(QWidget& window, const WindowRect& rect, const std::filesystem::path& path);

}  // namespace qm
