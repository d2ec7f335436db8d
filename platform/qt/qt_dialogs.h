// The dialog provider of the running program: message boxes, the one-line input prompt and the
// save-file dialog shown as Qt dialogs, modal over the active window.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/dialogs.h"

namespace qm {

// Installs itself as the dialog provider for its lifetime and restores the one it replaced.
class QtDialogProvider : public DialogProvider {
 public:
  // nativeFileDialog: use the desktop's own save dialog where there is one; tests turn it off
  // so that they can find and answer Qt's.
  explicit QtDialogProvider(bool nativeFileDialog = true);
  ~QtDialogProvider() override;
  QtDialogProvider(const QtDialogProvider&) = delete;
  QtDialogProvider& operator=(const QtDialogProvider&) = delete;

  MsgResult ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon,
                        std::string_view title) override;
  std::string ShowInput(std::string_view prompt, std::string_view title,
                        std::string_view defaultText) override;
  std::string ShowSaveFile(const SaveFileRequest& request) override;

 private:
  DialogProvider* previous_ = nullptr;
  bool nativeFileDialog_ = true;
};

// A filter of description and pattern pairs separated by "|" ("Bitmap (*.bmp)|*.bmp|All|*.*")
// as the name filters of a Qt file dialog ("Bitmap (*.bmp)", "All (*.*)"). A pattern list
// separated by ";" becomes one separated by blanks; a description without a pattern is dropped.
QStringList QtNameFilters(std::string_view filter);

}  // namespace qm
