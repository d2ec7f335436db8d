#include "grid/window_helpers.h"

#include <string>

#include "grid/settings_file.h"
#include "platform/number_text.h"
#include "platform/qt/events.h"
#include "platform/qt/twips.h"

namespace qm {

namespace {

// A stored edge: off the screen on either side puts it at 0. The bound is the screen's size,
// not less the window's, so a window may be placed with only its corner on the screen.
double OnScreen(double edge, double screenSize) {
  return edge < 0 || edge > screenSize ? 0 : edge;
}

}  // namespace

void SetHandCursor() {
  ShowHandCursor();
}

void CenterForm(Form& form) {
  form.Move((ScreenWidth() - form.Width()) / 2, (ScreenHeight() - form.Height()) / 2);
}

void RestoreFormPosition(Form& form, std::string_view section) {
  const std::string left = ReadIniString(section, "Left", GetSettingsPath());
  const std::string top = ReadIniString(section, "Top", GetSettingsPath());
  if (left.empty() || top.empty()) {
    CenterForm(form);
    return;
  }
  form.Move(OnScreen(ReadLeadingNumber(left), ScreenWidth()),
            OnScreen(ReadLeadingNumber(top), ScreenHeight()));
}

}  // namespace qm
