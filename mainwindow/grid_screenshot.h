// Grid screenshot: the image imgSave on the results page saves the region framed by
// GridContainer (the grid's title, the grid and the situation under it) as a BMP file that the
// user names in a save dialog opening in "Saved Grids", then offers to open it.
//
// The main window connects imgSave's Click to its own imgSave_Click, which calls
//   imgSave_Click({frameContent(1), GridContainer});
// and imgSave's MouseMove to ShowHandCursor().
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/window_image.h"

class QWidget;

namespace qm {

class Shape;

// Starts a program with its arguments, without a shell; false when it could not be started.
using ProgramStarter =
    std::function<bool(std::string_view program, const std::vector<std::string>& arguments)>;

// The desktop's opener of a file in its default application, which for a BMP is the user's
// image program; it gets the picture's path as its one argument.
inline constexpr std::string_view kPaintProgram = "xdg-open";

struct GridScreenshotHost {
  QWidget& frameContent1;      // the results page, the window copied from
  const Shape& GridContainer;  // the region copied, in twips relative to the page
  // How the picture is handed to kPaintProgram: StartProgram when empty; tests record the call.
  ProgramStarter startProgram;
};

// GridContainer's rectangle, each side rounded to a whole twip: (240, 180, 6375, 7995) for the
// results page's design.
WindowRect GridContainerRect(const Shape& GridContainer);

// Creates "Saved Grids" when it is missing, asks for the file ("24-bit Bitmap | *.bmp", "Save
// Expected Value Grid"), and on a chosen name writes the picture under that name as it is (no
// extension added). When the file was written, asks "Open Now?" and on Yes starts the paint
// program with the path; when it was not, or the program cannot be started, says so in a
// critical box instead. A cancelled dialog does nothing more.
void imgSave_Click(const GridScreenshotHost& host);

}  // namespace qm
