#include "platform/files.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/long_names.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// The permission bits of a file, written in octal as chmod takes them; "missing" when there is
// no file.
std::string ModeOf(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return "missing";
  std::ostringstream text;
  text << std::oct << (info.st_mode & 07777);
  return text.str();
}

std::string Octal(mode_t mode) {
  std::ostringstream text;
  text << std::oct << mode;
  return text.str();
}

// The names of everything in a folder, sorted.
std::vector<std::string> EntriesOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Writes far more than the file size limit lets through to path, in a child process that the
// limit's signal ends in the middle of the write, as a crash would; the old file stays and
// the temporary file is left behind. Run in a child, as the limit holds for the process.
void CutOffWrite(const fs::path& path) {
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    WriteWholeFile(path, std::string(64 * 1024, 'x'));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not cut off";
}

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
  ASSERT_NO_FATAL_FAILURE(CutOffWrite(At(".tight.txt")));
  EXPECT_EQ(ReadWholeFile(At(".tight.txt")), "old content");

  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    if (entry.is_regular_file()) left.push_back(entry.path().filename().string());
  ASSERT_EQ(left.size(), 2u) << "the half-written temporary file is still there";
  EXPECT_EQ(ListFolderFiles(folder.Path()), std::vector<std::string>{".tight.txt"})
      << "but it is never listed";
}

// The temporary file of a write is ".~" and letters or digits, as long as the target's name
// but no shorter than 5 and no longer than 16 bytes: so a target whose name the file system
// takes can always have its temporary file beside it.
TEST_F(FilesTest, TheTemporaryFileIsNeverLongerThanItsTargetAndNeverListed) {
  struct Case {
    std::string name;
    std::string target;
    size_t tempLength;
  };
  const size_t longest = test::LongestFileName(folder.Path());
  const std::vector<Case> cases = {
      {"a name of one byte", "a", 5},
      {"a range file of one letter", "a.txt", 5},
      {"a range file", "Tight.txt", 9},
      {"the settings file", "settings.ini", 12},
      {"a name of 16 bytes", "Tight range .txt", 16},
      {"a longer name", "A tight range for the big blind.txt", 16},
      {"the longest name", test::NameOfBytes("a", longest, ".txt"), 16},
      {"the longest name in three-byte characters",
       test::NameOfBytes("\xE2\x82\xAC", longest, ".txt"), 16},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const fs::path sub = At("sub");
    fs::remove_all(sub);
    ASSERT_TRUE(fs::create_directory(sub));
    ASSERT_TRUE(WriteWholeFile(sub / row.target, "old content"));
    ASSERT_NO_FATAL_FAILURE(CutOffWrite(sub / row.target));
    EXPECT_EQ(ReadWholeFile(sub / row.target), "old content");

    std::vector<std::string> left = EntriesOf(sub);
    std::erase(left, row.target);
    ASSERT_EQ(left.size(), 1u) << "the half-written temporary file is left";
    const std::string& temp = left[0];
    EXPECT_EQ(temp.size(), row.tempLength) << temp;
    EXPECT_TRUE(temp.starts_with(".~")) << temp;
    EXPECT_TRUE(std::all_of(temp.begin() + 2, temp.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c));
    })) << temp;
    EXPECT_EQ(ListFolderFiles(sub), std::vector<std::string>{row.target});
  }
}

