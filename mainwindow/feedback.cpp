// The feedback form: length checks, the sender's address, the pause, the request and its report.
#include "mainwindow/feedback.h"

#include <QApplication>
#include <QCursor>
#include <QThread>
#include <algorithm>
#include <cstdint>

#include "mainwindow/version_check.h"
#include "platform/dialogs.h"
#include "platform/qt/events.h"
#include "platform/qt/http.h"

namespace qm {

namespace {

constexpr std::size_t kMinLength = 3;
constexpr std::size_t kMaxLength = 1000;

// The hourglass over the whole program while a send is under way; nested sends stack.
class HourglassCursor {
 public:
  HourglassCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~HourglassCursor() { QApplication::restoreOverrideCursor(); }
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;
};

// "Send" is unusable while its own send runs, so one click sends one message.
class DisabledWhileSending {
 public:
  explicit DisabledWhileSending(CommandButton& button) : button_(button) {
    button_.SetEnabled(false);
  }
  ~DisabledWhileSending() { button_.SetEnabled(true); }
  DisabledWhileSending(const DisabledWhileSending&) = delete;
  DisabledWhileSending& operator=(const DisabledWhileSending&) = delete;

 private:
  CommandButton& button_;
};

// The message with its line breaks as CR LF, the form in which it is counted and sent.
std::string MessageText(const TextBox& txtFeedback) {
  const std::string text = txtFeedback.Text();
  std::string message;
  message.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) message += '\r';
    message += text[i];
  }
  return message;
}

// Characters, not bytes: the continuation bytes of UTF-8 are not counted.
std::size_t CountCharacters(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

std::string URLEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size() * 3);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    encoded += '%';
    encoded += kHex[byte >> 4];
    encoded += kHex[byte & 0x0F];
  }
  return encoded;
}

std::string FeedbackUrl(std::string_view address, std::string_view message) {
  return SiteUrl("/quillmoor/register/benice.php") + "?email_name=" + URLEncode(address) +
         "&email_body=" + URLEncode(message);
}

void Pause(std::chrono::milliseconds length) {
  const std::uint32_t start = GetTickCount();
  const auto limit = static_cast<std::uint32_t>(std::max<std::int64_t>(length.count(), 0));
  // Unsigned differences stay right when the tick count wraps.
  for (std::uint32_t elapsed = 0; elapsed <= limit; elapsed = GetTickCount() - start) {
    DoEvents();
    // A short sleep between passes keeps the window alive without spinning the processor.
    QThread::msleep(std::min<std::uint32_t>(limit - elapsed + 1, 10));
  }
}

void cmdSendFeedback_Click(const FeedbackHost& host, const FeedbackTiming& timing) {
  const std::size_t length = CountCharacters(MessageText(host.txtFeedback));
  if (length > kMaxLength) {
    MsgBox("Too much feedback. Please consider sending an email.", MsgButtons::OKOnly,
           MsgIcon::Exclamation);
    return;
  }
  if (length < kMinLength) {
    MsgBox("Please fill out the feedback before sending.", MsgButtons::OKOnly,
           MsgIcon::Exclamation);
    return;
  }
  std::string address = InputBox("What is your email address?");
  if (address.find('@') == std::string::npos) address = kNoSenderAddress;

  std::string reply;
  {
    const DisabledWhileSending disabled(host.cmdSendFeedback);
    const HourglassCursor hourglass;
    Pause(timing.pause);
    // The message as it is now: it may have been edited during the pause.
    reply = HttpGet(FeedbackUrl(address, MessageText(host.txtFeedback)), timing.timeoutMs);
  }
  // A request that failed (no connection, an error status, no reply in time) has an empty
  // reply and is reported as not sent.
  if (reply.find("sent") != std::string::npos) {
    host.txtFeedback.SetText("");
    MsgBox("Your message has been sent.", MsgButtons::OKOnly, MsgIcon::Information);
  } else {
    MsgBox("There was a problem sending your message.", MsgButtons::OKOnly, MsgIcon::Critical,
           "Error");
  }
}

}  // namespace qm
