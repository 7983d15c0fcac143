// The synchronous HTTPS GET over QNetworkAccessManager, with a local event loop.
#include "platform/http_client.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QIODevice>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>
#include <algorithm>
#include <memory>
#include <string_view>

#include "platform/maker_addresses.h"

namespace {

constexpr char kUserAgent[] = "Mozilla/3.0 (compatible)";
constexpr qint64 kReadBufferBytes = 1 << 20;
constexpr char kAccept[] = "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*";
constexpr int kHttpsPort = 443;
// Enough for a move between the two hosts and back; a loop ends here.
constexpr int kMostRedirects = 5;

bool IsMakerHost(const QString& host) {
  for (std::string_view maker : {kVersionHost, kDownloadHost}) {
    if (host == QLatin1String(maker.data(), static_cast<qsizetype>(maker.size()))) return true;
  }
  return false;
}

// The only addresses fetched, redirect targets included: https on one of the
// maker's hosts, on the default port. QUrl gives host names in lower case.
bool IsMakerAddress(const QUrl& address) {
  return address.isValid() && address.scheme() == QLatin1String("https") &&
         address.userInfo().isEmpty() && address.port(kHttpsPort) == kHttpsPort &&
         IsMakerHost(address.host());
}

// The Location of a redirect response, read from its head; nothing for any other response.
std::optional<QByteArray> RedirectLocation(const QNetworkReply& reply) {
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid()) return std::nullopt;
  switch (status.toInt()) {
    case 301:
    case 302:
    case 303:
    case 307:
    case 308:
      break;
    default:
      return std::nullopt;
  }
  const QByteArray location = reply.rawHeader("Location");
  if (location.isEmpty()) return std::nullopt;
  return location;
}

class BusyGuard {
 public:
  explicit BusyGuard(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyGuard() { busy_ = false; }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  bool& busy_;
};

struct DeleteLater {
  void operator()(QObject* object) const { object->deleteLater(); }
};

// Moves what has arrived into the receive stream, and stops the transfer when
// the stream refuses it or the body grows past the limit.
class BodySink {
 public:
  BodySink(QNetworkReply& reply, QIODevice* stream, qint64 limit)
      : reply_(reply), stream_(stream), limit_(limit) {}

  void Drain() {
    if (failure_) return;
    while (reply_.bytesAvailable() > 0) {
      qint64 room = reply_.bytesAvailable();
      if (limit_ > 0) room = std::min(room, limit_ - written_);
      if (room == 0)
        return Fail("The response is longer than " + std::to_string(limit_) + " bytes");
      const QByteArray chunk = reply_.read(room);
      if (stream_ && stream_->write(chunk) != chunk.size()) {
        return Fail("Cannot write the response: " + stream_->errorString().toStdString());
      }
      written_ += chunk.size();
    }
  }

  const std::optional<std::string>& failure() const { return failure_; }

 private:
  void Fail(std::string reason) {
    failure_ = std::move(reason);
    reply_.abort();
  }

  QNetworkReply& reply_;
  QIODevice* stream_;
  qint64 limit_;
  qint64 written_ = 0;
  std::optional<std::string> failure_;
};

}  // namespace

HttpError::HttpError(int status, const std::string& reason)
    : std::runtime_error(reason), status_(status) {}

std::optional<QUrl> MakerRedirect(const QUrl& from, const QByteArray& location) {
  // QUrl resolves even a Location it could not parse, into something of its own making.
  const QUrl relative = QUrl::fromEncoded(location.trimmed(), QUrl::StrictMode);
  if (!relative.isValid()) return std::nullopt;
  const QUrl target = from.resolved(relative);
  if (!IsMakerAddress(target)) return std::nullopt;
  return target;
}

HttpClient::HttpClient(HttpSettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {}

void HttpClient::Get(const HttpRequest& request) {
  if (busy_) throw HttpError(0, "The client is busy with another request");
  const BusyGuard guard(busy_);

  QUrl address(QStringLiteral("https://") + request.url);
  if (!IsMakerAddress(address)) {
    throw HttpError(0, "Refused to fetch " + request.url.toStdString() +
                           ": not one of the maker's hosts");
  }
  if (!manager_) {
    manager_ = new QNetworkAccessManager(this);
    // Neither https_proxy nor the desktop's proxy settings: the hosts are reached directly.
    manager_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
  }
  for (int redirects = 0;; ++redirects) {
    const std::optional<QByteArray> location = Fetch(address, request);
    if (!location) return;
    if (redirects == kMostRedirects) throw HttpError(0, "Too many redirects");
    const std::optional<QUrl> next = MakerRedirect(address, *location);
    if (!next) {
      throw HttpError(0, "Refused a redirect to " + location->toStdString() +
                             ": not https on the maker's hosts");
    }
    address = *next;
  }
}

QNetworkRequest HttpClient::Request(const QUrl& address) const {
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  tls.setProtocol(QSsl::SecureProtocols);
  QUrl target = address;
  QNetworkRequest request;
  if (settings_.loopback) {
    target.setHost(QHostAddress(QHostAddress::LocalHost).toString());
    target.setPort(settings_.loopback->port);
    request.setRawHeader("Host", address.host(QUrl::FullyEncoded).toLatin1());
    // Replaces the system's store, so a test server's certificate proves only what the test made.
    tls.setCaCertificates(settings_.loopback->authorities);
  }
  request.setUrl(target);
  // The name the certificate must carry and the one the handshake asks for.
  request.setPeerVerifyName(address.host());
  request.setSslConfiguration(tls);
  // Every redirect is judged here against the maker's hosts before it is followed.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  request.setRawHeader("User-Agent", kUserAgent);
  request.setRawHeader("Accept", kAccept);
  request.setTransferTimeout(static_cast<int>(settings_.silence_limit.count()));
  return request;
}

std::optional<QByteArray> HttpClient::Fetch(const QUrl& address, const HttpRequest& request) {
  // Each request on a connection of its own: a server that stalled a handshake
  // would otherwise hold the manager's only connection to it, and every later
  // request would wait behind that handshake until it timed out too.
  manager_->clearConnectionCache();
  const std::unique_ptr<QNetworkReply, DeleteLater> reply(manager_->get(Request(address)));
  // Without a bound the network thread queues a fast body in memory faster
  // than the receive stream takes it.
  reply->setReadBufferSize(kReadBufferBytes);
  BodySink sink(*reply, request.receive, request.receive_limit);
  std::optional<QByteArray> redirect;
  QEventLoop wait;
  // A redirect's head says all; its body never reaches the receive stream.
  const auto take_redirect = [&reply, &redirect] {
    if (redirect) return true;
    redirect = RedirectLocation(*reply);
    if (redirect) reply->abort();
    return redirect.has_value();
  };
  connect(reply.get(), &QNetworkReply::metaDataChanged, &wait, take_redirect);
  connect(reply.get(), &QNetworkReply::readyRead, &wait, [&sink, &take_redirect] {
    if (!take_redirect()) sink.Drain();
  });
  connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
  if (!reply->isFinished()) wait.exec();
  // The application quitting ends every event loop, this one included.
  if (!reply->isFinished()) reply->abort();
  if (take_redirect()) return redirect;
  sink.Drain();

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (sink.failure()) throw HttpError(status, *sink.failure());
  if (status >= 400) {
    const QString phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    throw HttpError(status, QString::number(status).toStdString() + " " + phrase.toStdString());
  }
  if (reply->error() != QNetworkReply::NoError) {
    throw HttpError(status, reply->errorString().toStdString());
  }
  return std::nullopt;
}
