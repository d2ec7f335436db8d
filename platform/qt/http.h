// A synchronous HTTP GET for the version check and the feedback form: the window waits for
// the reply, and every failure reads as an empty reply.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// The most of one reply that is read, head and body together as they come: far more than any
// version page or feedback answer. A longer reply is a failure.
inline constexpr std::size_t kMaxReplyBytes = 16 * 1024 * 1024;

// The body of the reply to a GET of url (http or https), byte for byte; "" when the URL is not
// one of these, the connection fails, the server answers with an error status, a reply is
// longer than kMaxReplyBytes, or no complete reply has come within timeoutMs milliseconds of the
// call (neither the bytes that keep coming nor a redirect start the time anew). The request line
// carries the URL's path and query exactly as written, every percent-escape as it stands ("%68" is
// not sent as "h"). Redirects are followed, except from https to http. While it waits, events other
// than the user's input (timers, painting, the network) are handled, so the windows are drawn but
// cannot be used. Needs the application object; call it from the window thread.
std::string HttpGet(std::string_view url, int timeoutMs);

// Whether url is an http or https URL with a host: the only kind the program fetches or hands
// to the browser.
bool IsWebUrl(std::string_view url);

}  // namespace qm
