// The synchronous GET over QNetworkAccessManager, with a local event loop.
#include "platform/http_client.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr char kUserAgent[] = "Mozilla/3.0 (compatible)";
constexpr qint64 kReadBufferBytes = 1 << 20;
constexpr char kAccept[] = "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*";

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

HttpClient::HttpClient(QObject* parent) : QObject(parent) {
  // Neither http_proxy nor the desktop's proxy settings: the hosts are reached directly.
  manager_.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

void HttpClient::Get() {
  if (busy_) throw HttpError(0, "The client is busy with another request");
  const BusyGuard guard(busy_);

  const QUrl address(QStringLiteral("http://") + URL);
  QUrl target = address;
  QNetworkRequest request;
  if (!BaseAddress.isEmpty()) {
    target.setScheme(BaseAddress.scheme());
    target.setHost(BaseAddress.host());
    target.setPort(BaseAddress.port());
    request.setRawHeader("Host", address.authority(QUrl::FullyEncoded).toLatin1());
  }
  request.setUrl(target);
  request.setRawHeader("User-Agent", kUserAgent);
  request.setRawHeader("Accept", kAccept);
  request.setTransferTimeout(static_cast<int>(SilenceLimit.count()));

  const std::unique_ptr<QNetworkReply, DeleteLater> reply(manager_.get(request));
  // Without a bound the network thread queues a fast body in memory faster
  // than the receive stream takes it.
  reply->setReadBufferSize(kReadBufferBytes);
  BodySink sink(*reply, RcvdStream, ReceiveLimit);
  QEventLoop wait;
  connect(reply.get(), &QNetworkReply::readyRead, &wait, [&sink] { sink.Drain(); });
  connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
  if (!reply->isFinished()) wait.exec();
  // The application quitting ends every event loop, this one included.
  if (!reply->isFinished()) reply->abort();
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
}
