/*
 * Stands in for the installed dialog provider for the object's lifetime and puts the previous one
 * back when it goes. Each Show method turns its arguments into a ShownBox and hands it to
 * TakeAnswer, which records the box and takes the front of the queue only when that answer's kind
 * matches. The Answer methods fill that queue in the order they are called, so a test must queue
 * answers in the order its boxes will appear. Answers still queued at destruction are reported as
 * failures.
 */
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace qm::test {

namespace {

// Any value outside the three enumerators falls through to the generic "dialog".
const char* KindName(ShownBox::Kind kind) {
  switch (kind) {
    case ShownBox::Kind::Message: return "message box";
    case ShownBox::Kind::Input: return "input box";
    case ShownBox::Kind::SaveFile: return "save dialog";
  }
  return "dialog";
}

}  // namespace

ScriptedDialogs::ScriptedDialogs() : previous_(InstallDialogProvider(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
  // The previous provider is restored before leftovers are reported, so it is back even when
  // failures are added.
  InstallDialogProvider(previous_);
  for (const Answer& answer : answers_)
    ADD_FAILURE() << "a scripted answer for a " << KindName(answer.kind) << " was never used";
}

ScriptedDialogs& ScriptedDialogs::AnswerMessage(MsgResult result) {
  answers_.push_back({ShownBox::Kind::Message, result, {}});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::AnswerInput(std::string text) {
  answers_.push_back({ShownBox::Kind::Input, MsgResult::OK, std::move(text)});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::AnswerSaveFile(std::string path) {
  answers_.push_back({ShownBox::Kind::SaveFile, MsgResult::OK, std::move(path)});
  return *this;
}

ScriptedDialogs::Answer ScriptedDialogs::TakeAnswer(ShownBox::Kind kind, const ShownBox& box) {
  shown_.push_back(box);
  // On a mismatch the queue is left as it is, so the queued answer stays for a later box, or the
  // destructor reports it.
  if (answers_.empty() || answers_.front().kind != kind) {
    ADD_FAILURE() << "unexpected " << KindName(kind) << " \"" << box.title << "\": " << box.text;
    // An unexpected box is answered as a user who closes it would: OK or Cancel, no text.
    const bool onlyOk = box.buttons == MsgButtons::OKOnly;
    return {kind, onlyOk ? MsgResult::OK : MsgResult::Cancel, {}};
  }
  Answer answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

MsgResult ScriptedDialogs::ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon,
                                       std::string_view title) {
  // Message boxes have no default text or filter, so those fields stay empty.
  ShownBox box{ShownBox::Kind::Message, std::string(text), std::string(title), buttons, icon,
               {}, {}};
  return TakeAnswer(ShownBox::Kind::Message, box).result;
}

std::string ScriptedDialogs::ShowInput(std::string_view prompt, std::string_view title,
                                       std::string_view defaultText) {
  ShownBox box{ShownBox::Kind::Input, std::string(prompt), std::string(title),
               MsgButtons::OKOnly, MsgIcon::None, std::string(defaultText), {}};
  return TakeAnswer(ShownBox::Kind::Input, box).text;
}

std::string ScriptedDialogs::ShowSaveFile(const SaveFileRequest& request) {
  // The title fills both text and title, and the initial folder goes into defaultText, as
  // ShownBox's field comments describe.
  ShownBox box{ShownBox::Kind::SaveFile, request.title, request.title, MsgButtons::OKOnly,
               MsgIcon::None, request.initialFolder, request.filter};
  return TakeAnswer(ShownBox::Kind::SaveFile, box).text;
}

}  // namespace qm::test
