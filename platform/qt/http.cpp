#include "platform/qt/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "platform/qt/control.h"

namespace qm {

namespace {

// As much of the body as the reply holds for us at a time: the rest waits in the system, which
// slows the server down to the pace of reading.
constexpr qint64 kReadBufferBytes = 64 * 1024;

constexpr auto kMaxBodyBytes = static_cast<qsizetype>(kMaxReplyBytes);

// The body of a reply, read as it comes and never past the limit: the body grows in place, its
// old and new storage not held side by side, and a reply that would take it past the limit
// fails.
class BodyReader {
 public:
  // Takes all that the reply holds now; false when the body would grow past the limit.
  bool Read(QNetworkReply& reply) {
    while (reply.bytesAvailable() > 0) {
      const QByteArray bytes = reply.read(kReadBufferBytes);
      if (bytes.size() > kMaxBodyBytes - body_.size()) return false;
      if (const qsizetype needed = body_.size() + bytes.size(); needed > body_.capacity())
        body_.reserve(std::clamp(2 * body_.capacity(), needed, kMaxBodyBytes));
      body_ += bytes;
    }
    return true;
  }

  std::string Take() const { return body_.toStdString(); }

 private:
  QByteArray body_;
};

}  // namespace

bool IsWebUrl(std::string_view url) {
  const QUrl parsed(ToQString(url));
  return parsed.isValid() && !parsed.host().isEmpty() &&
         (parsed.scheme() == QLatin1String("http") || parsed.scheme() == QLatin1String("https"));
}

std::string HttpGet(std::string_view url, int timeoutMs) {
  if (!IsWebUrl(url)) return "";
  // A manager of its own for every call: no connection, cookie or cache outlives it.
  QNetworkAccessManager manager;
  QNetworkRequest request(QUrl(ToQString(url)));
  // Redirects are followed to http and https only, never from https to http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  const std::unique_ptr<QNetworkReply> reply(manager.get(request));
  reply->setReadBufferSize(kReadBufferBytes);

  QEventLoop loop;
  BodyReader body;
  bool failed = false;
  const auto fail = [&] {
    failed = true;
    reply->abort();
  };
  // A body that cannot fit is refused as soon as its length is known, before any of it is read.
  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
    if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxBodyBytes) fail();
  });
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
    if (!body.Read(*reply)) fail();
  });
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // The time-out counts from the start of the call, redirects included.
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, fail);
  deadline.start(std::max(timeoutMs, 0));
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

  if (failed || !body.Read(*reply) || reply->error() != QNetworkReply::NoError) return "";
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status < 200 || status > 299) return "";
  return body.Take();
}

}  // namespace qm
