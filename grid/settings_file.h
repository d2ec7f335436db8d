// Access to the settings file "settings.ini" beside the program. Every reader takes one key
// through ReadIniString; each writer writes its own keys with WritePrivateProfileString.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qm {

// The program's folder followed by "settings.ini".
std::filesystem::path GetSettingsPath();

// The value of one key, "" when the file, section or key is missing. A value longer than
// 2999 characters comes back cut to its first 2999.
std::string ReadIniString(std::string_view section, std::string_view key,
                          const std::filesystem::path& path);

}  // namespace qm
