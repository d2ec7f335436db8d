#include "platform/qt/http.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/heap_peak.h"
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

// Letters and blanks that vary as in a text, so that gzip packs them only about three to one.
std::string PlainText(std::size_t size) {
  static constexpr std::string_view kLetters = "etaoinshrdlu cmfwyp vbgkqjxz ";
  std::string text(size, ' ');
  std::uint32_t state = 12345;
  for (char& c : text) {
    state = state * 1664525 + 1013904223;
    c = kLetters[(state >> 16) % kLetters.size()];
  }
  return text;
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
      {"100 Continue before the reply",
       "HTTP/1.1 100 Continue\r\n\r\n" + LocalHttpServer::Response(200, "0.95"), 0, "0.95"},
      {"two of them",
       "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 100 Continue\r\n\r\n" +
           LocalHttpServer::Response(200, "0.95"),
       0, "0.95"},
      {"103 Early Hints before the reply",
       "HTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload\r\n\r\n" +
           LocalHttpServer::Response(200, "0.95"),
       0, "0.95"},
      {"gzip-encoded body, written in pieces", LocalHttpServer::GzipResponse(large), 256 * 1024,
       large},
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
      {"chunks cut short",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
       "9\r\n0.95\r\n"},
      {"other bytes than CR LF after a chunk's data",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
       "4\r\n0.95XX0\r\n\r\n"},
      {"a chunk size that is no number",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
       "4\r\n0.95\r\nzz\r\nmore\r\n0\r\n\r\n"},
      {"a length that is no number",
       "HTTP/1.1 200 OK\r\nContent-Length: abc\r\nConnection: close\r\n\r\n0.95"},
      {"a transfer coding that is not chunked",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: notchunked\r\nConnection: close\r\n\r\n"
       "4\r\n0.95\r\n0\r\n\r\n"},
      {"a transfer coding that is not chunked, with a length",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: notchunked\r\nContent-Length: 4\r\n"
       "Connection: close\r\n\r\n0.95"},
      // Text that packs about three to one, and zeros that pack a thousand to one: both come
      // to more than the limit once unpacked.
      {"a compressed text that unpacks past the limit",
       LocalHttpServer::GzipResponse(PlainText(kMaxReplyBytes + 1))},
      {"compressed zeros that unpack past the limit",
       LocalHttpServer::GzipResponse(std::string(kMaxReplyBytes + 1, '\0'))},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    LocalHttpServer server;
    server.Reply("/page", row.response);
    const std::string body = HttpGet(server.Url("/page"), kGenerousTimeoutMs);
    EXPECT_TRUE(body.empty()) << body.size() << " bytes came back";
    // The request arrived, and what came back was no good reply.
    EXPECT_GE(server.Requests().size(), 1u);
  }
}

// The heads of the streamed replies below, and their body's piece, bare or as one chunk.
constexpr char kClosingHead[] = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
constexpr char kChunkedHead[] =
    "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
const std::string kPiece(64 * 1024, 'x');

