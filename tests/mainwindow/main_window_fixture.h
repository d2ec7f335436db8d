// What the main window's tests share: a fresh program folder, scripted dialogs, the window
// with its range windows, saved ranges, real clicks and the boxes shown.
#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grid/settings_file.h"
#include "grid/window_registry.h"
#include "hands/range_text.h"
#include "mainwindow/frm_main.h"
#include "platform/ini.h"
#include "tests/support/range_fixtures.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_program_folder.h"

namespace qm::test {

// A real click on the middle of a widget, through its shown window.
inline void ClickOn(QWidget& widget, Qt::KeyboardModifiers modifiers = {}) {
  QWidget* window = widget.window();
  ASSERT_NE(window->windowHandle(), nullptr) << "the window is not shown";
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, modifiers,
                    widget.mapTo(window, widget.rect().center()));
}

// A real pointer move onto the middle of a widget.
inline void MoveOnto(QWidget& widget) {
  QWidget* window = widget.window();
  QTest::mouseMove(window->windowHandle(), widget.mapTo(window, widget.rect().center()));
}

// Whether a label shows its whole caption: the caption's lines fit inside the label, and the
// label lies inside the area of within (a control that holds it, directly or not) that its
// edges leave free.
inline testing::AssertionResult ShowsWhole(const QLabel& label, const QWidget& within,
                                           int edges = 0) {
  const QFontMetrics metrics(label.font());
  const QStringList lines = label.text().split('\n');
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  const QRect contents = label.contentsRect();
  if (contents.width() < width || contents.height() < lines.size() * metrics.height())
    return testing::AssertionFailure()
           << label.objectName().toStdString() << " is " << contents.width() << " x "
           << contents.height() << " pixels for \"" << label.text().toStdString() << "\"";
  const QRect placed(label.mapTo(&within, QPoint(0, 0)), label.size());
  if (!within.rect().adjusted(edges, edges, -edges, -edges).contains(placed))
    return testing::AssertionFailure() << label.objectName().toStdString() << " runs out of "
                                       << within.objectName().toStdString();
  return testing::AssertionSuccess();
}

// Runs action at the first yield of the event loop, as a user's input during a run arrives.
inline void AtNextYield(std::function<void()> action) {
  QTimer::singleShot(0, std::move(action));
}

class MainWindowTest : public ::testing::Test {
 protected:
  // Loads the window as the program does: Form_Load, which shows it.
  void Start() {
    frmMain.SetWindows(windows);
    frmMain.Load();
  }

  static void WriteRange(const std::string& name, const std::string& text) {
    ASSERT_TRUE(SaveRange(name, text)) << name;
  }
  static void WriteSetting(std::string_view section, std::string_view key,
                           std::string_view value) {
    ASSERT_TRUE(WritePrivateProfileString(section, key, value, GetSettingsPath()));
  }
  static std::string Setting(std::string_view section, std::string_view key) {
    return ReadIniString(section, key, GetSettingsPath());
  }

  // Selects a range by name in cmboRanges(index).
  void Choose(int index, const std::string& name) {
    ComboBox& chooser = frmMain.cmboRanges(index);
    const int at = chooser.findText(QString::fromStdString(name));
    ASSERT_GE(at, 0) << name;
    chooser.SetListIndex(at);
  }

  void SetAmounts(const std::vector<std::pair<int, std::string>>& texts) {
    for (const auto& [index, text] : texts) frmMain.txtNumber(index).SetText(text);
  }

  // Clicks Calculate i; every box it shows is answered with OK.
  void Calculate(int index) { ClickOn(frmMain.cmdPreflopEV(index)); }

  int VisiblePage() {
    int shown = -1;
    for (int i = 0; i < 7; ++i)
      if (frmMain.frameContent(i).Visible()) shown = i;
    return shown;
  }

  void ExpectOneBox(std::string_view title, std::string_view text, MsgIcon icon) {
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const ShownBox& box = dialogs.Shown().front();
    EXPECT_EQ(box.kind, ShownBox::Kind::Message);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, icon);
    EXPECT_EQ(box.buttons, MsgButtons::OKOnly);
  }

  TempProgramFolder folder;
  ScriptedDialogs dialogs;
  FrmMain frmMain;
  WindowRegistry windows{frmMain};
};

}  // namespace qm::test
