// Range names as long as the file system takes their files: saved, listed and selected through
// the range manager's New and Save As and the new-range window's OK, in ASCII and in UTF-8
// characters of two to four bytes.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grid/range_lists.h"
#include "tests/grid/range_windows_fixture.h"
#include "tests/support/long_names.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::Entries;
using Kind = test::ShownBox::Kind;

class LongRangeNamesTest : public test::RangeWindowsTest {
 protected:
  // One way of saving a new range under a name; saved tells whether the file gets written,
  // so that the boxes to answer are known.
  struct Way {
    std::string name;
    std::function<void(LongRangeNamesTest&, const std::string& range, bool saved)> save;
    size_t successBoxes;  // the boxes shown when the range is saved
  };

  static std::vector<Way> Ways() {
    return {
        {"the range manager's New",
         [](LongRangeNamesTest& t, const std::string& range, bool saved) {
           t.dialogs.AnswerInput(range);
           if (!saved) t.dialogs.AnswerMessage(MsgResult::OK);
           t.windows.frmManager().imgNew_Click();
         },
         1},
        {"the range manager's Save As",
         [](LongRangeNamesTest& t, const std::string& range, bool) {
           t.dialogs.AnswerInput(range).AnswerMessage(MsgResult::OK);
           t.windows.frmManager().imgSaveAs_Click();
         },
         2},
        {"the new-range window's OK",
         [](LongRangeNamesTest& t, const std::string& range, bool) {
           FrmNewRange& form = t.windows.frmNewRange();
           form.Show();
           form.txtRangeName.SetText(range);
           t.dialogs.AnswerMessage(MsgResult::OK);
           form.cmdOK_Click();
         },
         1},
    };
  }

  // A fresh Ranges folder with the range "a", shown in the range manager.
  void StartAfresh() {
    fs::remove_all(folder.Ranges());
    fs::create_directory(folder.Ranges());
    WriteRange("a");
    RefreshRangeLists(windows);
    windows.frmManager().Show();
    dialogs.Clear();
  }
};

TEST_F(LongRangeNamesTest, ANameWhoseFileTheFileSystemTakesIsSavedAndListed) {
  const size_t longest = test::LongestFileName(folder.Ranges());
  for (const Way& way : Ways()) {
    for (const test::NameCharacter& row : test::NameCharacters()) {
      SCOPED_TRACE(way.name + ", " + row.name);
      StartAfresh();
      // The longest name: its file "<name>.txt" has as many bytes as the file system takes.
      const std::string range = test::NameOfBytes(row.unit, longest - 4, "z");
      ASSERT_EQ(GetRangePath(range).filename().string().size(), longest);
      way.save(*this, range, true);

      ASSERT_EQ(dialogs.Shown().size(), way.successBoxes);
      const test::ShownBox& last = dialogs.Shown().back();
      if (last.kind == Kind::Message) {
        EXPECT_EQ(last.text, test::SavedText(range));
      }
      EXPECT_TRUE(RangeFileExists(range));
      EXPECT_EQ(Entries(windows.frmManager().lstRanges), (std::vector<std::string>{"a", range}));
      EXPECT_EQ(Entries(frmMain.cmboRanges(0)), (std::vector<std::string>{"", "a", range}));
    }
  }
}

TEST_F(LongRangeNamesTest, ANameWhoseFileIsTooLongForTheFileSystemIsReportedAsNotSaved) {
  const size_t longest = test::LongestFileName(folder.Ranges());
  for (const Way& way : Ways()) {
    SCOPED_TRACE(way.name);
    StartAfresh();
    const std::string range = test::NameOfBytes("\xC3\xA4", longest - 3, "z");
    way.save(*this, range, false);

    const test::ShownBox& last = dialogs.Shown().back();
    EXPECT_EQ(last.text, test::NotSavedText(range));
    EXPECT_EQ(last.icon, MsgIcon::Critical);
    EXPECT_EQ(Entries(windows.frmManager().lstRanges), std::vector<std::string>{"a"});
  }
}

}  // namespace
}  // namespace qm
