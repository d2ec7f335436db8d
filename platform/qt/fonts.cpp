#include "platform/qt/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <array>
#include <system_error>

namespace qm {

int RegisterDesignFonts(const std::filesystem::path& folder) {
  // fonts-wine's tahomabd.ttf is left out on purpose: at the sizes of the windows its strokes
  // are as thin as the plain face's, only set wider, so bold captions did not read as bold.
  // Without it a bold request finds plain Tahoma alone and Qt thickens its strokes, which
  // keeps the plain face's advances.
  static constexpr std::array kFiles = {"tahoma.ttf", "ms_sans_serif.ttf"};
  int added = 0;
  for (const char* name : kFiles) {
    const std::filesystem::path file = folder / name;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) continue;  // fonts-wine is not installed
    if (QFontDatabase::addApplicationFont(QString::fromStdString(file.string())) >= 0) ++added;
  }
  return added;
}

}  // namespace qm
