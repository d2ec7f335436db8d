#include "platform/files.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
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
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    if (entry.path().filename() != "locked") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Ranges", "dir.txt", "keep.txt"}))
      << "no temporary file is left";
}

TEST_F(FilesTest, AWriteCutOffByACrashLeavesTheOldFileAndNothingListed) {
  ASSERT_TRUE(WriteWholeFile(At(".tight.txt"), "old content"));
  // The process dies in the middle of the write: the file size limit is reached and its
  // signal ends the process, as a crash would. Run in a child, as the limit holds for the
  // process.
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    WriteWholeFile(At(".tight.txt"), std::string(64 * 1024, 'x'));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not cut off";
  EXPECT_EQ(ReadWholeFile(At(".tight.txt")), "old content");

  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    if (entry.is_regular_file()) left.push_back(entry.path().filename().string());
  ASSERT_EQ(left.size(), 2u) << "the half-written temporary file is still there";
  EXPECT_EQ(ListFolderFiles(folder.Path()), std::vector<std::string>{".tight.txt"})
      << "but it is never listed";
}

TEST_F(FilesTest, FileNamesAsTextLeadBackToTheirFiles) {
  struct Case {
    std::string name;
    std::string bytes;  // the file name
    std::string text;   // as the program shows it
  };
  const std::vector<Case> cases = {
      {"plain", "Tight", "Tight"},
      {"UTF-8 stays as it is", "Latin1 R\xC3\xA4nge", "Latin1 R\xC3\xA4nge"},
      {"a Windows-1252 byte", "Latin1 R\xE4nge", "Latin1 R\\xE4nge"},
      {"a backslash, so no real name reads as a byte", "R\\xE4nge", "R\\x5CxE4nge"},
      {"a sequence cut short", "ab\xC3", "ab\\xC3"},
      {"an overlong form", "\xC0\xAF", "\\xC0\\xAF"},
      {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"four bytes", "\xF0\x9F\x82\xA1 AA", "\xF0\x9F\x82\xA1 AA"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FileNameText(row.bytes), row.text);
    EXPECT_EQ(FileNameFromText(row.text), row.bytes);
  }
  // Only what the program itself writes for a byte is read back as one: nothing else turns
  // into a slash or another character of the name.
  EXPECT_EQ(FileNameFromText("a\\x2Fb"), "a\\x2Fb");
  EXPECT_EQ(FileNameFromText("a\\xe4"), "a\\xe4");
  EXPECT_EQ(FileNameFromText("a\\xE"), "a\\xE");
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
  for (const char* name : {"b.txt", "a.txt", "README", ".tight.txt"})
    ASSERT_TRUE(WriteWholeFile(At(name), "x"));
  fs::create_directory(At("sub"));
  EXPECT_EQ(ListFolderFiles(folder.Path()),
            (std::vector<std::string>{".tight.txt", "README", "a.txt", "b.txt"}))
      << "a name that begins with a dot is an ordinary file";
  EXPECT_TRUE(ListFolderFiles(At("missing")).empty());
  EXPECT_TRUE(FolderExists(At("sub")));
  EXPECT_FALSE(FolderExists(At("a.txt")));
  EXPECT_FALSE(FolderExists(At("missing")));
}

}  // namespace
}  // namespace qm
