// What the tests of the range lists and the range windows share: a fresh program folder,
// scripted dialogs, a stand-in main window and the registry of the range windows.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>

#include "grid/frm_manager.h"
#include "grid/frm_new_range.h"
#include "grid/settings_file.h"
#include "grid/window_registry.h"
#include "hands/hand_class.h"
#include "hands/range_text.h"
#include "tests/grid/fake_main_window.h"
#include "tests/support/range_fixtures.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_program_folder.h"

namespace qm::test {

template <class List>
std::vector<std::string> Entries(const List& list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list.ListCount(); ++i) entries.push_back(list.List(i));
  return entries;
}

// A real click at a point of a widget, through its shown window, so that the click carries
// its modifiers as the user's own does.
inline void ClickAt(QWidget& widget, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
  QWidget* window = widget.window();
  ASSERT_NE(window->windowHandle(), nullptr) << "the window is not shown";
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, modifiers, widget.mapTo(window, at));
}

inline void ClickOn(QWidget& widget, Qt::KeyboardModifiers modifiers = {}) {
  ClickAt(widget, widget.rect().center(), modifiers);
}

// A real click on list entry index.
inline void ClickEntry(ListBox& list, int index) {
  ClickAt(*list.viewport(), list.visualItemRect(list.item(index)).center());
}

// A real click on grid caption k of a range window, with Shift when asked.
inline void ClickCell(ControlArray<Label>& lblCards, int k, bool shift = false) {
  ClickOn(lblCards(k), shift ? Qt::ShiftModifier : Qt::NoModifier);
}

// Scripted dialogs that first let the test look at the windows as each message box shows, to
// see which steps came before the box.
class ObservingDialogs : public ScriptedDialogs {
 public:
  explicit ObservingDialogs(std::function<void()> onMessage) : onMessage_(std::move(onMessage)) {}
  MsgResult ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon,
                        std::string_view title) override {
    onMessage_();
    return ScriptedDialogs::ShowMessage(text, buttons, icon, title);
  }

 private:
  std::function<void()> onMessage_;
};

class RangeWindowsTest : public ::testing::Test {
 protected:
  // A saved range; every class at 0 unless given.
  static void WriteRange(const std::string& name, const std::string& text = UniformRange(0)) {
    ASSERT_TRUE(SaveRange(name, text)) << name;
  }
  static void WriteRanges(std::initializer_list<std::string> names) {
    for (const std::string& name : names) WriteRange(name);
  }
  static bool RangeFileExists(const std::string& name) {
    return std::filesystem::is_regular_file(GetRangePath(name));
  }
  // Puts a folder where a range's file would be written, so that writing it fails.
  static void BlockRangeFile(const std::string& name) {
    std::filesystem::remove(GetRangePath(name));
    ASSERT_TRUE(std::filesystem::create_directories(GetRangePath(name) / "in the way"));
  }
  static std::string Setting(std::string_view section, std::string_view key) {
    return ReadIniString(section, key, GetSettingsPath());
  }

  // The message boxes shown, as (title, text) and the rest of their look.
  void ExpectBox(std::size_t index, ShownBox::Kind kind, std::string_view text,
                 std::string_view title, MsgButtons buttons, MsgIcon icon,
                 std::string_view defaultText = {}) {
    ASSERT_LT(index, dialogs.Shown().size());
    const ShownBox& box = dialogs.Shown()[index];
    EXPECT_EQ(box.kind, kind);
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.buttons, buttons);
    EXPECT_EQ(box.icon, icon);
    EXPECT_EQ(box.defaultText, defaultText);
  }

  TempProgramFolder folder;
  ScriptedDialogs dialogs;
  FakeMainWindow frmMain;
  WindowRegistry windows{frmMain};
};

// The texts of the boxes the range windows show.
inline std::string SavedText(std::string_view name) {
  return "The range \"" + std::string(name) + "\" was saved successfully!";
}
inline std::string NotSavedText(std::string_view name) {
  return "The range \"" + std::string(name) + "\" could not be saved.";
}
inline std::string ExistsText(std::string_view name) {
  return "A range with the name \"" + std::string(name) +
         "\" already exists.\r\n\r\nPlease choose another name.";
}
// A box without a title of its own shows the program's name.
inline constexpr std::string_view kNoTitle = kProductName;
inline constexpr std::string_view kNoNameText = "You must choose a name for this range.";

}  // namespace qm::test
