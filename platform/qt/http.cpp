#include "platform/qt/http.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "platform/qt/control.h"

namespace qm {

namespace {

// As many redirects as a browser follows.
constexpr int kMaxRedirects = 50;

// The longest that the window waits for the network before it handles its events again.
constexpr int kEventIntervalMs = 20;

struct EasyCleanup {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiCleanup {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using Easy = std::unique_ptr<CURL, EasyCleanup>;
using Multi = std::unique_ptr<CURLM, MultiCleanup>;

// Below this much the body grows as a text does, doubling its storage; past it the storage is
// made the limit's size once, so that no later step copies the body into new storage while the
// old is still held. The pages of that storage that the body does not reach are never touched.
constexpr size_t kSmallBody = 1024 * 1024;

// The body of one reply, once curl has undone any compression, never past the limit: a piece
// that would take it past the limit ends the transfer. At most the limit and twice kSmallBody
// are held at any moment.
size_t ReadBody(char* bytes, size_t /*one*/, size_t size, void* into) {
  std::string& body = *static_cast<std::string*>(into);
  if (size > kMaxReplyBytes - body.size()) return 0;  // taken short: curl fails the transfer
  if (body.size() + size > kSmallBody && body.capacity() < kMaxReplyBytes)
    body.reserve(kMaxReplyBytes);
  body.append(bytes, size);
  return size;
}

// The URL with what a request line cannot hold (blanks, quotes, other bytes outside printable
// ASCII) escaped in its path and query; everything else, its escapes included, as written.
std::string Escaped(std::string_view url) {
  const size_t authority = url.find("://") + 3;
  const size_t path = std::min(url.find_first_of("/?#", authority), url.size());
  std::string escaped(url.substr(0, path));
  for (const char c : url.substr(path)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7F &&
        std::string_view("\"<>\\^`{|}").find(c) == std::string::npos) {
      escaped += c;
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      escaped += {'%', kHex[byte >> 4], kHex[byte & 0xF]};
    }
  }
  return escaped;
}

bool IsHttps(std::string_view url) {
  return QUrl(ToQString(url)).scheme() == QLatin1String("https");
}

// One transfer of easy before the deadline, driven on this thread: between its steps the
// events other than the user's input are handled, so the windows are drawn but cannot be used.
CURLcode Transfer(CURLM* multi, CURL* easy, const QDeadlineTimer& deadline) {
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) return CURLE_FAILED_INIT;
  CURLcode result = CURLE_OPERATION_TIMEDOUT;
  for (int running = 1; running > 0 && !deadline.hasExpired();) {
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    if (running == 0) {
      int left = 0;
      const CURLMsg* message = curl_multi_info_read(multi, &left);
      result = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_FAILED_INIT;
      break;
    }
    // The events first, then a wait for the network that they cut short no later than
    // kEventIntervalMs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    curl_multi_poll(
        multi, nullptr, 0,
        static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 0, kEventIntervalMs)),
        nullptr);
  }
  curl_multi_remove_handle(multi, easy);
  return result;
}

// The request of one page, its body read into body: a handle of its own for every page of a
// redirect chain, because curl counts the tries on reused connections that turn out closed per
// handle, not per page, and a chain through a server that closes its connections unannounced
// would run out of them.
Easy NewRequest(const std::string& url, qint64 timeoutMs, std::string& body) {
  Easy request(curl_easy_init());
  CURL* const e = request.get();
  if (!e) return request;
  curl_easy_setopt(e, CURLOPT_URL, Escaped(url).c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed by the caller, where each hop is checked.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  // Every compression curl can undo; the limit counts the bytes once undone.
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  // A declared length above the limit fails as soon as the head has come.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, ReadBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &body);
  // Straight to the site, whatever proxy the environment names.
  curl_easy_setopt(e, CURLOPT_PROXY, "");
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
  // A name lookup still under way when the request ends is left to finish on its own thread,
  // which then lets go of it, instead of being waited for: the system's resolver may take far
  // longer than the time-out.
  curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
  return request;
}

}  // namespace

bool IsWebUrl(std::string_view url) {
  const QUrl parsed(ToQString(url));
  return parsed.isValid() && !parsed.host().isEmpty() &&
         (parsed.scheme() == QLatin1String("http") || parsed.scheme() == QLatin1String("https"));
}

std::string HttpGet(std::string_view url, int timeoutMs) {
  const QDeadlineTimer deadline(std::max(timeoutMs, 0));
  // curl is set up once, for the whole run of the program.
  static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!curlReady || !IsWebUrl(url)) return "";
  // Connections of its own for every call, which its redirects may reuse: none outlives it.
  const Multi multi(curl_multi_init());
  if (!multi) return "";
  std::string body;
  std::string current(url);
  for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
    const qint64 remainingMs = deadline.remainingTime();
    // 0 would mean no time-out at all.
    if (remainingMs <= 0) return "";
    body.clear();
    const Easy request = NewRequest(current, remainingMs, body);
    if (!request || Transfer(multi.get(), request.get(), deadline) != CURLE_OK) return "";
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status >= 200 && status <= 299) return body;
    const char* location = nullptr;
    curl_easy_getinfo(request.get(), CURLINFO_REDIRECT_URL, &location);
    if (status < 300 || status > 399 || !location || !IsWebUrl(location)) return "";
    // A redirect from https to plain http is not followed.
    if (IsHttps(current) && !IsHttps(location)) return "";
    current = location;
  }
  return "";
}

}  // namespace qm
