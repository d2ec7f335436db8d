/*
 * Runs an HTTP server on the loopback address for tests, answering each GET by its target. Targets
 * are normalized so that different percent-encodings of one path match. Reply, NeverAnswer and
 * Stream register what a target gets, and the static builders make whole responses (fixed length,
 * chunked, close-delimited, redirect, gzip) for Reply. Accept adopts each connection and counts
 * sent bytes. ReadRequest collects the request head, records the request line and target, then
 * hands off to WriteStream, WritePieces or a 404.
 */
#include "tests/support/local_http_server.h"

#include <QHostAddress>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <zlib.h>

namespace qm::test {

namespace {

const char* ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    // Any other code gets this generic phrase.
    default: return "Status";
  }
}

std::string StatusLine(int status) {
  return "HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status) + "\r\n";
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  // Port 0 lets the system choose, and Url reads the chosen port back; without a listener no test
  // can run, hence the abort.
  if (!server_.listen(QHostAddress::LocalHost, 0)) {
    std::fprintf(stderr, "the test HTTP server could not listen on 127.0.0.1\n");
    std::abort();
  }
  QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
}

LocalHttpServer::~LocalHttpServer() {
  // The sockets are children of the server and go with it; no callback may outlive this.
  for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>()) socket->disconnect();
  server_.close();
}

void LocalHttpServer::Reply(const std::string& target, std::string response, int pieceSize) {
  // A later call for the same normalized target replaces the earlier answer.
  answers_[NormalForm(target)] = Answer{std::move(response), pieceSize, false};
}

void LocalHttpServer::NeverAnswer(const std::string& target) {
  // silent: the request is recorded but nothing is written, so the client waits on an open
  // connection.
  answers_[NormalForm(target)] = Answer{{}, 0, true};
}

void LocalHttpServer::Stream(const std::string& target, std::string head, std::string piece,
                             std::size_t bodyBytes, int intervalMs) {
  streams_[NormalForm(target)] = {std::move(head), std::move(piece), bodyBytes, intervalMs};
}

std::string LocalHttpServer::Url(std::string_view target) const {
  // The target is appended unchanged.
  return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + std::string(target);
}

std::string LocalHttpServer::Response(int status, std::string_view body) {
  // Content-Length counts the body's bytes: Response(404, "Not Found") sends Content-Length: 9.
  return StatusLine(status) +
         "Content-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + std::string(body);
}

std::string LocalHttpServer::ChunkedResponse(std::string_view body, std::size_t chunkSize) {
  std::string response = StatusLine(200) +
                         "Content-Type: text/html\r\nTransfer-Encoding: chunked\r\n"
                         "Connection: close\r\n\r\n";
  char size[32];
  // Sizes are written in hex: a 10-byte body with chunkSize 4 gives chunks of 4, 4 and 2, then the
  // zero chunk ends the body; an empty body gives only the zero chunk.
  for (std::size_t at = 0; at < body.size(); at += chunkSize) {
    const std::string_view chunk = body.substr(at, chunkSize);
    std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
    response += size;
    response += chunk;
    response += "\r\n";
  }
  return response + "0\r\n\r\n";
}

std::string LocalHttpServer::CloseDelimitedResponse(std::string_view body) {
  // No length header, so the body ends when the connection closes.
  return StatusLine(200) + "Content-Type: text/html\r\nConnection: close\r\n\r\n" +
         std::string(body);
}

std::string LocalHttpServer::RedirectResponse(std::string_view location) {
  return StatusLine(302) + "Location: " + std::string(location) +
         "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

std::string LocalHttpServer::GzipResponse(std::string_view body) {
  z_stream stream{};
  // windowBits 15 plus 16 selects the gzip wrapper; any failure aborts.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16 /* gzip wrapper */, 8,
                   Z_DEFAULT_STRATEGY) != Z_OK)
    std::abort();
  // deflateBound makes the buffer large enough for one Z_FINISH call to finish, then the string is
  // cut to total_out.
  std::string compressed(deflateBound(&stream, body.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
  stream.avail_in = static_cast<uInt>(body.size());
  stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_out = static_cast<uInt>(compressed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) std::abort();
  compressed.resize(stream.total_out);
  deflateEnd(&stream);
  return StatusLine(200) + "Content-Type: text/html\r\nContent-Encoding: gzip\r\nContent-Length: " +
         std::to_string(compressed.size()) + "\r\nConnection: close\r\n\r\n" + compressed;
}

// Decodes escapes of letters, digits and -._~ and upper-cases all other escapes, so "/a%2db%2f"
// becomes "/a-b%2F"; a % without two hex digits after it is kept as is.
std::string LocalHttpServer::NormalForm(std::string_view target) {
  const auto hexDigit = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  std::string normal;
  for (std::size_t i = 0; i < target.size(); ++i) {
    if (target[i] != '%' || i + 2 >= target.size() || !hexDigit(target[i + 1]) ||
        !hexDigit(target[i + 2])) {
      normal += target[i];
      continue;
    }
    const auto code =
        static_cast<char>(std::stoi(std::string(target.substr(i + 1, 2)), nullptr, 16));
    if (std::isalnum(static_cast<unsigned char>(code)) ||
        std::string_view("-._~").find(code) != std::string_view::npos)
      normal += code;
    else
      normal += '%' + QByteArray(target.data() + i + 1, 2).toUpper().toStdString();
    // Skips the two hex digits just consumed.
    i += 2;
  }
  return normal;
}

LocalHttpServer::DecodedTarget LocalHttpServer::Decode(std::string_view target) {
  const auto decode = [](std::string_view text) {
    return QByteArray::fromPercentEncoding(
               QByteArray(text.data(), static_cast<qsizetype>(text.size())))
        .toStdString();
  };
  const std::size_t question = target.find('?');
  // Splits at the first '?', and the path part is fully percent-decoded.
  DecodedTarget decoded{decode(target.substr(0, question)), {}};
  // No '?' or nothing after it gives an empty query.
  if (question == std::string_view::npos || question + 1 == target.size()) return decoded;
  for (const QByteArray& pair :
       QByteArray::fromStdString(std::string(target.substr(question + 1))).split('&')) {
    const qsizetype equals = pair.indexOf('=');
    // A pair without '=' has equals -1, so left gives the whole pair as the name, with an empty
    // value.
    decoded.query.emplace_back(decode(pair.left(equals).toStdString()),
                               equals < 0 ? "" : decode(pair.mid(equals + 1).toStdString()));
  }
  return decoded;
}

// Borrows a free port and releases it, giving a port nothing here listens on.
quint16 LocalHttpServer::ClosedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}

