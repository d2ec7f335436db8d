#include "platform/qt/http.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>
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

// As much as is taken from the socket at a time: all that the client holds of a reply beyond
// what it has read of it.
constexpr qint64 kReadChunk = 64 * 1024;

// A reply read so far: still coming, not to be used (not HTTP, cut short, longer than
// kMaxReplyBytes), or whole.
struct Reply {
  enum class State { Incomplete, Failed, Complete };
  State state = State::Incomplete;
  int status = 0;
  QByteArray location;
  QByteArray body;
};

// Reads one reply as its bytes come: the status line and the headers, then the body by its
// length, by its chunks, or up to the close of the connection. What has come is read on from
// where the last read stopped, never again from the start; of what has been read only the body
// is kept; and a reply that grows past kMaxReplyBytes fails.
class ReplyReader {
 public:
  const Reply& Result() const { return reply_; }
  Reply TakeResult() { return std::move(reply_); }

  // Takes the next bytes from the server.
  void Read(const QByteArray& bytes) {
    if (reply_.state != Reply::State::Incomplete) return;
    // Bytes past the limit are not taken: unless the reply is whole without them, it fails.
    const qsizetype room = static_cast<qsizetype>(kMaxReplyBytes) - taken_;
    const bool tooLong = bytes.size() > room;
    if (tooLong)
      pending_ += QByteArrayView(bytes).first(room);
    else
      pending_ += bytes;
    taken_ += std::min(bytes.size(), room);
    Advance();
    if (tooLong && reply_.state == Reply::State::Incomplete) Fail();
    // What has been read is dropped: only the start of a line still coming is kept.
    if (at_ == pending_.size())
      pending_.clear();
    else
      pending_.remove(0, at_);
    searched_ = std::max<qsizetype>(searched_ - at_, 0);
    at_ = 0;
  }

  // The server has closed the connection, which ends a body that has neither a length nor
  // chunks; any other reply that is not whole has been cut short.
  void Close() {
    if (reply_.state != Reply::State::Incomplete) return;
    if (part_ == Part::BodyToClose)
      reply_.state = Reply::State::Complete;
    else
      Fail();
  }

 private:
  enum class Part { Head, BodyToClose, BodyOfLength, ChunkSize, ChunkData, ChunkEnd, Trailer };

  void Fail() {
    reply_ = Reply{};
    reply_.state = Reply::State::Failed;
  }

  // Where what next occurs in the unread bytes, or -1 while it has not come. The bytes already
  // searched in vain are not searched again.
  qsizetype Find(QByteArrayView what) {
    const qsizetype found = pending_.indexOf(what, std::max(at_, searched_));
    searched_ = found >= 0 ? found : std::max(at_, pending_.size() - what.size() + 1);
    return found;
  }

  // Moves up to left_ unread bytes into the body; true when left_ has come. The body grows in
  // place and never past the limit: its old and new storage are not held side by side.
  bool ReadBody() {
    const qsizetype size = std::min(left_, pending_.size() - at_);
    const qsizetype needed = reply_.body.size() + size;
    if (needed > reply_.body.capacity())
      reply_.body.reserve(
          std::clamp(2 * reply_.body.capacity(), needed, static_cast<qsizetype>(kMaxReplyBytes)));
    reply_.body += QByteArrayView(pending_).sliced(at_, size);
    at_ += size;
    left_ -= size;
    return left_ == 0;
  }

  void Advance() {
    while (reply_.state == Reply::State::Incomplete) {
      switch (part_) {
        case Part::Head: {
          const qsizetype end = Find("\r\n\r\n");
          if (end < 0) return;
          const QByteArray head = pending_.sliced(at_, end - at_);
          at_ = end + 4;
          ReadHead(head);
          break;
        }
        case Part::BodyToClose:
          left_ = pending_.size() - at_;
          ReadBody();
          return;
        case Part::BodyOfLength:
          if (ReadBody()) reply_.state = Reply::State::Complete;
          return;
        case Part::ChunkSize: {
          const qsizetype end = Find("\r\n");
          if (end < 0) return;
          bool ok = false;
          left_ = pending_.sliced(at_, end - at_).split(';').front().trimmed().toLongLong(&ok, 16);
          if (!ok || left_ < 0) return Fail();
          at_ = end + 2;
          part_ = left_ == 0 ? Part::Trailer : Part::ChunkData;
          break;
        }
        case Part::ChunkData:
          if (!ReadBody()) return;
          part_ = Part::ChunkEnd;
          break;
        case Part::ChunkEnd:
          // The CR LF after a chunk's data.
          if (pending_.size() - at_ < 2) return;
          at_ += 2;
          part_ = Part::ChunkSize;
          break;
        case Part::Trailer: {
          // Trailer lines, if any, end with an empty line.
          const qsizetype end = Find("\r\n");
          if (end < 0) return;
          if (end == at_) reply_.state = Reply::State::Complete;
          at_ = end + 2;
          break;
        }
      }
    }
  }

  // The status line and the headers; they decide how the body is read.
  void ReadHead(const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> statusLine = lines.front().trimmed().split(' ');
    bool ok = false;
    if (statusLine.size() >= 2) reply_.status = statusLine[1].toInt(&ok);
    if (!lines.front().startsWith("HTTP/") || !ok) return Fail();
    std::optional<qsizetype> length;
    bool chunked = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      if (colon < 0) continue;
      const QByteArray name = lines[i].left(colon).trimmed().toLower();
      const QByteArray value = lines[i].mid(colon + 1).trimmed();
      if (name == "content-length") length = value.toLongLong();
      if (name == "transfer-encoding") chunked = value.toLower().contains("chunked");
      if (name == "location") reply_.location = value;
    }
    if (chunked) {
      part_ = Part::ChunkSize;
    } else if (length) {
      // A body that cannot fit is refused before any of it is read.
      if (*length < 0 || *length > static_cast<qsizetype>(kMaxReplyBytes)) return Fail();
      left_ = *length;
      reply_.body.reserve(left_);
      part_ = Part::BodyOfLength;
      if (left_ == 0) reply_.state = Reply::State::Complete;
    } else {
      part_ = Part::BodyToClose;
    }
  }

  Reply reply_;
  Part part_ = Part::Head;
  QByteArray pending_;  // bytes come and not yet read, from at_ on
  qsizetype at_ = 0;
  qsizetype searched_ = 0;  // where in pending_ the search for a line's end goes on
  qsizetype left_ = 0;      // bytes of the body or of the chunk still to come
  qsizetype taken_ = 0;     // bytes of the reply so far
};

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
  // The socket holds no more than one read of the reply at a time: the rest waits in the
  // system, which slows the server down to the pace of reading.
  socket->setReadBufferSize(kReadChunk);
  QEventLoop loop;
  ReplyReader reader;
  const auto done = [&reader] { return reader.Result().state != Reply::State::Incomplete; };
  auto read = [&] {
    while (!done()) {
      const QByteArray bytes = socket->read(kReadChunk);
      if (bytes.isEmpty()) break;
      reader.Read(bytes);
    }
    if (done()) loop.quit();
  };
  QObject::connect(socket.get(), &QTcpSocket::readyRead, &loop, read);
  QObject::connect(socket.get(), &QTcpSocket::disconnected, &loop, [&] {
    read();
    reader.Close();
    loop.quit();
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
  if (reader.Result().state != Reply::State::Complete) return std::nullopt;
  return reader.TakeResult();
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
