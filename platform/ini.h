// The settings file: INI reading and writing with the behaviour the windows expect of the
// profile functions (names matched without regard to case; a write replaces one key's value
// and keeps every other line, comment and section; the file is created by the first write).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace qm {

// The value of key in section, or defaultValue when the file, section or key is missing.
// As with a caller's buffer of bufferSize characters, at most bufferSize - 1 characters come
// back.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t bufferSize,
                                    const std::filesystem::path& path);

// Sets key in section to value, adding the section or key when missing. The file is written
// through a temporary file and a rename; false when it could not be written.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::filesystem::path& path);

}  // namespace qm
