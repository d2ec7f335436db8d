// The main window's pictures, drawn in code: the navigation strip and its logo, the Calculate
// buttons, the About banner and the hover box's three backgrounds.
#pragma once

#include <QPixmap>
#include <string_view>

namespace qm {

// The dark strip behind the navigation links, width x height pixels.
QPixmap DrawNavStrip(int width, int height);

// The logo at the top of the strip, on the strip's own colour.
QPixmap DrawLogo(int width, int height);

// A Calculate picture button: a rounded green button with its caption.
QPixmap DrawCalculateButton(int width, int height, std::string_view caption);

// The banner at the top of the About panel's right column.
QPixmap DrawAboutBanner(int width, int height);

enum class HoverBack { Green, Red, Blue };
// The hover box's background: a pale colour fading to white downwards.
QPixmap DrawHoverBack(HoverBack kind, int width, int height);

}  // namespace qm
