#include "grid/window_helpers.h"

#include <string>

#include "grid/settings_file.h"
#include "platform/ini.h"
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
  form.Center();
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

void WriteFormPosition(const Form& form, std::string_view section) {
  WritePrivateProfileString(section, "Left", std::to_string(form.FrameLeft()), GetSettingsPath());
  WritePrivateProfileString(section, "Top", std::to_string(form.FrameTop()), GetSettingsPath());
}

}  // namespace qm
