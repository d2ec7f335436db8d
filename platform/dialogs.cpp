#include "platform/dialogs.h"

#include <cstdio>
#include <cstdlib>

namespace qm {

namespace {

DialogProvider*& CurrentProvider() {
  static DialogProvider* provider = nullptr;
  return provider;
}

// A box without a provider would vanish unseen and answer for the user; that is a fault in
// how the program was started, never a state to carry on from.
DialogProvider& Provider() {
  DialogProvider* provider = CurrentProvider();
  if (provider == nullptr) {
    std::fputs("Quillmoor: a dialog was asked for before a dialog provider was installed\n",
               stderr);
    std::abort();
  }
  return *provider;
}

std::string_view TitleOrProduct(std::string_view title) {
  return title.empty() ? kProductName : title;
}

}  // namespace

DialogProvider* InstallDialogProvider(DialogProvider* provider) {
  DialogProvider* previous = CurrentProvider();
  CurrentProvider() = provider;
  return previous;
}

MsgResult MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                 std::string_view title) {
  return Provider().ShowMessage(text, buttons, icon, TitleOrProduct(title));
}

std::string InputBox(std::string_view prompt, std::string_view title,
                     std::string_view defaultText) {
  return Provider().ShowInput(prompt, TitleOrProduct(title), defaultText);
}

std::string ShowSaveFileDialog(const SaveFileRequest& request) {
  return Provider().ShowSaveFile(request);
}

}  // namespace qm
