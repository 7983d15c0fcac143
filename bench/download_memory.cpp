// Peak memory of the HTTP client while a loopback server pours an endless body into it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "platform/http_client.h"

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

// Answers `connections` requests, one after the other, each with a 200 and a
// body without end, sent as fast as loopback takes it.
class EndlessServer {
 public:
  explicit EndlessServer(int connections) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener_, connections);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, connections] {
      for (int i = 0; i < connections; ++i) Pour(accept(listener_, nullptr, nullptr));
    });
  }
  ~EndlessServer() {
    thread_.join();
    close(listener_);
  }
  int port() const { return port_; }

 private:
  static void Pour(int connection) {
    char request[4096];
    if (recv(connection, request, sizeof request, 0) > 0) {
      const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
      const std::string chunk(64 * 1024, 'x');  // one line that never ends
      ssize_t sent = send(connection, head.data(), head.size(), MSG_NOSIGNAL);
      while (sent > 0) sent = send(connection, chunk.data(), chunk.size(), MSG_NOSIGNAL);
    }
    close(connection);
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// One transfer that the limit ends; the peak memory afterwards.
double Transfer(HttpClient& http, const QString& path, qint64 limit) {
  QFile file(path);
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  http.RcvdStream = &file;
  http.ReceiveLimit = limit;
  try {
    http.Get();
  } catch (const HttpError&) {
  }
  http.RcvdStream = nullptr;
  std::printf("%-40s %10lld bytes written, peak %.1f MB\n", qPrintable(path.section('/', -1)),
              static_cast<long long>(file.size()), PeakMb());
  file.remove();
  return PeakMb();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  EndlessServer server(2);
  HttpClient http;
  http.URL = QStringLiteral("update.halvane.example/ver.txt");
  http.BaseAddress = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.port()));

  const double start = PeakMb();
  Transfer(http, dir.filePath("ver.txt"), kVersionLimit);
  const double peak = Transfer(http, dir.filePath("endless-download.bin"), kDownloadBytes);
  const double growth = peak - start;
  std::printf("peak growth %.1f MB (limit %.0f MB)\n", growth, kGrowthLimitMb);
  return growth <= kGrowthLimitMb ? 0 : 1;
}
