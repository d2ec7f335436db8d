#include "platform/qt/http.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>

#include "platform/qt/control.h"

namespace qm {

namespace {

// As many redirects as Qt's own network access follows.
constexpr int kMaxRedirects = 50;

// The path and query of a URL exactly as it writes them, its fragment left out: "/" when it
// has neither. Only what a request line cannot hold (blanks, quotes, other bytes outside
// printable ASCII) is escaped; every escape of the URL goes out as it stands.
QByteArray RequestTarget(std::string_view url) {
  const size_t authority = url.find("://") + 3;
  std::string_view rest;
  if (const size_t start = url.find_first_of("/?#", authority); start != std::string_view::npos)
    rest = url.substr(start, url.find('#', start) - start);
  QByteArray target;
  if (!rest.starts_with('/')) target += '/';
  for (const char c : rest) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7F &&
        std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos)
      target += c;
    else
      target += '%' + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
  }
  return target;
}

// A reply read so far: still coming, not HTTP, or whole.
struct Reply {
  enum class State { Incomplete, Malformed, Complete };
  State state = State::Incomplete;
  int status = 0;
  QByteArray location;
  QByteArray body;
};

// The body of a chunked reply, once its last chunk and the empty line after it have come.
std::optional<QByteArray> DecodeChunked(const QByteArray& data, qsizetype at, bool& malformed) {
  QByteArray body;
  for (;;) {
    const qsizetype lineEnd = data.indexOf("\r\n", at);
    if (lineEnd < 0) return std::nullopt;
    bool ok = false;
    const QByteArray sizeText = data.mid(at, lineEnd - at).split(';').front().trimmed();
    const qsizetype size = sizeText.toLongLong(&ok, 16);
    if (!ok || size < 0) {
      malformed = true;
      return std::nullopt;
    }
    at = lineEnd + 2;
    if (size == 0) break;
    if (data.size() < at + size + 2) return std::nullopt;
    body += data.mid(at, size);
    at += size + 2;
  }
  // Trailer lines, if any, end with an empty line.
  for (;;) {
    const qsizetype lineEnd = data.indexOf("\r\n", at);
    if (lineEnd < 0) return std::nullopt;
    if (lineEnd == at) return body;
    at = lineEnd + 2;
  }
}

// Reads the status, the headers and the body; closed tells whether the server has ended the
// connection, which ends a body that has neither a length nor chunks.
Reply ReadReply(const QByteArray& data, bool closed) {
  Reply reply;
  const qsizetype headEnd = data.indexOf("\r\n\r\n");
  if (headEnd < 0) {
    if (closed) reply.state = Reply::State::Malformed;
    return reply;
  }
  const QList<QByteArray> lines = data.left(headEnd).split('\n');
  const QList<QByteArray> statusLine = lines.front().trimmed().split(' ');
  bool ok = false;
  if (statusLine.size() >= 2) reply.status = statusLine[1].toInt(&ok);
  if (!lines.front().startsWith("HTTP/") || !ok) {
    reply.state = Reply::State::Malformed;
    return reply;
  }
  std::optional<qsizetype> length;
  bool chunked = false;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    if (colon < 0) continue;
    const QByteArray name = lines[i].left(colon).trimmed().toLower();
    const QByteArray value = lines[i].mid(colon + 1).trimmed();
    if (name == "content-length") length = value.toLongLong();
    if (name == "transfer-encoding") chunked = value.toLower().contains("chunked");
    if (name == "location") reply.location = value;
  }
  const qsizetype bodyStart = headEnd + 4;
  if (chunked) {
    bool malformed = false;
    std::optional<QByteArray> body = DecodeChunked(data, bodyStart, malformed);
    if (body) reply.body = std::move(*body);
    reply.state = body                  ? Reply::State::Complete
                  : malformed || closed ? Reply::State::Malformed
                                        : Reply::State::Incomplete;
  } else if (length) {
    const bool whole = data.size() - bodyStart >= *length;
    if (whole) reply.body = data.mid(bodyStart, *length);
    reply.state = whole    ? Reply::State::Complete
                  : closed ? Reply::State::Malformed
                           : Reply::State::Incomplete;
  } else if (closed) {
    reply.body = data.mid(bodyStart);
    reply.state = Reply::State::Complete;
  }
  return reply;
}

