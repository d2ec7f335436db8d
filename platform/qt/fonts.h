// The faces the windows are designed in. Tahoma and MS Sans Serif are not fonts of a Linux
// desktop; Debian's fonts-wine ships faces made to their metrics in a folder that fontconfig
// does not search, so the program adds them itself.
#pragma once

#include <filesystem>

namespace qm {

// Where fonts-wine puts its faces.
inline const std::filesystem::path kWineFontFolder = "/usr/share/wine/fonts";

// Makes Tahoma and MS Sans Serif from folder available to the program's text, each one whose
// file is there; without them, text in those names is drawn in the nearest face the desktop
// has. Bold Tahoma is plain Tahoma with its strokes thickened by Qt, as wide as the plain text
// (fonts-wine's own bold is no heavier than the plain face). Wine's MS Sans Serif is drawn from
// bitmaps only, and Qt knows it in one size, 13 pixels, whatever size is asked. Returns how many
// faces were added. Needs the application object.
int RegisterDesignFonts(const std::filesystem::path& folder = kWineFontFolder);

}  // namespace qm
