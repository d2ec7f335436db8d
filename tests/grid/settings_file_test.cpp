#include "grid/settings_file.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ini.h"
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
    for (std::size_t i = 0; i < row.length; ++i) value += static_cast<char>('a' + i % 26);
    ASSERT_TRUE(WritePrivateProfileString("Values", "0", value, GetSettingsPath()));
    EXPECT_EQ(ReadIniString("values", "0", GetSettingsPath()), value.substr(0, row.expected));
  }
  EXPECT_EQ(ReadIniString("Values", "1", GetSettingsPath()), "");
  EXPECT_EQ(ReadIniString("Main", "Left", folder.Path() / "missing.ini"), "");
}

}  // namespace
}  // namespace qm
