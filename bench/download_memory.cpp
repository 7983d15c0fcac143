// Peak memory of the HTTP client while a loopback HTTPS server pours an endless body into it.
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/http_client.h"
#include "support/test_certificates.h"

namespace {

// The body's size must not show in the process: what arrives goes to the file.
constexpr double kGrowthLimitMb = 48.0;
constexpr qint64 kVersionLimit = 64 * 1024;
constexpr qint64 kDownloadBytes = qint64(512) << 20;

double PeakMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

// Answers every request with a 200 and a body without end, sent as fast as
// loopback takes it, from a thread of its own. The server keeps at most a few
// chunks queued, so its own memory stays flat.
class EndlessServer : public QTcpServer {
 public:
  explicit EndlessServer(TlsIdentity identity) : identity_(std::move(identity)) {}

 protected:
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(identity_.certificate);
    tls.setPrivateKey(identity_.key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->setSslConfiguration(tls);
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::errorOccurred, socket, &QObject::deleteLater);
    // The body starts once the request is in, and each write that leaves tops it up again.
    connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
      socket->readAll();
      if (socket->property("answered").toBool()) return;
      socket->setProperty("answered", true);
      socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
      Pour(*socket);
      connect(socket, &QSslSocket::encryptedBytesWritten, socket,
              [this, socket] { Pour(*socket); });
    });
    socket->startServerEncryption();
  }

 private:
  void Pour(QSslSocket& socket) const {
    while (socket.state() == QAbstractSocket::ConnectedState &&
           socket.bytesToWrite() + socket.encryptedBytesToWrite() < 4 * chunk_.size()) {
      socket.write(chunk_);
    }
  }

  TlsIdentity identity_;
  const QByteArray chunk_ = QByteArray(64 * 1024, 'x');  // one line that never ends
};

// One transfer that the limit ends; the peak memory afterwards.
double Transfer(HttpClient& http, const QString& path, qint64 limit) {
  QFile file(path);
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  try {
    http.Get({QStringLiteral("update.halvane.example/ver.txt"), &file, limit});
  } catch (const HttpError&) {
  }
  std::printf("%-40s %10lld bytes written, peak %.1f MB\n", qPrintable(path.section('/', -1)),
              static_cast<long long>(file.size()), PeakMb());
  file.remove();
  return PeakMb();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const TestCertificates certificates;
  QThread thread;
  EndlessServer server(certificates.Makers());
  server.listen(QHostAddress::LocalHost);
  server.moveToThread(&thread);
  thread.start();
  HttpClient http(
      {std::chrono::milliseconds(30'000), LoopbackHosts{server.serverPort(), {certificates.Authority()}}});

  const double start = PeakMb();
  Transfer(http, dir.filePath("ver.txt"), kVersionLimit);
  const double peak = Transfer(http, dir.filePath("endless-download.bin"), kDownloadBytes);
  const double growth = peak - start;
  std::printf("peak growth %.1f MB (limit %.0f MB)\n", growth, kGrowthLimitMb);
  // The server's sockets belong to its thread and end there.
  QMetaObject::invokeMethod(
      &server,
      [&server] {
        server.close();
        qDeleteAll(server.findChildren<QSslSocket*>());
      },
      Qt::BlockingQueuedConnection);
  thread.quit();
  thread.wait();
  return growth <= kGrowthLimitMb ? 0 : 1;
}
