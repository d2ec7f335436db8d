/*
 * Loads each range window into its slot on first use and hands out that same window until it
 * unloads. Its Unloaded signal then moves it from the slot into dropped_, and deleteLater deletes
 * it once control returns to the event loop. The destructor deletes any window still waiting
 * there.
 */
#include "grid/window_registry.h"

#include <algorithm>

#include "grid/frm_manager.h"
#include "grid/frm_new_range.h"

namespace qm {

WindowRegistry::WindowRegistry(MainWindowLink& main) : main_(main) {}

WindowRegistry::~WindowRegistry() {
  for (const QPointer<Form>& window : dropped_) delete window.data();
}

template <class Window>
Window& WindowRegistry::LoadWindow(std::unique_ptr<Window>& slot) {
  if (slot) {
    // Asked again from inside its own Form_Load: it is loading already.
    return *slot;
  }
  slot = std::make_unique<Window>(*this);
  Window& window = *slot;
  QObject::connect(&window, &Form::Unloaded, &window, [this, &slot] { Drop(slot); });
  window.Load();
  return window;
}

template <class Window>
void WindowRegistry::Drop(std::unique_ptr<Window>& slot) {
  if (!slot) return;
  Window* window = slot.release();
  // QPointer entries whose window the event loop has already deleted read as null, so they are
  // cleared before the new window is added; the list holds only windows still pending.
  dropped_.erase(std::remove(dropped_.begin(), dropped_.end(), nullptr), dropped_.end());
  dropped_.emplace_back(window);
  window->deleteLater();
}

FrmManager& WindowRegistry::frmManager() {
  return LoadWindow(manager_);
}

FrmNewRange& WindowRegistry::frmNewRange() {
  return LoadWindow(newRange_);
}

}  // namespace qm
