/*
 * Tests the settings file: where it lies, how ReadIniString reads values back, and how saves of
 * the settings file and of a range file go through symbolic links. The fixture gives each test its
 * own program folder. The link test switches to an ordinary user only for the save itself, so that
 * file permissions apply. Afterwards it checks the link, the target's content and mode, and the
 * folder beside the target.
 */
#include "grid/settings_file.h"

#include <sys/stat.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hands/range_text.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/range_fixtures.h"
#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

class SettingsFileTest : public testing::Test {
 protected:
  test::TempProgramFolder folder;
};

TEST_F(SettingsFileTest, SettingsFileLiesInTheProgramFolder) {
  EXPECT_EQ(GetSettingsPath(), folder.Path() / "settings.ini");
}

TEST_F(SettingsFileTest, ReadIniStringCutsALongValueToItsFirst2999Characters) {
  struct Case {
    const char* name;
    std::size_t length;
    std::size_t expected;
  };
  const std::vector<Case> cases = {
      {"short", 12, 12},
      {"2999 fit", 2999, 2999},
      {"3000 cut", 3000, 2999},
      {"5000 cut", 5000, 2999},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    std::string value;
    // The letters run from a to z over and over, so a value cut at the wrong place would not equal
    // the expected prefix.
    for (std::size_t i = 0; i < row.length; ++i) value += static_cast<char>('a' + i % 26);
    ASSERT_TRUE(WritePrivateProfileString("Values", "0", value, GetSettingsPath()));
    // The value is written under "Values" and read under "values", so the section is found without
    // regard to case.
    EXPECT_EQ(ReadIniString("values", "0", GetSettingsPath()), value.substr(0, row.expected));
  }
  // A missing key and a missing file both read as the empty string.
  EXPECT_EQ(ReadIniString("Values", "1", GetSettingsPath()), "");
  EXPECT_EQ(ReadIniString("Main", "Left", folder.Path() / "missing.ini"), "");
}

// The settings file and a range file may each be a link to a file elsewhere, in a synced folder
// for instance. A save writes the file the link leads to, with every guarantee of a save there,
// and the link stays a link.
TEST_F(SettingsFileTest, SettingsAndRangesAreSavedThroughTheirLinks) {
  namespace fs = std::filesystem;
  struct File {
    const char* name;
    fs::path link;  // from the program folder
    std::function<bool()> save;
    // A range file's content is the range text followed by "\r\n", in both the old and the new
    // state.
    std::string oldContent, newContent;
  };
  const std::vector<File> files = {
      {"the settings file", "settings.ini",
       [] { return WritePrivateProfileString("Values", "0", "77", GetSettingsPath()); },
       "[Values]\r\n0=12\r\n", "[Values]\r\n0=77\r\n"},
      {"a range file", "Ranges/Tight.txt", [] { return SaveRange("Tight", test::UniformRange(1)); },
       test::UniformRange(0) + "\r\n", test::UniformRange(1) + "\r\n"},
  };
  struct Target {
    const char* name;
    mode_t mode;  // 0: there is no file where the link leads
    bool written;
  };
  const std::vector<Target> targets = {
      {"a link to a file", 0640, true},
      {"a link to a read-only file", 0444, false},
      {"a link to nowhere", 0, true},
  };
  // umask can only be read by setting it, so it is set to 0 and put back at once. The mask gives
  // the mode a newly created target must get.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const fs::path synced = folder.Path() / "synced";
  // Files and folders are handed to an ordinary user because a read-only mode stops writes only
  // for a user without root's rights.
  test::GiveToOrdinaryUser(folder.Path());
  test::GiveToOrdinaryUser(folder.Path() / "Ranges");
  for (const File& file : files) {
    for (const Target& target : targets) {
      SCOPED_TRACE(std::string(file.name) + ", " + target.name);
      fs::remove_all(synced);
      ASSERT_TRUE(fs::create_directory(synced));
      test::GiveToOrdinaryUser(synced);
      const fs::path link = folder.Path() / file.link;
      const fs::path behind = synced / file.link.filename();
      fs::remove(link);
      fs::create_symlink(behind, link);
      test::GiveToOrdinaryUser(link);
      // With mode 0 nothing is created behind the link, so the link points nowhere and the save
      // must create the target.
      if (target.mode != 0) {
        ASSERT_TRUE(WriteWholeFile(behind, file.oldContent));
        test::GiveToOrdinaryUser(behind);
        ASSERT_EQ(::chmod(behind.c_str(), target.mode), 0);
      }
      // The flag starts opposite to the expected result, so the check below fails unless save()
      // really ran and returned.
      bool written = !target.written;
      {
        // The ordinary user is active only inside this block; the checks run after it ends.
        test::AsOrdinaryUser user(folder.Path());
        if (!user.Active()) GTEST_SKIP() << "the tests cannot run as an ordinary user";
        written = file.save();
      }
      EXPECT_EQ(written, target.written);
      std::error_code error;
      EXPECT_TRUE(fs::is_symlink(link, error)) << "the link is still a link";
      EXPECT_EQ(fs::read_symlink(link, error), behind);
      EXPECT_EQ(ReadWholeFile(behind), target.written ? file.newContent : file.oldContent);
      struct stat info {};
      EXPECT_EQ(::stat(behind.c_str(), &info), 0);
      // An existing target keeps its mode. A created one gets 0666 masked by the umask: for a
      // umask of 022 that is 0644.
      EXPECT_EQ(info.st_mode & 07777, target.mode != 0 ? target.mode : 0666 & ~mask);
      // Exactly one entry is left in the synced folder, so no temporary or backup file stays next
      // to the target.
      EXPECT_EQ(std::distance(fs::directory_iterator(synced), fs::directory_iterator()),
                std::ptrdiff_t{1})
          << "nothing but the file is left beside it";
    }
  }
}

}  // namespace
}  // namespace qm
