#include "platform/qt/http.h"

#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/local_http_server.h"

namespace qm {
namespace {

using test::LocalHttpServer;

// Long enough for any reply of the local server, even under the sanitizers.
constexpr int kGenerousTimeoutMs = 30000;

std::string VariedBytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919 + i / 251) % 256);
  return bytes;
}

TEST(HttpGetTest, ReturnsTheBodyWhole) {
  const std::string large = VariedBytes(3 * 1024 * 1024 + 123);
  struct Case {
    const char* name;
    std::string response;
    int pieceSize;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"version page", LocalHttpServer::Response(200, "0.95\r\n"), 0, "0.95\r\n"},
      {"body in pieces of a few bytes", LocalHttpServer::Response(200, "message sent, thanks"), 3,
       "message sent, thanks"},
      {"large body in chunked encoding, written in pieces",
       LocalHttpServer::ChunkedResponse(large, 64 * 1024), 256 * 1024, large},
      {"body ended by closing the connection", LocalHttpServer::CloseDelimitedResponse(large),
       100 * 1000, large},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    LocalHttpServer server;
    server.Reply("/quillmoor/register/ver.html", row.response, row.pieceSize);
    const std::string body =
        HttpGet(server.Url("/quillmoor/register/ver.html"), kGenerousTimeoutMs);
    EXPECT_EQ(body.size(), row.expected.size());
    EXPECT_TRUE(body == row.expected) << "the body differs from what the server sent";
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/quillmoor/register/ver.html"});
  }
}

