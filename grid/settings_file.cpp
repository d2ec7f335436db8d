#include "grid/settings_file.h"

#include "platform/files.h"
#include "platform/ini.h"

namespace qm {

std::filesystem::path GetSettingsPath() { return ProgramFolder() / "settings.ini"; }

std::string ReadIniString(std::string_view section, std::string_view key,
                          const std::filesystem::path& path) {
  // The profile reader is given a buffer of 3000 characters, one of them for the final NUL.
  constexpr std::size_t kBufferSize = 3000;
  return GetPrivateProfileString(section, key, "", kBufferSize, path);
}

}  // namespace qm
