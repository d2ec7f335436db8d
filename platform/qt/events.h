// Services around the event loop: letting pending events run, ending the program, the
// millisecond tick count, the hand cursor over the control being handled, and the Shift state
// of the current click.
#pragma once

#include <cstdint>

class QWidget;

namespace qm {

// Runs every pending event, as long work does between steps so the windows stay usable.
void DoEvents();

// Ends the program at once: the event loop stops and no other window is closed, so no close
// handler of another window runs (Qt's quit would close every open window first). Outside the
// event loop it does nothing.
void EndProgram();

// Milliseconds since an arbitrary fixed start, wrapping at 2^32; only differences count.
std::uint32_t GetTickCount();

// Shows the hand cursor over the control whose mouse event is being handled, until its next
// mouse move puts back its own cursor; outside a control's event, over the widget under the
// pointer.
void ShowHandCursor();

// Whether Shift is held for the input being handled: the modifiers of the mouse or key event
// being delivered, or of the last one delivered. Holding Shift over several clicks makes each
// of them a Shift-click.
bool IsShiftHeld();

// The control whose mouse event is being delivered; nullptr between such events.
QWidget* HandlingWidget();

// Marks a control as the one whose event is being delivered, for its lifetime.
class HandlingScope {
 public:
  explicit HandlingScope(QWidget* widget);
  ~HandlingScope();
  HandlingScope(const HandlingScope&) = delete;
  HandlingScope& operator=(const HandlingScope&) = delete;

 private:
  QWidget* previous_;
};

}  // namespace qm