TEST(HttpGetTest, EveryFailureGivesTheEmptyText) {
  struct Case {
    const char* name;
    std::string response;
  };
  const std::vector<Case> cases = {
      {"empty body", LocalHttpServer::Response(200, "")},
      {"not found, with a body", LocalHttpServer::Response(404, "<html>Not Found</html>")},
      {"server error, with a body", LocalHttpServer::Response(500, "<html>oops</html>")},
      {"connection closed before the whole body",
       "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n"
       "Connection: close\r\n\r\nonly part"},
      {"no HTTP at all", "SSH-2.0-OpenSSH\r\n"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    LocalHttpServer server;
    server.Reply("/page", row.response);
    EXPECT_EQ(HttpGet(server.Url("/page"), kGenerousTimeoutMs), "");
    // The request arrived, and what came back was no good reply.
    EXPECT_GE(server.Requests().size(), 1u);
  }
}

// What may still be on its way when the client hangs up: bytes the server counts as sent that
// the client never took (the server's send buffer is small, and the client reads 64 KiB at a
// time).
constexpr std::size_t kInFlightBytes = 1024 * 1024;

TEST(HttpGetTest, AReplyLongerThanTheLimitFailsHavingReadNoMoreThanTheLimit) {
  // Each server would go on far past the limit before closing; a client that reads it all
  // gets a whole reply (or, chunked, a cut-short one) after taking every byte. The limit, not
  // the clock, ends the request.
  const std::size_t endless = 3 * kMaxReplyBytes;
  const std::string bytes(64 * 1024, 'x');
  char chunkSize[32];
  std::snprintf(chunkSize, sizeof chunkSize, "%zx\r\n", bytes.size());
  struct Case {
    const char* name;
    std::string head;
    std::string piece;
    std::size_t mostSent;  // of the body, before the client hangs up
  };
  const std::vector<Case> cases = {
      {"body ended only by closing", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", bytes,
       kMaxReplyBytes + kInFlightBytes},
      {"chunks without a last one",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n",
       chunkSize + bytes + "\r\n", kMaxReplyBytes + kInFlightBytes},
      // Refused as soon as the head has come: the body is not read.
      {"a length above the limit",
       "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(endless) +
           "\r\nConnection: close\r\n\r\n",
       bytes, kInFlightBytes},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    LocalHttpServer server;
    server.Stream("/ver.html", row.head, row.piece, endless);
    QElapsedTimer clock;
    clock.start();
    const std::string body = HttpGet(server.Url("/ver.html"), kGenerousTimeoutMs);
    EXPECT_LT(clock.elapsed(), kGenerousTimeoutMs) << "ended by the time-out";
    EXPECT_TRUE(body.empty()) << body.size() << " bytes came back";
    EXPECT_LE(server.BytesSent() - row.head.size(), row.mostSent);
  }
}

TEST(HttpGetTest, TheTimeOutCountsFromTheStartOfTheRequest) {
  // Every reply is slow but never silent for long, and would be whole after about 3 seconds:
  // neither the bytes that keep coming nor a redirect give the request more time than the
  // time-out counted from its start.
  constexpr int kTimeOutMs = 1000;
  struct Case {
    const char* name;
    std::function<void(LocalHttpServer&)> arrange;
  };
  const std::vector<Case> cases = {
      {"a byte every 100 ms",
       [](LocalHttpServer& server) {
         server.Stream("/ver.html", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", "9", 30, 100);
       }},
      {"redirects that take 500 ms each",
       [](LocalHttpServer& server) {
         for (int i = 0; i < 6; ++i)
           server.Stream(i == 0 ? "/ver.html" : "/" + std::to_string(i),
                         "HTTP/1.1 302 Found\r\nLocation: /" + std::to_string(i + 1) +
                             "\r\nContent-Length: 5\r\nConnection: close\r\n\r\n",
                         "x", 5, 100);
         server.Reply("/6", LocalHttpServer::Response(200, "0.95"));
       }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    LocalHttpServer server;
    row.arrange(server);
    EXPECT_EQ(HttpGet(server.Url("/ver.html"), kTimeOutMs), "");
  }
}

TEST(HttpGetTest, RefusedConnectionGivesTheEmptyText) {
  const std::string url =
      "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/ver.html";
  EXPECT_EQ(HttpGet(url, kGenerousTimeoutMs), "");
}

TEST(HttpGetTest, ServerThatNeverAnswersGivesTheEmptyTextAfterTheTimeOut) {
  LocalHttpServer server;
  server.NeverAnswer("/ver.html");
  EXPECT_EQ(HttpGet(server.Url("/ver.html"), 300), "");
  // The request did reach the server: the call ended by its time-out, not by a failed connect.
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"/ver.html"});
}

TEST(HttpGetTest, OnlyWebUrlsAreFetched) {
  LocalHttpServer server;
  server.Reply("/ver.html", LocalHttpServer::Response(200, "1.0"));
  const std::string hostAndPort = server.Url("").substr(std::string("http://").size());
  for (const std::string& url :
       {std::string("file:///etc/hostname"), "ftp://" + hostAndPort + "/ver.html",
        hostAndPort + "/ver.html", std::string("http:///ver.html"), std::string("not a url"),
        std::string()}) {
    SCOPED_TRACE(url);
    EXPECT_EQ(HttpGet(url, kGenerousTimeoutMs), "");
  }
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(HttpGet(server.Url("/ver.html"), kGenerousTimeoutMs), "1.0");
}

TEST(HttpGetTest, TheRequestLineCarriesThePathAndQueryExactlyAsGiven) {
  struct Case {
    const char* name;
    std::string url;     // after the server's address
    std::string target;  // in the request line
  };
  const std::vector<Case> cases = {
      // Escaped delimiters stay escaped, or the server would split the values apart; escaped
      // letters, digits and "-._~" stay escaped too.
      {"every character escaped",
       "/quillmoor/register/benice.php?email_name=%6A%40%26%3D&email_body=%68%69%0D%0A%25%2B%20"
       "%2D%2E%5F%7E%31",
       "/quillmoor/register/benice.php?email_name=%6A%40%26%3D&email_body=%68%69%0D%0A%25%2B%20"
       "%2D%2E%5F%7E%31"},
      {"escapes in lower case", "/page?a=%6a%2e", "/page?a=%6a%2e"},
      {"plain path", "/quillmoor/register/ver.html", "/quillmoor/register/ver.html"},
      {"no path", "", "/"},
      {"a query without a path", "?a=%62", "/?a=%62"},
      {"the fragment stays home", "/page?a=1#part", "/page?a=1"},
      {"characters a request line cannot hold are escaped", "/a b\"c", "/a%20b%22c"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    LocalHttpServer server;
    server.Reply(row.target, LocalHttpServer::Response(200, "sent"));
    EXPECT_EQ(HttpGet(server.Url(row.url), kGenerousTimeoutMs), "sent");
    EXPECT_EQ(server.RequestLines(), std::vector<std::string>{"GET " + row.target + " HTTP/1.1"});
  }
}

TEST(HttpGetTest, RedirectsAreFollowed) {
  LocalHttpServer server;
  const std::string query = "/quillmoor/register/benice.php?email_body=%68%69";
  server.Reply(query, LocalHttpServer::RedirectResponse("/thanks.html"));
  server.Reply("/thanks.html", LocalHttpServer::RedirectResponse(server.Url("/done.html")));
  server.Reply("/done.html", LocalHttpServer::Response(200, "sent"));
  EXPECT_EQ(HttpGet(server.Url(query), kGenerousTimeoutMs), "sent");
  EXPECT_EQ(server.Requests(), (std::vector<std::string>{query, "/thanks.html", "/done.html"}));
}

TEST(HttpGetTest, OtherEventsRunWhileItWaits) {
  LocalHttpServer server;
  server.NeverAnswer("/slow");
  bool timerRan = false;
  QTimer::singleShot(10, [&timerRan] { timerRan = true; });
  EXPECT_EQ(HttpGet(server.Url("/slow"), 500), "");
  EXPECT_TRUE(timerRan);
}

}  // namespace
}  // namespace qm