// One GET of url, answered in full before the deadline, or no reply.
std::optional<Reply> Exchange(std::string_view url, const QDeadlineTimer& deadline) {
  const QUrl parsed(ToQString(url));
  const bool secure = parsed.scheme() == QLatin1String("https");
  const QString host = parsed.host(QUrl::FullyEncoded);
  const auto port = static_cast<quint16>(parsed.port(secure ? 443 : 80));
  QByteArray hostHeader = (host.contains(':') ? '[' + host + ']' : host).toUtf8();
  if (parsed.port() != -1) hostHeader += ':' + QByteArray::number(port);
  const QByteArray request = "GET " + RequestTarget(url) + " HTTP/1.1\r\nHost: " + hostHeader +
                             "\r\nConnection: close\r\nAccept-Encoding: identity\r\n\r\n";

  // Every signal is connected before the connection starts, which may fail at once.
  const std::unique_ptr<QTcpSocket> socket =
      secure ? std::make_unique<QSslSocket>() : std::make_unique<QTcpSocket>();
  auto send = [&socket, &request] { socket->write(request); };
  if (secure)
    QObject::connect(static_cast<QSslSocket*>(socket.get()), &QSslSocket::encrypted, send);
  else
    QObject::connect(socket.get(), &QTcpSocket::connected, send);
  QEventLoop loop;
  QByteArray data;
  Reply reply;
  bool closed = false;
  auto read = [&] {
    data += socket->readAll();
    reply = ReadReply(data, closed);
    if (reply.state != Reply::State::Incomplete) loop.quit();
  };
  QObject::connect(socket.get(), &QTcpSocket::readyRead, &loop, read);
  QObject::connect(socket.get(), &QTcpSocket::disconnected, &loop, [&] {
    closed = true;
    read();
  });
  QObject::connect(socket.get(), &QTcpSocket::errorOccurred, &loop,
                   [&](QAbstractSocket::SocketError error) {
                     // The server closing the connection ends a reply read to its close.
                     if (error != QAbstractSocket::RemoteHostClosedError) loop.quit();
                   });
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(static_cast<int>(deadline.remainingTime()));
  if (secure)
    static_cast<QSslSocket*>(socket.get())->connectToHostEncrypted(host, port);
  else
    socket->connectToHost(host, port);
  if (socket->state() != QAbstractSocket::UnconnectedState)
    loop.exec(QEventLoop::ExcludeUserInputEvents);

  socket->disconnect();
  socket->abort();
  if (reply.state != Reply::State::Complete) return std::nullopt;
  return reply;
}

}  // namespace

bool IsWebUrl(std::string_view url) {
  const QUrl parsed(ToQString(url));
  return parsed.isValid() && !parsed.host().isEmpty() &&
         (parsed.scheme() == QLatin1String("http") || parsed.scheme() == QLatin1String("https"));
}

std::string HttpGet(std::string_view url, int timeoutMs) {
  const QDeadlineTimer deadline(std::max(timeoutMs, 0));
  std::string current(url);
  for (int redirects = 0; redirects <= kMaxRedirects && IsWebUrl(current); ++redirects) {
    const std::optional<Reply> reply = Exchange(current, deadline);
    if (!reply) return "";
    if (reply->status >= 300 && reply->status <= 399 && !reply->location.isEmpty()) {
      const QUrl from(ToQString(current));
      const QUrl to = from.resolved(QUrl::fromEncoded(reply->location));
      // A redirect from https to plain http is not followed.
      if (from.scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https"))
        return "";
      current = to.toEncoded().toStdString();
      continue;
    }
    if (reply->status < 200 || reply->status > 299) return "";
    return std::string(reply->body.constData(), static_cast<size_t>(reply->body.size()));
  }
  return "";
}

}  // namespace qm
