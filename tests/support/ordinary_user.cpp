#include "tests/support/ordinary_user.h"

#include <grp.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/files.h"

namespace qm::test {

namespace fs = std::filesystem;

bool RunsAsRoot() {
  return ::geteuid() == 0;
}

void GiveToOrdinaryUser(const fs::path& path) {
  if (RunsAsRoot() && ::lchown(path.c_str(), kNobodyId, kNobodyId) != 0) std::abort();
}

AsOrdinaryUser::AsOrdinaryUser(const fs::path& folder)
    : previousWorkingFolder_(fs::current_path()), previousProgramFolder_(ProgramFolder()) {
  active_ = Switch(folder);
}

bool AsOrdinaryUser::Switch(const fs::path& folder) {
  // Entered as root, so that no folder above it needs to let nobody through.
  if (::chdir(folder.c_str()) != 0) return false;
  SetProgramFolder(".");
  if (!RunsAsRoot()) return true;
  previousGroup_ = ::getegid();
  const int count = ::getgroups(0, nullptr);
  if (count < 0) return false;
  previousGroups_.resize(static_cast<size_t>(count));
  if (::getgroups(count, previousGroups_.data()) != count) return false;
  const gid_t nobodyGroup = kNobodyId;
  if (::setgroups(1, &nobodyGroup) != 0) return false;
  switchedUser_ = true;  // from here on the destructor restores the groups
  return ::setegid(kNobodyId) == 0 && ::seteuid(kNobodyId) == 0;
}

AsOrdinaryUser::~AsOrdinaryUser() {
  if (switchedUser_) {
    // Back to root first: only root may set the group and the groups again.
    if (::seteuid(0) != 0 || ::setegid(previousGroup_) != 0 ||
        ::setgroups(previousGroups_.size(), previousGroups_.data()) != 0)
      std::abort();
  }
  SetProgramFolder(previousProgramFolder_);
  fs::current_path(previousWorkingFolder_);
}

}  // namespace qm::test
