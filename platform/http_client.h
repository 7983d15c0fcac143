// A synchronous HTTPS GET from the maker's hosts whose wait keeps the window's events flowing.
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

class QIODevice;
class QNetworkRequest;

// The client's own error: a status of 400 or above, a transfer that failed or
// broke off, a connection that is not the maker's verified one, or a refused
// request. StatusCode() is that of the final response, 0 where none came: then
// nothing was written to the receive stream.
class HttpError : public std::runtime_error {
 public:
  HttpError(int status, const std::string& reason);
  int StatusCode() const { return status_; }

 private:
  int status_;
};

// Where tests find the maker's hosts: a server on 127.0.0.1 and the authority
// that signed its certificate, trusted in place of the system's store. The
// maker's host name still goes in the Host header and the TLS handshake, and
// the certificate must carry it; nothing here turns the check off.
struct LoopbackHosts {
  quint16 port = 0;
  QList<QSslCertificate> authorities;
};

// Where a redirect from `from` with this Location leads, when that is https on
// one of the maker's hosts at the default port; nothing otherwise.
std::optional<QUrl> MakerRedirect(const QUrl& from, const QByteArray& location);

// One fetch: where from, and where its body goes.
struct HttpRequest {
  // One of the maker's hosts and a path, without a scheme ("host/path");
  // fetched over HTTPS on the default port, the certificate checked against the
  // system's trust store and the host name.
  QString url;
  // Receives the body of the final response as it arrives; not owned, and not kept past the
  // fetch. Nothing is written when null.
  QIODevice* receive = nullptr;
  // A longer body fails the transfer after this many bytes have been written; 0 takes any length.
  qint64 receive_limit = 0;
};

// How the client reaches the hosts, fixed when it is made.
struct HttpSettings {
  // A transfer during which no byte moves for this long fails.
  std::chrono::milliseconds silence_limit{30'000};
  // Empty: the maker's hosts themselves.
  std::optional<LoopbackHosts> loopback;
};

class HttpClient : public QObject {
  Q_OBJECT

 public:
  explicit HttpClient(HttpSettings settings = {}, QObject* parent = nullptr);

  bool Busy() const { return busy_; }

  // Fetches the request's address into its receive stream and returns when the transfer has
  // ended, following redirects only to https on the maker's hosts. Throws HttpError for a
  // status of 400 or above, for any failure of the transfer or of the certificate, for a
  // redirect elsewhere, and at once when another Get is still running.
  void Get(const HttpRequest& request);

 private:
  // One request; a redirect's Location, or nothing once a final response has arrived.
  std::optional<QByteArray> Fetch(const QUrl& address, const HttpRequest& request);
  QNetworkRequest Request(const QUrl& address) const;

  HttpSettings settings_;
  // Made at the first fetch, a child of the client, so a program that never fetches starts no
  // network manager.
  QNetworkAccessManager* manager_ = nullptr;
  bool busy_ = false;
};
