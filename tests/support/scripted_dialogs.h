// Scripted dialogs for tests: records every box the code under test shows and answers it from
// a queue. A box the test did not expect fails the test, and so does an answer left unused.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace qm::test {

struct ShownBox {
  enum class Kind { Message, Input, SaveFile } kind = Kind::Message;
  std::string text;  // message text or input prompt; the save dialog's title
  std::string title;
  MsgButtons buttons = MsgButtons::OKOnly;
  MsgIcon icon = MsgIcon::None;
  std::string defaultText;  // input boxes; the save dialog's initial folder
  std::string filter;       // save dialogs
};

// Installs itself for its lifetime and restores the provider it replaced.
class ScriptedDialogs : public DialogProvider {
 public:
  ScriptedDialogs();
  ~ScriptedDialogs() override;
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  // Queue the answer to the next message box, input box or save dialog.
  ScriptedDialogs& AnswerMessage(MsgResult result);
  ScriptedDialogs& AnswerInput(std::string text);
  ScriptedDialogs& AnswerSaveFile(std::string path);

  const std::vector<ShownBox>& Shown() const { return shown_; }
  void Clear() { shown_.clear(); }

  MsgResult ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon,
                        std::string_view title) override;
  std::string ShowInput(std::string_view prompt, std::string_view title,
                        std::string_view defaultText) override;
  std::string ShowSaveFile(const SaveFileRequest& request) override;

 private:
  struct Answer {
    ShownBox::Kind kind;
    MsgResult result;
    std::string text;
  };
  Answer TakeAnswer(ShownBox::Kind kind, const ShownBox& box);

  DialogProvider* previous_ = nullptr;
  std::deque<Answer> answers_;
  std::vector<ShownBox> shown_;
};

}  // namespace qm::test
