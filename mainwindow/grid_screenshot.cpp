// Saves the results grid as a BMP file and offers it to the desktop's image program.
#include "mainwindow/grid_screenshot.h"

#include <filesystem>
#include <system_error>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/qt/controls.h"
#include "platform/qt/shell.h"

namespace qm {

namespace {

int WholeTwips(double twips) {
  return static_cast<int>(RoundHalfEven(twips, 0));
}

std::filesystem::path SavedGridsFolder() {
  return ProgramFolder() / "Saved Grids";
}

}  // namespace

WindowRect GridContainerRect(const Shape& GridContainer) {
  const int left = WholeTwips(GridContainer.Left());
  const int top = WholeTwips(GridContainer.Top());
  return {left, top, WholeTwips(left + GridContainer.Width()),
          WholeTwips(top + GridContainer.Height())};
}

void imgSave_Click(const GridScreenshotHost& host) {
  const std::filesystem::path folder = SavedGridsFolder();
  if (!FolderExists(folder)) {
    // A folder that cannot be made shows up as a file that cannot be written below.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
  }
  const std::string path = ShowSaveFileDialog(
      {"24-bit Bitmap | *.bmp", "Save Expected Value Grid", folder.string()});
  if (path.empty()) return;

  if (!SaveWindowImage(host.frameContent1, GridContainerRect(host.GridContainer),
                       std::filesystem::path(path))) {
    MsgBox("The screen shot could not be saved as \"" + path + "\".", MsgButtons::OKOnly,
           MsgIcon::Critical, "Error");
    return;
  }
  if (MsgBox("Screen shot saved successfully.\r\n\r\nDo you want to open the screen shot now?",
             MsgButtons::YesNo, MsgIcon::Question, "Open Now?") != MsgResult::Yes) {
    return;
  }
  // The path is one argument of its own: nothing in a file name reaches a shell.
  const ProgramStarter start = host.startProgram ? host.startProgram : ProgramStarter(StartProgram);
  if (!start(kPaintProgram, {path})) {
    MsgBox("The screen shot could not be opened: \"" + std::string(kPaintProgram) +
               "\" could not be started.",
           MsgButtons::OKOnly, MsgIcon::Critical, "Error");
  }
}

}  // namespace qm
