// A synchronous HTTP GET whose wait keeps the window's events flowing.
#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <stdexcept>
#include <string>

class QIODevice;

// The client's own error: a status of 400 or above, a transfer that failed or
// broke off, or a refused request. StatusCode() is 0 where no status came.
class HttpError : public std::runtime_error {
 public:
  HttpError(int status, const std::string& reason);
  int StatusCode() const { return status_; }

 private:
  int status_;
};

class HttpClient : public QObject {
  Q_OBJECT

 public:
  explicit HttpClient(QObject* parent = nullptr);

  // Host name and path without a scheme ("host/path"); fetched with plain HTTP on port 80.
  QString URL;
  // Receives the body as it arrives; not owned. Nothing is written when null.
  QIODevice* RcvdStream = nullptr;
  // A longer body fails the transfer after this many bytes have been written; 0 takes any length.
  qint64 ReceiveLimit = 0;
  // A transfer during which no byte moves for this long fails.
  std::chrono::milliseconds SilenceLimit{30'000};
  // Scheme, host and port to connect to in place of the URL's host, which the
  // Host header still names; empty to connect to that host.
  QUrl BaseAddress;

  bool Busy() const { return busy_; }

  // Fetches URL into RcvdStream and returns when the transfer has ended.
  // Throws HttpError for a status of 400 or above, for any failure of the
  // transfer, and at once when another Get is still running.
  void Get();

 private:
  QNetworkAccessManager manager_;
  bool busy_ = false;
};
