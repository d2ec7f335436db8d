#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
 protected:
  test::TempProgramFolder folder;
  fs::path At(const std::string& name) const { return folder.Path() / name; }
};

TEST_F(FilesTest, WholeFileRoundTripsByteForByte) {
  std::string bytes = "line one\r\nline two\r\n";
  bytes += std::string("\0\xFF\xBB\xBF", 4);
  ASSERT_TRUE(WriteWholeFile(At("a.bin"), bytes));
  EXPECT_EQ(ReadWholeFile(At("a.bin")), bytes);
  ASSERT_TRUE(WriteWholeFile(At("a.bin"), "short"));
  EXPECT_EQ(ReadWholeFile(At("a.bin")), "short");
}

TEST_F(FilesTest, ReadingWhatIsNoReadableFileGivesTheEmptyText) {
  fs::create_directory(At("folder"));
  std::ofstream(At("empty")).close();
  EXPECT_EQ(ReadWholeFile(At("missing")), "");
  EXPECT_EQ(ReadWholeFile(At("folder")), "");
  EXPECT_EQ(ReadWholeFile(At("empty")), "");
  EXPECT_EQ(ReadWholeFile(At("no/such/folder/file")), "");
  if (::geteuid() != 0) {  // root reads whatever the mode says
    ASSERT_TRUE(WriteWholeFile(At("secret"), "x"));
    fs::permissions(At("secret"), fs::perms::none);
    EXPECT_EQ(ReadWholeFile(At("secret")), "");
  }
}

TEST_F(FilesTest, ReadsLargeAndBinaryFilesWhole) {
  std::string bytes(8 * 1024 * 1024 + 17, '\0');
  std::mt19937 random(7);
  for (char& c : bytes) c = static_cast<char>(random());
  ASSERT_TRUE(WriteWholeFile(At("big"), bytes));
  EXPECT_EQ(ReadWholeFile(At("big")), bytes);
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileWholeAndNoLitter) {
  ASSERT_TRUE(WriteWholeFile(At("keep.txt"), "old content"));
  // A folder in the way of the target, and a target in a missing folder.
  fs::create_directory(At("dir.txt"));
  EXPECT_FALSE(WriteWholeFile(At("dir.txt"), "new"));
  EXPECT_FALSE(WriteWholeFile(At("missing/keep.txt"), "new"));
  // A folder that refuses new files: the temporary file cannot be made, the old file stays.
  if (::geteuid() != 0) {
    fs::create_directory(At("locked"));
    ASSERT_TRUE(WriteWholeFile(At("locked/keep.txt"), "old content"));
    fs::permissions(At("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteWholeFile(At("locked/keep.txt"), "new"));
    EXPECT_EQ(ReadWholeFile(At("locked/keep.txt")), "old content");
    fs::permissions(At("locked"), fs::perms::owner_all);
  }
  EXPECT_EQ(ReadWholeFile(At("keep.txt")), "old content");
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

TEST_F(FilesTest, NewFilesGetTheUsualPermissions) {
  ASSERT_TRUE(WriteWholeFile(At("perm.txt"), "x"));
  struct stat info {};
  ASSERT_EQ(::stat(At("perm.txt").c_str(), &info), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(FilesTest, ProgramFolderFollowsTheOverride) {
  EXPECT_EQ(ProgramFolder(), folder.Path());
  SetProgramFolder({});
  EXPECT_NE(ProgramFolder(), folder.Path());
  EXPECT_TRUE(FolderExists(ProgramFolder()));
  SetProgramFolder(folder.Path());
}

TEST_F(FilesTest, ListsOrdinaryFilesSortedByName) {
  for (const char* name : {"b.txt", "a.txt", "README", ".hidden"})
    ASSERT_TRUE(WriteWholeFile(At(name), "x"));
  fs::create_directory(At("sub"));
  EXPECT_EQ(ListFolderFiles(folder.Path()),
            (std::vector<std::string>{"README", "a.txt", "b.txt"}));
  EXPECT_TRUE(ListFolderFiles(At("missing")).empty());
  EXPECT_TRUE(FolderExists(At("sub")));
  EXPECT_FALSE(FolderExists(At("a.txt")));
  EXPECT_FALSE(FolderExists(At("missing")));
}

}  // namespace
}  // namespace qm
