// A stand-in for the main window as the range windows see it: the four range choosers
// cmboRanges(0..3), the hidden label lblLastEdit, and a count of pointer resets.
#pragma once

#include <array>
#include <string>

#include "grid/main_window_link.h"
#include "platform/qt/control_array.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"

namespace qm::test {

class FakeMainWindow : public Form, public MainWindowLink {
 public:
  FakeMainWindow() : Form("frmMain") {
    SetCaption("Quillmoor");
    SetClientSize(6000, 3000);
    for (int i = 0; i < kRangeChoosers; ++i) {
      ComboBox& chooser = choosers.Design(this, i);
      chooser.SetStyle(ComboStyle::DropdownList);
      chooser.Move(240, 240 + 480 * i, 3000, 315);
    }
    choosers.Connect(&ComboBox::Click, [this](int index) { ++clicks[index]; });
    lblLastEdit = new Label(this, "lblLastEdit");  // owned by the window
    lblLastEdit->SetCaption("0");
    lblLastEdit->SetVisible(false);
  }

  ComboBox& cmboRanges(int index) override { return choosers(index); }
  std::string LastEditCaption() const override { return lblLastEdit->Caption(); }
  void ResetMousePointer() override {
    ++pointerResets;
    unsetCursor();
  }

  // The chooser's entries and its selected entry's text.
  std::string Selected(int index) { return choosers(index).Text(); }

  ControlArray<ComboBox> choosers{"cmboRanges"};
  Label* lblLastEdit = nullptr;
  std::array<int, kRangeChoosers> clicks{};
  int pointerResets = 0;
};

}  // namespace qm::test