void LocalHttpServer::Accept() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    // Parented to the server so that the server's destruction deletes it and the destructor can
    // find it.
    socket->setParent(&server_);
    QObject::connect(socket, &QTcpSocket::bytesWritten,
                     [this](qint64 bytes) { bytesSent_ += static_cast<std::size_t>(bytes); });
    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { ReadRequest(socket); });
  }
}

void LocalHttpServer::ReadRequest(QTcpSocket* socket) {
  // After the answer, later data is read and discarded; with keepConnectionsOpen_ set, this is
  // where the connection is closed.
  if (socket->property("answered").toBool()) {
    socket->readAll();
    if (keepConnectionsOpen_) socket->disconnectFromHost();
    return;
  }
  // The head of a GET ends with an empty line; until then, keep what has come.
  QByteArray head = socket->property("head").toByteArray() + socket->readAll();
  socket->setProperty("head", head);
  if (!head.contains("\r\n\r\n")) return;
  socket->setProperty("answered", true);

  const QByteArray requestLine = head.left(head.indexOf("\r\n"));
  requestLines_.push_back(requestLine.toStdString());
  const QList<QByteArray> parts = requestLine.split(' ');
  // A request line without exactly three parts gets the empty target.
  const std::string target = parts.size() == 3 ? NormalForm(parts[1].toStdString()) : "";
  requests_.push_back(target);
  // A stream registered for the target wins over a Reply for the same target.
  if (const auto stream = streams_.find(target); stream != streams_.end())
    return WriteStream(socket, stream->second);
  const auto found = answers_.find(target);
  const Answer answer =
      found != answers_.end() ? found->second : Answer{Response(404, "Not Found"), 0, false};
  if (!answer.silent) WritePieces(socket, answer.response, answer.pieceSize);
}

void LocalHttpServer::WritePieces(QTcpSocket* socket, std::string rest, int pieceSize) {
  // A pieceSize of 0 or less sends the whole response at once; a 10-byte response with pieceSize 4
  // goes out as 4, 4 and 2 bytes, 1 ms apart.
  const std::size_t size = pieceSize > 0 ? static_cast<std::size_t>(pieceSize) : rest.size();
  const std::string piece = rest.substr(0, size);
  socket->write(piece.data(), static_cast<qint64>(piece.size()));
  socket->flush();
  rest.erase(0, size);
  if (rest.empty()) {
    // Everything has been written; the connection stays open only when keepConnectionsOpen_ is
    // set.
    if (!keepConnectionsOpen_) socket->disconnectFromHost();
    return;
  }
  // The timer step is skipped if the socket has gone by then.
  QPointer<QTcpSocket> guard(socket);
  QTimer::singleShot(1, socket, [this, guard, rest = std::move(rest), pieceSize]() mutable {
    if (guard) WritePieces(guard, std::move(rest), pieceSize);
  });
}

void LocalHttpServer::WriteStream(QTcpSocket* socket, const Streamed& stream) {
  // A small send buffer, and the next piece only when the last has left the socket: little is
  // on its way that the client has not taken.
  socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 64 * 1024);
  // Shared so that every copy of writePiece counts down one remaining total.
  auto left = std::make_shared<std::size_t>(stream.bodyBytes);
  auto writePiece = [socket, left, piece = stream.piece] {
    if (socket->state() != QAbstractSocket::ConnectedState) return;
    // Once all body bytes are sent, the server closes the connection.
    if (*left == 0) {
      socket->disconnectFromHost();
      return;
    }
    // The last piece is cut to what remains: with 10 body bytes and a 4-byte piece, the pieces are
    // 4, 4 and 2.
    const std::size_t size = std::min(piece.size(), *left);
    *left -= size;
    socket->write(piece.data(), static_cast<qint64>(size));
  };
  QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                   [socket, writePiece, intervalMs = stream.intervalMs] {
                     // Waits until the socket's buffer has drained before the next piece.
                     if (socket->bytesToWrite() > 0) return;
                     if (intervalMs > 0)
                       QTimer::singleShot(intervalMs, socket, writePiece);
                     else
                       writePiece();
                   });
  // Writing the head starts the chain: its bytesWritten signal brings the first body piece.
  socket->write(stream.head.data(), static_cast<qint64>(stream.head.size()));
}

}  // namespace qm::test
