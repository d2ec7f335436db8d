// A synchronous HTTP GET for the version check and the feedback form: the window waits for
// the reply, and every failure reads as an empty reply.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// The most of one reply's body that is read, once any compression is undone: far more than any
// version page or feedback answer. A longer body is a failure. While a reply comes, its body
// never holds more than this and a few MB besides.
inline constexpr std::size_t kMaxReplyBytes = 16 * 1024 * 1024;

// The body of the reply to a GET of url (http or https), unpacked when the server sent it
// compressed; "" when the URL is not one of these, the connection fails, the server answers with an
// error status, the reply breaks HTTP's framing, the body is longer than kMaxReplyBytes (a declared
// length above it fails before any of the body is read), or no complete reply has come within
// timeoutMs milliseconds of the call (neither the bytes that keep coming nor a redirect start the
// time anew, and a name lookup that the system's resolver has not given up on is not waited for).
// The request carries the URL's path and query exactly as written, its escapes included; only what
// a request line cannot hold (blanks, quotes, bytes outside printable ASCII) goes out escaped, and
// the fragment stays home. Interim replies (100, 103) before the final one are passed over.
// Redirects are followed to http and https only, at most 50 of them, never from https to http,
// however the server closes its connections; certificates are checked; no proxy is used. While it
// waits, events other than the user's input (timers, painting) are handled, so the windows are
// drawn but cannot be used. Needs the application object; call it from the window thread.
std::string HttpGet(std::string_view url, int timeoutMs);

// Whether url is an http or https URL with a host: the only kind the program fetches or hands
// to the browser.
bool IsWebUrl(std::string_view url);

}  // namespace qm
