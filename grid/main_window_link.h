// What the range windows may reach of the main window: its four range choosers, the chooser
// index in its hidden label lblLastEdit, and its mouse pointer. The main window implements this
// and hands it down at start-up, so that nothing below it includes it or finds it globally.
#pragma once

#include <string>

#include "platform/qt/controls.h"

namespace qm {

class MainWindowLink {
 public:
  // cmboRanges(0) to cmboRanges(3): "Preflop Call", the current and the calling range of
  // "Preflop Raise", and "Equity Only".
  static constexpr int kRangeChoosers = 4;

  virtual ComboBox& cmboRanges(int index) = 0;
  // The caption of lblLastEdit: the index, as decimal text, of the chooser whose "Create a New
  // Range..." link was used last ("0" until one is).
  virtual std::string LastEditCaption() const = 0;
  // The main window's mouse pointer back to the default one; a range window does this as it
  // closes, as the main window's page display does.
  virtual void ResetMousePointer() = 0;

 protected:
  ~MainWindowLink() = default;
};

}  // namespace qm
