#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace fs = std::filesystem;

namespace {

// The temporary file of a write is ".~" followed by letters and digits, as long as the
// target's name but at least 5 and at most 16 bytes: never longer than the target's name (so
// a name the file system takes always has room for its temporary file), and still unlikely
// to be taken. The folder listing knows these names and never shows them, not even one left
// behind by a crash. A file the program keeps never has such a name: a range file's name ends
// in ".txt". Earlier versions named it ".~writing-" and six letters or digits; one of those
// may still be left behind and is hidden too.
constexpr std::string_view kWritingStart = ".~";
constexpr size_t kWritingShortest = 5;
constexpr size_t kWritingLongest = 16;
constexpr std::string_view kOldWritingPrefix = ".~writing-";
constexpr size_t kOldWritingUnique = 6;
constexpr std::string_view kWritingLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool AllLettersOrDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return kWritingLetters.find(c) != std::string_view::npos; });
}

bool IsWritingFile(std::string_view name) {
  if (name.size() == kOldWritingPrefix.size() + kOldWritingUnique &&
      name.starts_with(kOldWritingPrefix))
    return AllLettersOrDigits(name.substr(kOldWritingPrefix.size()));
  return name.size() >= kWritingShortest && name.size() <= kWritingLongest &&
         name.starts_with(kWritingStart) && AllLettersOrDigits(name.substr(kWritingStart.size()));
}

// A fresh name for the temporary file of a write to a file named target.
std::string WritingFileName(std::string_view target) {
  static std::random_device random;
  const size_t length = std::clamp(target.size(), kWritingShortest, kWritingLongest);
  std::string name(kWritingStart);
  while (name.size() < length) name += kWritingLetters[random() % kWritingLetters.size()];
  return name;
}

// Creates the temporary file of a write to path, private to its owner until it is complete;
// -1 when it cannot be made.
int CreateWritingFile(const fs::path& path, std::string& temp) {
  // Another file of the name is someone else's: try fresh letters, a bounded number of times.
  constexpr int kTries = 100;
  for (int i = 0; i < kTries; ++i) {
    temp = (path.parent_path() / WritingFileName(path.filename().string())).string();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The file that a write to path replaces: path itself or, when path is a symbolic link, the
// file that its chain of links leads to, which need not exist yet. A link that holds a relative
// path leads from the link's own folder. Empty when the chain cannot be followed: a loop, or
// more links than the system itself follows in one path.
fs::path FileBehindLinks(fs::path path) {
  constexpr int kMostLinks = 40;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? path : fs::path();
    if (!S_ISLNK(info.st_mode)) return path;
    std::error_code error;
    const fs::path text = fs::read_symlink(path, error);
    if (error) return {};
    path = path.parent_path() / text;  // an absolute text replaces the whole path
  }
  return {};
}

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// The length of the well-formed UTF-8 sequence that starts at bytes[at], 0 when none does
// (a stray or missing continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
size_t Utf8SequenceLength(std::string_view bytes, size_t at) {
  const auto byte = [&](size_t k) {
    return at + k < bytes.size() ? static_cast<unsigned char>(bytes[at + k]) : 0;
  };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // what the second byte may be
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (byte(1) < low || byte(1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
  return length;
}

// The byte that "\xHH" stands for in a file name's text, or -1 when text does not begin with
// such an escape of a byte that FileNameText escapes.
int EscapedByte(std::string_view text) {
  if (text.size() < 4 || !text.starts_with("\\x")) return -1;
  const size_t high = kHexDigits.find(text[2]), low = kHexDigits.find(text[3]);
  if (high == std::string_view::npos || low == std::string_view::npos) return -1;
  const int value = static_cast<int>(high * 16 + low);
  return value >= 0x80 || value == '\\' ? value : -1;
}

fs::path& FolderOverride() {
  static fs::path folder;
  return folder;
}

// Writes all of bytes to the open descriptor; false on any short or failed write.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::string ReadWholeFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return "";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return "";
  std::string content;
  char buffer[65536];
  size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, count);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return failed ? std::string() : content;
}

bool WriteWholeFile(const fs::path& path, std::string_view bytes) {
  // A symbolic link stays a link: the write replaces the file it leads to, beside that file, and
  // a link that leads nowhere leads to where the new file goes.
  const fs::path file = FileBehindLinks(path);
  std::error_code error;
  if (file.filename().empty() || fs::is_directory(file, error)) return false;
  // A file that is there already is replaced only when the user may write it (a read-only
  // file stays as it is), and the new one keeps its permission bits and, where the user may
  // give it so, its owner and group. A new file gets the permissions of any new file.
  struct stat target {};
  const bool exists = ::stat(file.c_str(), &target) == 0;
  if (!exists && errno != ENOENT) return false;
  if (exists && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) return false;
  mode_t mode = target.st_mode & 07777;
  if (!exists) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  // The temporary file lies in the target's folder, so the rename never crosses file systems.
  std::string temp;
  const int fd = CreateWritingFile(file, temp);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // A change of owner clears the set-user-ID and set-group-ID bits, so it comes first.
  if (exists && ::fchown(fd, target.st_uid, target.st_gid) != 0)
    static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), target.st_gid));
  ok = ::fchmod(fd, mode) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

std::string FileNameText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = bytes[i] == '\\' ? 0 : Utf8SequenceLength(bytes, i);
    if (length > 0) {
      text += bytes.substr(i, length);
      i += length;
      continue;
    }
    const auto byte = static_cast<unsigned char>(bytes[i++]);
    text += "\\x";
    text += kHexDigits[byte / 16];
    text += kHexDigits[byte % 16];
  }
  return text;
}

std::string FileNameFromText(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const int escaped = EscapedByte(text.substr(i));
    if (escaped < 0) {
      bytes += text[i++];
      continue;
    }
    bytes += static_cast<char>(escaped);
    i += 4;
  }
  return bytes;
}

fs::path ProgramFolder() {
  if (!FolderOverride().empty()) return FolderOverride();
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path(error) : program.parent_path();
}

void SetProgramFolder(const fs::path& folder) { FolderOverride() = folder; }

std::vector<std::string> ListFolderFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::error_code statError;
    if (IsWritingFile(name) || !it->is_regular_file(statError)) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool FolderExists(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

}  // namespace qm