// Through a link, the temporary file lies beside the file it replaces and is named for it.
TEST_F(FilesTest, TheTemporaryFileOfAWriteThroughALinkIsNamedForTheFileItReplaces) {
  struct Case {
    std::string name;
    std::string link, target;
    size_t tempLength;
  };
  const std::vector<Case> cases = {
      {"a long link to a short name", "A tight range for the big blind.txt", "a.txt", 5},
      {"a short link to a long name", "a.txt", "A tight range for the big blind.txt", 16},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    for (const char* sub : {"home", "synced"}) {
      fs::remove_all(At(sub));
      ASSERT_TRUE(fs::create_directory(At(sub)));
    }
    ASSERT_TRUE(WriteWholeFile(At("synced") / row.target, "old content"));
    fs::create_symlink("../synced/" + row.target, At("home") / row.link);
    ASSERT_NO_FATAL_FAILURE(CutOffWrite(At("home") / row.link));
    EXPECT_EQ(EntriesOf(At("home")), std::vector<std::string>{row.link});
    std::vector<std::string> left = EntriesOf(At("synced"));
    std::erase(left, row.target);
    ASSERT_EQ(left.size(), 1u) << "the half-written temporary file is left beside the target";
    EXPECT_EQ(left[0].size(), row.tempLength) << left[0];
    EXPECT_EQ(ReadWholeFile(At("home") / row.link), "old content");
  }
}

TEST_F(FilesTest, ListingHidesTheTemporaryFilesOfWritesAndNothingElse) {
  const std::vector<std::string> hidden = {
      ".~abc",             // the shortest
      ".~a1B2c3D4e5F6g7",  // the longest
      ".~Tight",
      ".~writing-a1B2c3",  // left behind by a crash of an earlier version
  };
  const std::vector<std::string> listed = {
      ".~ab",               // too short to be one
      ".~a1B2c3D4e5F6g7h",  // too long
      ".~abc.txt",          // a range file
      ".~ab-cd",
      "~abcde",
      "a.~abc",
      ".~writing-a1B2c",
      ".~writing-a1B2c3d",
      ".~writing-a1B2c3.txt",
  };
  for (const auto& names : {hidden, listed})
    for (const std::string& name : names) std::ofstream(At(name)).close();
  std::vector<std::string> expected = listed;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ListFolderFiles(folder.Path()), expected);
}

TEST_F(FilesTest, WritesFilesWhoseNamesAreAsLongAsTheFileSystemTakes) {
  const size_t longest = test::LongestFileName(folder.Path());
  for (const test::NameCharacter& row : test::NameCharacters()) {
    SCOPED_TRACE(row.name);
    const std::string name = test::NameOfBytes(row.unit, longest, ".txt");
    ASSERT_EQ(name.size(), longest);
    EXPECT_TRUE(WriteWholeFile(At(name), "first"));
    EXPECT_TRUE(WriteWholeFile(At(name), "second")) << "a rewrite, beside the old file";
    EXPECT_EQ(ReadWholeFile(At(name)), "second");
    const std::string tooLong = test::NameOfBytes(row.unit, longest + 1, ".txt");
    EXPECT_FALSE(WriteWholeFile(At(tooLong), "x")) << "a name the file system refuses";
  }
  std::vector<std::string> expected;
  for (const test::NameCharacter& row : test::NameCharacters())
    expected.push_back(test::NameOfBytes(row.unit, longest, ".txt"));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ListFolderFiles(folder.Path()), expected) << "and nothing else is left";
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
  const mode_t previous = ::umask(0);
  for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}, mode_t{0}}) {
    SCOPED_TRACE("umask " + Octal(mask));
    ::umask(mask);
    const fs::path path = At("new " + Octal(mask) + ".txt");
    const bool written = WriteWholeFile(path, "x");
    ::umask(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(path), Octal(0666 & ~mask));
  }
  ::umask(previous);
}

