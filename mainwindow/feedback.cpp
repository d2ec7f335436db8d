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

// The character's code in the single-byte ANSI code page (Windows-1252): ASCII and Latin-1 as
// they are, the typographic characters of 0x80 to 0x9F at their places, and "?" for a character
// the code page does not hold.
unsigned char AnsiCode(char32_t c) {
  struct Mapped {
    char32_t character;
    unsigned char code;
  };
  static constexpr Mapped kHighCodes[] = {
      {U'\u20AC', 0x80}, {U'\u201A', 0x82}, {U'\u0192', 0x83}, {U'\u201E', 0x84},
      {U'\u2026', 0x85}, {U'\u2020', 0x86}, {U'\u2021', 0x87}, {U'\u02C6', 0x88},
      {U'\u2030', 0x89}, {U'\u0160', 0x8A}, {U'\u2039', 0x8B}, {U'\u0152', 0x8C},
      {U'\u017D', 0x8E}, {U'\u2018', 0x91}, {U'\u2019', 0x92}, {U'\u201C', 0x93},
      {U'\u201D', 0x94}, {U'\u2022', 0x95}, {U'\u2013', 0x96}, {U'\u2014', 0x97},
      {U'\u02DC', 0x98}, {U'\u2122', 0x99}, {U'\u0161', 0x9A}, {U'\u203A', 0x9B},
      {U'\u0153', 0x9C}, {U'\u017E', 0x9E}, {U'\u0178', 0x9F},
  };
  // The five codes of 0x80 to 0x9F that hold no character keep the control character's code.
  const bool unassigned = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || unassigned) return static_cast<unsigned char>(c);
  for (const Mapped& mapped : kHighCodes)
    if (mapped.character == c) return mapped.code;
  return '?';
}

}  // namespace

std::string URLEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char32_t c : ToQString(text).toUcs4()) {
    const unsigned char code = AnsiCode(c);
    encoded += '%';
    encoded += kHex[code >> 4];
    encoded += kHex[code & 0x0F];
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
