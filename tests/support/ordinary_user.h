// Lets a test see file modes bind as they do for an ordinary user, also when the tests run as
// root (as they do in CI), whom the modes do not stop.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <vector>

namespace qm::test {

// The user "nobody", whom the tests become when they run as root.
inline constexpr uid_t kNobodyId = 65534;

// Whether the process is root, whom no file mode stops.
bool RunsAsRoot();

// Gives a file or folder to the user that AsOrdinaryUser makes the process (nobody, when the
// tests run as root; as any other user it already belongs to that user).
void GiveToOrdinaryUser(const std::filesystem::path& path);

// While it lives, the working folder is folder and the program's folder is "." (so that the
// program's paths lead there through the working folder, however the folders above it are
// set up) and, when the process runs as root, the effective user and group are nobody with no
// other groups. Everything is restored when it goes. Give folder to the ordinary user first.
class AsOrdinaryUser {
 public:
  explicit AsOrdinaryUser(const std::filesystem::path& folder);
  ~AsOrdinaryUser();
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

  // False when the process could not become an ordinary user; the test should be skipped.
  bool Active() const { return active_; }

 private:
  bool Switch(const std::filesystem::path& folder);

  std::filesystem::path previousWorkingFolder_;
  std::filesystem::path previousProgramFolder_;
  std::vector<gid_t> previousGroups_;
  gid_t previousGroup_ = 0;
  bool switchedUser_ = false;
  bool active_ = false;
};

}  // namespace qm::test
