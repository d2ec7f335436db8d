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
// renamed over the target. Returns false, and leaves any old file untouched, on failure, and
// also when the user may not write the old file (a read-only file stays as it is). A rewritten
// file keeps its permission bits; a new one gets those of any new file (0666 less the umask).
// When path is a symbolic link, the target is the file that the chain of links leads to (made
// there when it does not exist yet), and the links stay as they are.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The folder of the program file, where "Ranges", "Saved Grids" and "settings.ini" live.
std::filesystem::path ProgramFolder();

// Points ProgramFolder elsewhere (tests use a fresh temporary folder); an empty path restores
// the folder of the program file.
void SetProgramFolder(const std::filesystem::path& folder);

// The names of the ordinary files of a folder, sorted by name, without the temporary files
// of WriteWholeFile; empty when the folder is missing or unreadable. The names are the file
// system's bytes (FileNameText shows them).
std::vector<std::string> ListFolderFiles(const std::filesystem::path& folder);

// A file name as text that can be shown: the name's bytes where they form UTF-8, and every
// other byte, and every backslash, written "\x" and two upper-case hexadecimal digits. So
// "Ränge" written in Windows-1252 (the byte E4 for "ä") shows as "R\xE4nge", and no other
// name shows the same, neither the UTF-8 "Ränge" nor one that holds a real "\xE4".
std::string FileNameText(std::string_view bytes);

// The file name that FileNameText showed as text: each "\x" escape of a byte it writes so is
// that byte again, everything else stays as it is.
std::string FileNameFromText(std::string_view text);

// Whether a folder exists at the path; any error counts as no folder.
bool FolderExists(const std::filesystem::path& path);

}  // namespace qm