TEST_F(FilesTest, ARewrittenFileKeepsItsPermissionBits) {
  struct Case {
    std::string name;
    mode_t mode;
    bool asRootOnly;  // a mode that stops any other user from writing
  };
  const std::vector<Case> cases = {
      {"private to its owner", 0600, false},
      {"readable by its group", 0640, false},
      {"readable by all", 0644, false},
      {"writable by its group", 0664, false},
      {"writable by all, whatever the umask", 0666, false},
      {"executable", 0755, false},
      {"with the set-group-ID bit", 02664, false},
      {"read-only, rewritten by root", 0444, true},
  };
  for (const Case& row : cases) {
    if (row.asRootOnly && !test::RunsAsRoot()) continue;
    SCOPED_TRACE(row.name);
    const fs::path path = At(row.name + ".txt");
    ASSERT_TRUE(WriteWholeFile(path, "old content"));
    ASSERT_EQ(::chmod(path.c_str(), row.mode), 0);
    ASSERT_EQ(ModeOf(path), Octal(row.mode));
    ASSERT_TRUE(WriteWholeFile(path, "new content"));
    EXPECT_EQ(ReadWholeFile(path), "new content");
    EXPECT_EQ(ModeOf(path), Octal(row.mode));
  }
}

TEST_F(FilesTest, AFileOfAnotherUserRewrittenByRootKeepsItsOwner) {
  if (!test::RunsAsRoot()) GTEST_SKIP() << "only root may write a file of another user";
  ASSERT_TRUE(WriteWholeFile(At("theirs.txt"), "old content"));
  ASSERT_EQ(::chown(At("theirs.txt").c_str(), test::kNobodyId, test::kNobodyId), 0);
  ASSERT_EQ(::chmod(At("theirs.txt").c_str(), 02640), 0);
  ASSERT_TRUE(WriteWholeFile(At("theirs.txt"), "new content"));
  struct stat info {};
  ASSERT_EQ(::stat(At("theirs.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, test::kNobodyId);
  EXPECT_EQ(info.st_gid, test::kNobodyId);
  EXPECT_EQ(ModeOf(At("theirs.txt")), "2640") << "the owner is given before the mode";
}

TEST_F(FilesTest, AFileTheUserCannotWriteIsNotReplaced) {
  struct Case {
    std::string name;
    mode_t mode;
    bool ownFile;   // false: the file belongs to another user (root)
    bool replaced;  // whether the user may write it
  };
  const std::vector<Case> cases = {
      {"read-only", 0444, true, false},
      {"readable by its owner only", 0400, true, false},
      {"writable by its owner, who is someone else", 0644, false, false},
      {"writable by its group, which is someone else's", 0664, false, false},
      {"writable by its owner", 0644, true, true},
      {"writable by its owner only", 0600, true, true},
      {"someone else's, writable by all", 0666, false, true},
  };
  // As root, the files of the user are given to nobody and the others stay root's; as any
  // other user, a file of someone else cannot be made.
  std::vector<Case> rows;
  for (const Case& row : cases)
    if (row.ownFile || test::RunsAsRoot()) rows.push_back(row);
  test::GiveToOrdinaryUser(folder.Path());
  for (const Case& row : rows) {
    ASSERT_TRUE(WriteWholeFile(At(row.name + ".txt"), "old content"));
    if (row.ownFile) test::GiveToOrdinaryUser(At(row.name + ".txt"));
    ASSERT_EQ(::chmod(At(row.name + ".txt").c_str(), row.mode), 0);
  }
  std::vector<bool> written;
  {
    test::AsOrdinaryUser user(folder.Path());
    if (!user.Active()) GTEST_SKIP() << "the tests cannot run as an ordinary user";
    for (const Case& row : rows) written.push_back(WriteWholeFile(row.name + ".txt", "new"));
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const Case& row = rows[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(written[i], row.replaced);
    EXPECT_EQ(ReadWholeFile(At(row.name + ".txt")), row.replaced ? "new" : "old content");
    EXPECT_EQ(ModeOf(At(row.name + ".txt")), Octal(row.mode));
  }
  std::vector<std::string> expected = {"Ranges"};
  for (const Case& row : rows) expected.push_back(row.name + ".txt");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(EntriesOf(folder.Path()), expected) << "no temporary file is left";
}

// A write to a symbolic link replaces the file that the chain of links leads to, beside that
// file, and every link stays as it was. A link's relative text leads from the link's own folder.
TEST_F(FilesTest, AWriteThroughSymbolicLinksReplacesTheFileTheyLeadTo) {
  struct Link {
    std::string at;    // from the test folder
    std::string text;  // what it holds; one that begins with "/" is taken from the test folder
  };
  struct Case {
    std::string name;
    std::vector<Link> links;  // the first one is written to
    std::string target;       // where the links lead, from the test folder
    mode_t mode;              // of the target before the write; 0 when there is none
    bool written;
  };
  const std::vector<Case> cases = {
      {"a relative link to a file in another folder",
       {{"home/settings.ini", "../synced/settings.ini"}},
       "synced/settings.ini",
       0640,
       true},
      {"an absolute link", {{"home/settings.ini", "/synced/a.ini"}}, "synced/a.ini", 0600, true},
      {"a chain of links, each read from its own folder",
       {{"home/settings.ini", "../synced/link.ini"}, {"synced/link.ini", "deeper/settings.ini"}},
       "synced/deeper/settings.ini",
       0664,
       true},
      {"a link to a read-only file",
       {{"home/settings.ini", "../synced/settings.ini"}},
       "synced/settings.ini",
       0444,
       false},
      {"a link to nowhere",
       {{"home/settings.ini", "../synced/new.ini"}},
       "synced/new.ini",
       0,
       true},
      {"a link to nowhere in a missing folder",
       {{"home/settings.ini", "../missing/new.ini"}},
       "missing/new.ini",
       0,
       false},
      {"a loop of links",
       {{"home/settings.ini", "loop.ini"},
        {"home/loop.ini", "../synced/settings.ini"},
        {"synced/settings.ini", "../home/settings.ini"}},
       "",
       0,
       false},
      {"a link to a folder", {{"home/settings.ini", "../synced"}}, "", 0, false},
  };
  const auto textOf = [&](const Link& link) {
    return link.text.starts_with("/") ? folder.Path().string() + link.text : link.text;
  };
  const mode_t mask = ::umask(0);
  ::umask(mask);
  test::GiveToOrdinaryUser(folder.Path());
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    for (const char* sub : {"home", "synced", "synced/deeper"}) {
      fs::remove_all(At(sub));
      ASSERT_TRUE(fs::create_directory(At(sub)));
      test::GiveToOrdinaryUser(At(sub));
    }
    if (row.mode != 0) {
      ASSERT_TRUE(WriteWholeFile(At(row.target), "old content"));
      test::GiveToOrdinaryUser(At(row.target));
      ASSERT_EQ(::chmod(At(row.target).c_str(), row.mode), 0);
    }
    for (const Link& link : row.links) {
      fs::create_symlink(textOf(link), At(link.at));
      test::GiveToOrdinaryUser(At(link.at));
    }
    bool written = !row.written;
    {
      test::AsOrdinaryUser user(folder.Path());
      if (!user.Active()) GTEST_SKIP() << "the tests cannot run as an ordinary user";
      written = WriteWholeFile(row.links.front().at, "new content");
    }
    EXPECT_EQ(written, row.written);
    for (const Link& link : row.links) {
      SCOPED_TRACE(link.at);
      std::error_code error;
      EXPECT_TRUE(fs::is_symlink(At(link.at), error)) << "the link is still a link";
      EXPECT_EQ(fs::read_symlink(At(link.at), error), textOf(link));
    }
    if (!row.target.empty()) {
      const std::string before = row.mode != 0 ? "old content" : "";
      EXPECT_EQ(ReadWholeFile(At(row.target)), row.written ? "new content" : before);
      const mode_t mode = row.mode != 0 ? row.mode : 0666 & ~mask;
      EXPECT_EQ(ModeOf(At(row.target)), row.written || row.mode != 0 ? Octal(mode) : "missing");
    }
    EXPECT_FALSE(fs::exists(At("missing")));
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
      EXPECT_FALSE(entry.path().filename().string().starts_with(".~"))
          << "a temporary file is left: " << entry.path();
  }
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
