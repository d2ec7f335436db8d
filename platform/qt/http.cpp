#include "platform/qt/http.h"

#include <algorithm>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "platform/qt/control.h"

namespace qm {

bool IsWebUrl(std::string_view url) {
  const QUrl parsed(ToQString(url));
  return parsed.isValid() && !parsed.host().isEmpty() &&
         (parsed.scheme() == QLatin1String("http") || parsed.scheme() == QLatin1String("https"));
}

std::string HttpGet(std::string_view url, int timeoutMs) {
  if (!IsWebUrl(url)) return "";
  const QUrl target(ToQString(url));

  QNetworkAccessManager network;
  QNetworkRequest request(target);
  // Redirects are followed as long as they do not go from https to plain http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = network.get(request);  // owned by network

  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  deadline.start(std::max(timeoutMs, 0));
  // The reply may be finished already (a refused URL, for one); then there is nothing to wait for.
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

  if (!reply->isFinished()) {
    reply->abort();
    return "";
  }
  // Qt reports error statuses (404, 500) as errors too; a success status is all that counts.
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) return "";
  const QByteArray body = reply->readAll();
  return std::string(body.constData(), static_cast<size_t>(body.size()));
}

}  // namespace qm
