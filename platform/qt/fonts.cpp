#include "platform/qt/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <array>
#include <system_error>

namespace qm {

int RegisterDesignFonts(const std::filesystem::path& folder) {
  // Tahoma's bold is a face of its own: without it, bold captions would be thickened plain
  // Tahoma, wider than the design gives them.
  static constexpr std::array kFiles = {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"};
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
