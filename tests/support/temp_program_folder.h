// A fresh temporary folder that stands in for the program's folder for one test.
#pragma once

#include <filesystem>

namespace qm::test {

// Creates the folder (with an empty "Ranges" inside) and points ProgramFolder at it;
// removes it and restores the program's folder when it goes.
class TempProgramFolder {
 public:
  TempProgramFolder();
  ~TempProgramFolder();
  TempProgramFolder(const TempProgramFolder&) = delete;
  TempProgramFolder& operator=(const TempProgramFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Ranges() const { return path_ / "Ranges"; }

 private:
  std::filesystem::path path_;
};

}  // namespace qm::test
