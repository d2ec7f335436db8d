// The feedback form of the About panel: the message typed in txtFeedback goes, with the
// sender's e-mail address, as the query of one GET request to the product's web site.
//
// The main window connects cmdSendFeedback's Click to its own cmdSendFeedback_Click, which calls
//   cmdSendFeedback_Click({txtFeedback, cmdSendFeedback});
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/qt/controls.h"

namespace qm {

// Sent in place of an address without "@" (or none at all).
inline constexpr std::string_view kNoSenderAddress = "anonymous@quillmoor.example";

struct FeedbackHost {
  TextBox& txtFeedback;
  CommandButton& cmdSendFeedback;  // disabled while a send is under way
};

struct FeedbackTiming {
  std::chrono::milliseconds pause = std::chrono::seconds(5);  // before the request
  int timeoutMs = 60000;                                      // for the reply
};

// Checks the length (3 to 1000 characters), asks for the address, waits the pause with the
// window alive and the hourglass showing, sends the message as it is then, and reports: a reply
// containing "sent" empties the box and says "Your message has been sent."; anything else,
// a failed request included, says "There was a problem sending your message." and keeps it.
void cmdSendFeedback_Click(const FeedbackHost& host, const FeedbackTiming& timing = {});

// Returns once more than length has passed on the tick count, handling the window's events all
// the while.
void Pause(std::chrono::milliseconds length);

// Every character of text (UTF-8) as "%" and its code in the ANSI code page, Windows-1252, in
// two upper-case hexadecimal digits ("hi" gives "%68%69", a cent sign "%A2"); a character that code
// page lacks is sent as "?". The result holds only "%", digits and A to F.
std::string URLEncode(std::string_view text);

// The feedback request for an address and a message: the site, "/quillmoor/register/
// benice.php?email_name=", the encoded address, "&email_body=", the encoded message.
std::string FeedbackUrl(std::string_view address, std::string_view message);

}  // namespace qm
