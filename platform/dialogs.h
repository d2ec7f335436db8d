// Message boxes, the one-line input prompt and the save-file dialog. All of them go through
// one installable provider: the application installs the Qt one, tests a scripted one.
#pragma once

#include <string>
#include <string_view>

namespace qm {

enum class MsgButtons { OKOnly, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK, Cancel, Yes, No };

// The program's name, shown as the title of a box that has none of its own.
inline constexpr std::string_view kProductName = "Quillmoor";

struct SaveFileRequest {
  std::string filter;         // "Bitmap (*.bmp)|*.bmp", pairs of description and pattern
  std::string title;
  std::string initialFolder;
};

class DialogProvider {
 public:
  virtual ~DialogProvider() = default;
  virtual MsgResult ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon,
                                std::string_view title) = 0;
  // The typed text; "" when the user cancels.
  virtual std::string ShowInput(std::string_view prompt, std::string_view title,
                                std::string_view defaultText) = 0;
  // The chosen file's full path; "" when the user cancels.
  virtual std::string ShowSaveFile(const SaveFileRequest& request) = 0;
};

// Installs the provider that every box goes through and returns the one it replaces.
// The caller keeps ownership; nullptr uninstalls.
DialogProvider* InstallDialogProvider(DialogProvider* provider);

// A modal message box. An empty title shows the program's name.
MsgResult MsgBox(std::string_view text, MsgButtons buttons = MsgButtons::OKOnly,
                 MsgIcon icon = MsgIcon::None, std::string_view title = {});

// A one-line input prompt; "" when cancelled.
std::string InputBox(std::string_view prompt, std::string_view title = {},
                     std::string_view defaultText = {});

// The save-file dialog; "" when cancelled.
std::string ShowSaveFileDialog(const SaveFileRequest& request);

}  // namespace qm
