// Whole files and the program's folder. Every file the program writes goes through
// WriteWholeFile, so that a failed write leaves the old content whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The whole content of a file, byte for byte; "" when it is missing, a folder or unreadable.
std::string ReadWholeFile(const std::filesystem::path& path);

// Replaces the file's content with bytes: written to a temporary file in the same folder and
// renamed over the target. Returns false, and leaves any old file untouched, on failure.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The folder of the program file, where "Ranges", "Saved Grids" and "settings.ini" live.
std::filesystem::path ProgramFolder();

// Points ProgramFolder elsewhere (tests use a fresh temporary folder); an empty path restores
// the folder of the program file.
void SetProgramFolder(const std::filesystem::path& folder);

// The names of the ordinary files of a folder (not hidden ones), sorted by name; empty when
// the folder is missing or unreadable.
std::vector<std::string> ListFolderFiles(const std::filesystem::path& folder);

// Whether a folder exists at the path; any error counts as no folder.
bool FolderExists(const std::filesystem::path& path);

}  // namespace qm
