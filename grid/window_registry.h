// The range windows of the program, owned by the application beside the main window: the
// range manager frmManager and the new-range window frmNewRange, each loaded on first use,
// dropped when it unloads and made afresh at its next use.
#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "grid/main_window_link.h"

namespace qm {

class Form;
class FrmManager;
class FrmNewRange;

class WindowRegistry {
 public:
  // The main window's link, handed down at start-up; it outlives the registry.
  explicit WindowRegistry(MainWindowLink& main);
  ~WindowRegistry();
  WindowRegistry(const WindowRegistry&) = delete;
  WindowRegistry& operator=(const WindowRegistry&) = delete;

  MainWindowLink& frmMain() { return main_; }

  // The range manager, loaded without being shown when it is not loaded: a new window whose
  // Form_Load places it, builds its grid and refills the range lists.
  FrmManager& frmManager();
  // The new-range window, loaded (placed, a fresh grid) when it is not loaded; shown by the
  // caller.
  FrmNewRange& frmNewRange();

  // Whether a window is loaded now, without loading it.
  bool IsManagerLoaded() const { return manager_ != nullptr; }
  bool IsNewRangeLoaded() const { return newRange_ != nullptr; }

 private:
  // Creates the window, keeps it before loading it (its Form_Load may ask for it again) and
  // arranges for it to be dropped when it unloads.
  template <class Window>
  Window& LoadWindow(std::unique_ptr<Window>& slot);
  // Lets go of an unloaded window. It is deleted once its handlers have returned, since the
  // unload may come from inside one of them.
  template <class Window>
  void Drop(std::unique_ptr<Window>& slot);

  MainWindowLink& main_;
  std::unique_ptr<FrmManager> manager_;
  std::unique_ptr<FrmNewRange> newRange_;
  // Unloaded windows waiting for deletion; deleted here if the event loop has not done so.
  std::vector<QPointer<Form>> dropped_;
};

}  // namespace qm
