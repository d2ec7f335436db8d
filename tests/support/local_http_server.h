// A small HTTP server on 127.0.0.1 for tests. It runs on the test's own thread: it answers
// while the code under test waits for the reply in its event loop.
#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm::test {

class LocalHttpServer {
 public:
  // Listens on 127.0.0.1 at a free port; stops listening and drops every connection when it
  // goes.
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // Targets (path and query) are matched as a web site matches them: in their normal form, so
  // that "/a?b=%68" and "/a?b=h" are the same target, and "/a?b=%26" and "/a?b=&" are not.

  // The reply to every request of target: the raw bytes, written in pieces of pieceSize bytes
  // with the event loop running between them (0: at once), the connection closed after the last.
  // A target without a reply gets a 404.
  void Reply(const std::string& target, std::string response, int pieceSize = 0);
  // Requests of target are read and never answered; the connection stays open.
  void NeverAnswer(const std::string& target);
  // From now on a whole reply leaves its connection open, and the next request on it closes it
  // unanswered: a server that takes one request per connection without saying so.
  void KeepConnectionsOpen() { keepConnectionsOpen_ = true; }
  // Requests of target get head, then body bytes as if without end: piece again and again,
  // each written when the one before has gone out and intervalMs have passed, until bodyBytes
  // have been written (the last piece cut short) and the connection is closed, or until the
  // client hangs up.
  void Stream(const std::string& target, std::string head, std::string piece, std::size_t bodyBytes,
              int intervalMs = 0);

  // "http://127.0.0.1:<port>" followed by target.
  std::string Url(std::string_view target) const;
  // The request targets in the order they arrived, in their normal form; "" for a request line
  // that is not a method, a target and a version apart by single blanks.
  const std::vector<std::string>& Requests() const { return requests_; }
  // The whole request lines, byte for byte without their CR LF ("GET /ver.html HTTP/1.1").
  const std::vector<std::string>& RequestLines() const { return requestLines_; }
  // The bytes handed to the connections so far, heads included: what the clients took, and
  // what the system still held for them when they hung up (on a streaming connection, no more
  // than a small send buffer).
  std::size_t BytesSent() const { return bytesSent_; }

  // Whole replies: with a Content-Length, in chunked transfer encoding, or ended by closing.
  static std::string Response(int status, std::string_view body);
  static std::string ChunkedResponse(std::string_view body, std::size_t chunkSize);
  static std::string CloseDelimitedResponse(std::string_view body);
  // A redirect to location, without a body.
  static std::string RedirectResponse(std::string_view location);
  // A whole reply whose body goes gzip-compressed, with its Content-Encoding and the length of
  // the compressed bytes.
  static std::string GzipResponse(std::string_view body);

  // A target with its escaped letters, digits and "-._~" decoded and every other escape in
  // upper case: two targets that are the same URI have the same normal form.
  static std::string NormalForm(std::string_view target);
  // A target as a web site reads it: its path and its query's key=value pairs, each decoded.
  struct DecodedTarget {
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;
    bool operator==(const DecodedTarget&) const = default;
  };
  static DecodedTarget Decode(std::string_view target);

  // A port on 127.0.0.1 where nothing listens: connections to it are refused.
  static quint16 ClosedPort();

 private:
  struct Answer {
    std::string response;
    int pieceSize = 0;
    bool silent = false;
  };
  struct Streamed {
    std::string head;
    std::string piece;
    std::size_t bodyBytes = 0;
    int intervalMs = 0;
  };
  void Accept();
  void ReadRequest(QTcpSocket* socket);
  void WritePieces(QTcpSocket* socket, std::string rest, int pieceSize);
  void WriteStream(QTcpSocket* socket, const Streamed& stream);

  QTcpServer server_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, Streamed> streams_;
  std::vector<std::string> requests_;
  std::vector<std::string> requestLines_;
  std::size_t bytesSent_ = 0;
  bool keepConnectionsOpen_ = false;
};

}  // namespace qm::test
