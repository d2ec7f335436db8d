// Small services of every window: the hand cursor over clickable controls, centring a window
// on the screen, and placing it where it was last closed (from and to the settings file).
#pragma once

#include <string_view>

#include "platform/qt/form.h"

namespace qm {

// Shows the hand cursor over the control whose MouseMove is being handled.
void SetHandCursor();

// Left = (screen width - window width) / 2 and Top likewise, in twips, not cut to whole twips;
// the outer window is centred, its frame included, also when the frame comes only once the
// window is shown (Form::Center).
void CenterForm(Form& form);

// Places the window from Left and Top of the section of the settings file. Without either key
// the window is centred. Each coordinate is the number its text begins with (0 for a text that
// does not begin with one); below 0 or beyond the screen's width (height) it becomes 0.
void RestoreFormPosition(Form& form, std::string_view section);

// Writes Left and then Top of the window to the section of the settings file: the whole twips
// of where the window stands.
void WriteFormPosition(const Form& form, std::string_view section);

}  // namespace qm
