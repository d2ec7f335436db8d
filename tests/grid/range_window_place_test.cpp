// Where the range windows stand: centred with their frame on their first opening, and the
// whole twips of where they stand written to the settings file as they close.
#include <QScreen>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grid/range_lists.h"
#include "platform/qt/twips.h"
#include "tests/grid/range_windows_fixture.h"

namespace qm {
namespace {

class RangeWindowPlaceTest : public test::RangeWindowsTest {
 protected:
  RangeWindowPlaceTest() {
    WriteRanges({"a"});
    RefreshRangeLists(windows);
  }

  struct Window {
    std::string name;
    std::string section;
    std::function<bool(WindowRegistry&)> loaded;
    std::function<RangeWindow&(WindowRegistry&)> get;
  };
  const std::vector<Window> kWindows = {
      {"frmManager", "Manager", [](WindowRegistry& w) { return w.IsManagerLoaded(); },
       [](WindowRegistry& w) -> RangeWindow& { return w.frmManager(); }},
      {"frmNewRange", "New", [](WindowRegistry& w) { return w.IsNewRangeLoaded(); },
       [](WindowRegistry& w) -> RangeWindow& { return w.frmNewRange(); }},
  };

  // The window loaded afresh with no position stored, and shown as the main window's links
  // show it.
  RangeWindow& OpenAfresh(const Window& window) {
    if (window.loaded(windows)) window.get(windows).Unload();
    std::filesystem::remove(GetSettingsPath());
    RangeWindow& form = window.get(windows);
    form.Show();
    return form;
  }
};

TEST_F(RangeWindowPlaceTest, TheFirstOpeningCentresTheOuterFrame) {
  for (const Window& row : kWindows) {
    SCOPED_TRACE(row.name);
    RangeWindow& window = OpenAfresh(row);
    const QRect frame = window.frameGeometry();
    const QRect screen = window.screen()->geometry();
    ASSERT_GT(frame.height(), window.height()) << "the window has a frame";
    EXPECT_EQ(window.Left(), (ScreenWidth() - window.Width()) / 2);
    EXPECT_EQ(window.Top(), (ScreenHeight() - window.Height()) / 2);
    // In pixels: as much room above the frame as below it, and left as right.
    EXPECT_LE(std::abs((frame.top() - screen.top()) - (screen.bottom() - frame.bottom())), 1);
    EXPECT_LE(std::abs((frame.left() - screen.left()) - (screen.right() - frame.right())), 1);
  }
}

TEST_F(RangeWindowPlaceTest, ClosingWritesTheWholeTwipsOfWhereTheWindowStands) {
  struct Way {
    std::string name;
    std::function<void(RangeWindow&, test::ScriptedDialogs&)> close;
  };
  const std::vector<Way> ways = {
      {"close box", [](RangeWindow& w, test::ScriptedDialogs&) { w.close(); }},
      {"OK",
       [](RangeWindow& w, test::ScriptedDialogs& dialogs) {
         if (auto* newRange = dynamic_cast<FrmNewRange*>(&w)) {
           newRange->txtRangeName.SetText("kept");
           dialogs.AnswerMessage(MsgResult::OK);
           std::filesystem::remove(GetRangePath("kept"));
         }
         test::ClickOn(w.cmdOK);
       }},
  };
  // Centred on the first opening (half twips), or moved there by code.
  const std::vector<std::optional<std::pair<double, double>>> places = {std::nullopt,
                                                                        std::pair{1237.5, 841.0}};
  for (const Window& window : kWindows) {
    for (const Way& way : ways) {
      for (const auto& place : places) {
        SCOPED_TRACE(window.name + ", " + way.name + (place ? ", moved" : ", centred"));
        RangeWindow& form = OpenAfresh(window);
        if (place) form.Move(place->first, place->second);
        const QPoint at = form.frameGeometry().topLeft();
        way.close(form, dialogs);
        EXPECT_EQ(Setting(window.section, "Left"), std::to_string(at.x() * 15));
        EXPECT_EQ(Setting(window.section, "Top"), std::to_string(at.y() * 15));
        if (place) {
          EXPECT_EQ(Setting(window.section, "Left"), "1230");
          EXPECT_EQ(Setting(window.section, "Top"), "840");
        }
      }
    }
  }
}

}  // namespace
}  // namespace qm
