/*
 * Makes a unique folder under the system's temp folder with mkdtemp, aborting on failure, and
 * makes it the program folder until destruction.
 */
#include "tests/support/temp_program_folder.h"

#include <cstdlib>
#include <string>

#include "platform/files.h"

namespace qm::test {

namespace fs = std::filesystem;

TempProgramFolder::TempProgramFolder() {
  std::string pattern = (fs::temp_directory_path() / "quillmoor-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  path_ = pattern;
  fs::create_directory(path_ / "Ranges");
  SetProgramFolder(path_);
}

TempProgramFolder::~TempProgramFolder() {
  SetProgramFolder({});
  std::error_code error;
  // Owner permissions go back on the top folder first, so it can be emptied after a test took them
  // away; errors are ignored.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
  fs::remove_all(path_, error);
}

}  // namespace qm::test
