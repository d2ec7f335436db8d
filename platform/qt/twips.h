// Twips, the unit of every position and size in the windows: 1440 to the inch, mapped to
// pixels through the logical dots per inch of the primary screen (15 to a pixel at 96 dpi).
#pragma once

namespace qm {

// Twips per pixel across and down: 1440 / the logical dots per inch; 15 without a screen.
double TwipsPerPixelX();
double TwipsPerPixelY();

// A length or coordinate in twips as whole pixels, the nearest one, a half going to the even
// neighbour.
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);

// The size of the primary screen in twips.
double ScreenWidth();
double ScreenHeight();

}  // namespace qm