std::string AsChunk(std::string_view data) {
  char size[32];
  std::snprintf(size, sizeof size, "%zx\r\n", data.size());
  return size + std::string(data) + "\r\n";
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
  struct Case {
    const char* name;
    std::string head;
    std::string piece;
    std::size_t mostSent;  // of the body, before the client hangs up
  };
  const std::vector<Case> cases = {
      {"body ended only by closing", kClosingHead, kPiece, kMaxReplyBytes + kInFlightBytes},
      {"chunks without a last one", kChunkedHead, AsChunk(kPiece), kMaxReplyBytes + kInFlightBytes},
      // Refused as soon as the head has come: the body is not read.
      {"a length above the limit",
       "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(endless) +
           "\r\nConnection: close\r\n\r\n",
       kPiece, kInFlightBytes},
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

TEST(HttpGetTest, TheBodyNeverHoldsMuchMoreThanTheLimit) {
  // However it comes and however long it is, the body costs at most the limit and a little
  // more at any moment, the moment it is handed back included.
  constexpr std::size_t kLittleMore = 4 * 1024 * 1024;
  struct Case {
    const char* name;
    std::string head;
    std::string piece;
    std::size_t bodyBytes;
    std::size_t expected;  // bytes that come back
  };
  const std::vector<Case> cases = {
      {"endless, ended only by closing", kClosingHead, kPiece, 3 * kMaxReplyBytes, 0},
      {"endless chunks", kChunkedHead, AsChunk(kPiece), 3 * kMaxReplyBytes, 0},
      {"a byte under the limit, ended by closing", kClosingHead, kPiece, kMaxReplyBytes - 1,
       kMaxReplyBytes - 1},
      {"a byte under the limit, with its length",
       "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kMaxReplyBytes - 1) +
           "\r\nConnection: close\r\n\r\n",
       kPiece, kMaxReplyBytes - 1, kMaxReplyBytes - 1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    LocalHttpServer server;
    server.Stream("/ver.html", row.head, row.piece, row.bodyBytes);
    const test::HeapPeak heap;
    const std::size_t size = HttpGet(server.Url("/ver.html"), kGenerousTimeoutMs).size();
    EXPECT_LE(heap.Rise(), kMaxReplyBytes + kLittleMore);
    EXPECT_EQ(size, row.expected);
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

// A name server that never answers is set up in a process of its own, with user, mount and
// network namespaces of its own: its /etc/resolv.conf names 127.0.0.77, where a socket takes the
// questions and answers none. The machine's own name lookups are not touched.
constexpr char kSilentNameServerVariable[] = "QM_TEST_SILENT_NAME_SERVER";
constexpr char kSilentNameServer[] = "127.0.0.77";
// How long a lookup hangs there before the system's resolver gives up.
constexpr int kLookupHangsMs = 4000;

// The current test again, in a process with namespaces of its own; false when the machine does
// not allow them or has no resolv.conf to put the test's in place of.
bool RunInPrivateNamespaces(std::string& output) {
  // The machine's resolv.conf is the place where the test's goes.
  if (!std::filesystem::exists("/etc/resolv.conf")) return false;
  const QStringList unshare = {"--user", "--map-root-user", "--mount", "--net", "--"};
  if (QProcess::execute("unshare", unshare + QStringList{"true"}) != 0) return false;
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kSilentNameServerVariable, "1");
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(
      "unshare",
      unshare +
          QStringList{QCoreApplication::applicationFilePath(),
                      QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
  child.waitForFinished(-1);
  output = child.readAll().toStdString();
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0);
  return true;
}

// In the private namespaces: the loopback device up, the silent name server's socket bound, and
// a resolv.conf naming it in place of the machine's. Returns the socket.
int SetUpSilentNameServer(const QTemporaryDir& folder) {
  const int device = socket(AF_INET, SOCK_DGRAM, 0);
  ifreq loopback{};
  std::strcpy(loopback.ifr_name, "lo");
  EXPECT_EQ(ioctl(device, SIOCGIFFLAGS, &loopback), 0);
  loopback.ifr_flags |= IFF_UP;
  EXPECT_EQ(ioctl(device, SIOCSIFFLAGS, &loopback), 0) << std::strerror(errno);
  close(device);

  const int nameServer = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(53);
  inet_pton(AF_INET, kSilentNameServer, &address.sin_addr);
  EXPECT_EQ(bind(nameServer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
      << std::strerror(errno);

  const std::string resolvConf = folder.filePath("resolv.conf").toStdString();
  std::FILE* file = std::fopen(resolvConf.c_str(), "w");
  std::fprintf(file, "nameserver %s\noptions timeout:%d attempts:1\n", kSilentNameServer,
               kLookupHangsMs / 1000);
  std::fclose(file);
  EXPECT_EQ(mount(resolvConf.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr), 0)
      << std::strerror(errno);
  return nameServer;
}

int ThreadCount() {
  return static_cast<int>(
      QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST(HttpGetTest, TheDeadlineHoldsWhileTheNameLookupHangs) {
  if (std::getenv(kSilentNameServerVariable) == nullptr) {
    std::string output;
    if (!RunInPrivateNamespaces(output))
      GTEST_SKIP() << "this machine does not allow namespaces of one's own (unshare), or has no "
                      "/etc/resolv.conf";
    if (HasFailure()) std::cout << output;
    return;
  }
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const int nameServer = SetUpSilentNameServer(folder);
  ASSERT_FALSE(HasFailure());
  const int threadsBefore = ThreadCount();

  // Well within the lookup's hang, so that a call that waits for the lookup is plainly late.
  constexpr int kDeadlineMs = 1000;
  constexpr int kMarginMs = 500;
  const std::string unknownHost = "http://never-answers.example/quillmoor/register/ver.html";
  LocalHttpServer server;
  server.Reply("/ver.html", LocalHttpServer::RedirectResponse(unknownHost));
  struct Case {
    const char* name;
    std::string url;
  };
  const std::vector<Case> cases = {{"a host whose name is not known", unknownHost},
                                   {"a redirect to it", server.Url("/ver.html")}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The window's events are handled throughout: a timer that would tick every 20 ms.
    QElapsedTimer clock;
    qint64 lastTick = 0, longestGap = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
      longestGap = std::max(longestGap, clock.elapsed() - lastTick);
      lastTick = clock.elapsed();
    });
    ticks.start(20);
    clock.start();
    EXPECT_EQ(HttpGet(row.url, kDeadlineMs), "");
    const qint64 elapsed = clock.elapsed();
    ticks.stop();
    EXPECT_LE(elapsed, kDeadlineMs + kMarginMs);
    EXPECT_LE(std::max(longestGap, elapsed - lastTick), kMarginMs) << "events waited";
  }
  // The questions did reach the silent name server.
  char question[512];
  EXPECT_GT(recv(nameServer, question, sizeof question, MSG_DONTWAIT), 0);
  // The lookups given up on end when the system's resolver gives up: no thread is left.
  QDeadlineTimer lookupsOver(2 * kLookupHangsMs);
  while (ThreadCount() > threadsBefore && !lookupsOver.hasExpired()) QThread::msleep(50);
  EXPECT_LE(ThreadCount(), threadsBefore);
  close(nameServer);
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

TEST(HttpGetTest, TheRequestCarriesThePathAndQueryAsWritten) {
  using Query = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* name;
    std::string url;   // after the server's address
    std::string sent;  // in the request line, byte for byte
    std::string path;  // as the server decodes it
    Query query;       // as the server decodes it
  };
  const std::string everyCharacter =
      "/quillmoor/register/benice.php?email_name=%6A%40%26%3D&email_body=%68%69%0D%0A%25%2B%20"
      "%2D%2E%5F%7E%31";
  const std::vector<Case> cases = {
      // Escaped delimiters stay escaped, or the server would split the values apart; escaped
      // letters, digits and "-._~" stay escaped too.
      {"every character escaped", everyCharacter, everyCharacter, "/quillmoor/register/benice.php",
       Query{{"email_name", "j@&="}, {"email_body", "hi\r\n%+ -._~1"}}},
      {"escapes in lower case", "/page?a=%6a%2e%2b", "/page?a=%6a%2e%2b", "/page",
       Query{{"a", "j.+"}}},
      {"plain path", "/quillmoor/register/ver.html", "/quillmoor/register/ver.html",
       "/quillmoor/register/ver.html", Query{}},
      {"no path", "", "/", "/", Query{}},
      {"a query without a path", "?a=%62", "/?a=%62", "/", Query{{"a", "b"}}},
      {"the fragment stays home", "/page?a=1#part", "/page?a=1", "/page", Query{{"a", "1"}}},
      {"characters a request line cannot hold are escaped", "/a b\"c", "/a%20b%22c", "/a b\"c",
       Query{}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    LocalHttpServer server;
    server.Reply(row.sent, LocalHttpServer::Response(200, "sent"));
    EXPECT_EQ(HttpGet(server.Url(row.url), kGenerousTimeoutMs), "sent");
    EXPECT_EQ(server.RequestLines(), std::vector<std::string>{"GET " + row.sent + " HTTP/1.1"});
    ASSERT_EQ(server.Requests().size(), 1u);
    const LocalHttpServer::DecodedTarget decoded = LocalHttpServer::Decode(server.Requests()[0]);
    EXPECT_EQ(decoded.path, row.path);
    EXPECT_EQ(decoded.query, row.query);
  }
}

TEST(HttpGetTest, RedirectsAreFollowed) {
  LocalHttpServer server;
  const std::string query = "/quillmoor/register/benice.php?email_body=%68%69";
  // The escapes of a new location go out as written, as those of the first URL do.
  server.Reply(query, LocalHttpServer::RedirectResponse("/thanks.html?b=%6A"));
  server.Reply("/thanks.html?b=%6A", LocalHttpServer::RedirectResponse(server.Url("/done.html")));
  server.Reply("/done.html", LocalHttpServer::Response(200, "sent"));
  EXPECT_EQ(HttpGet(server.Url(query), kGenerousTimeoutMs), "sent");
  EXPECT_EQ(server.RequestLines(), (std::vector<std::string>{"GET " + query + " HTTP/1.1",
                                                             "GET /thanks.html?b=%6A HTTP/1.1",
                                                             "GET /done.html HTTP/1.1"}));
}

TEST(HttpGetTest, RedirectsAreFollowedOnlyToWebUrlsAndOnlySoMany) {
  struct Case {
    const char* name;
    std::function<void(LocalHttpServer&)> arrange;
    std::size_t mostPages;  // different pages asked for
  };
  const std::vector<Case> cases = {
      {"to ftp",
       [](LocalHttpServer& server) {
         server.Reply("/0", LocalHttpServer::RedirectResponse("ftp://127.0.0.1/ver.html"));
       },
       1},
      {"to a file",
       [](LocalHttpServer& server) {
         server.Reply("/0", LocalHttpServer::RedirectResponse("file:///etc/hostname"));
       },
       1},
      // Only the 61st page has the version: it is never reached.
      {"from page to page, more than 50 times",
       [](LocalHttpServer& server) {
         for (int i = 0; i < 60; ++i)
           server.Reply("/" + std::to_string(i),
                        LocalHttpServer::RedirectResponse("/" + std::to_string(i + 1)));
         server.Reply("/60", LocalHttpServer::Response(200, "0.95"));
       },
       51},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    LocalHttpServer server;
    row.arrange(server);
    EXPECT_EQ(HttpGet(server.Url("/0"), kGenerousTimeoutMs), "");
    const std::set<std::string> pages(server.Requests().begin(), server.Requests().end());
    EXPECT_GE(pages.size(), 1u);
    EXPECT_LE(pages.size(), row.mostPages);
  }
}

TEST(HttpGetTest, FiftyRedirectsAreFollowedWhateverTheServerDoesWithItsConnections) {
  // The server closes every connection after its reply without saying so: at once, or when the
  // next request comes on it, which the client must then send again on a new connection.
  const auto withoutClose = [](std::string head, std::string_view body) {
    return head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
  };
  struct Case {
    const char* name;
    bool keepConnectionsOpen;
  };
  const std::vector<Case> cases = {{"closed at once", false}, {"closed by the next request", true}};
  for (const Case& row : cases) {
    for (const int redirects : {50, 51}) {
      // A failure that comes at random is caught by trying again.
      for (int attempt = 1; attempt <= 5; ++attempt) {
        SCOPED_TRACE(std::string(row.name) + ", " + std::to_string(redirects) +
                     " redirects, attempt " + std::to_string(attempt));
        LocalHttpServer server;
        if (row.keepConnectionsOpen) server.KeepConnectionsOpen();
        for (int i = 0; i < redirects; ++i)
          server.Reply("/" + std::to_string(i), withoutClose("HTTP/1.1 302 Found\r\nLocation: /" +
                                                                 std::to_string(i + 1) + "\r\n",
                                                             ""));
        server.Reply("/" + std::to_string(redirects), withoutClose("HTTP/1.1 200 OK\r\n", "0.95"));
        EXPECT_EQ(HttpGet(server.Url("/0"), kGenerousTimeoutMs), redirects <= 50 ? "0.95" : "");
        EXPECT_EQ(server.Requests().back(), "/" + std::to_string(std::min(redirects, 50)));
      }
    }
  }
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
