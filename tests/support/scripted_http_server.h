// A loopback HTTP server for tests: answers each request from a script and records what it was
// asked.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

struct RecordedRequest {
  QByteArray path;
  QList<QPair<QByteArray, QByteArray>> headers;  // as sent, in order

  // The value of the first header of that name (any letter case), or a null array.
  QByteArray Header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
      if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    }
    return {};
  }
};

// What the server does with one request: send `first`; then, when `during` is
// set, wait a moment, run it and send `rest`; then close, or keep the
// connection open in silence.
struct ScriptedReply {
  QByteArray first;
  std::function<void()> during = {};
  QByteArray rest = {};
  bool close = true;
};

// A response with a status line, a length that matches the body, and the body.
inline QByteArray Response(int status, const QByteArray& reason, const QByteArray& body) {
  return "HTTP/1.1 " + QByteArray::number(status) + " " + reason +
         "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
         QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

inline ScriptedReply Serve(const QByteArray& body) {
  return {Response(200, "OK", body)};
}

// A port on loopback that nothing listens on.
inline quint16 ClosedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  return probe.serverPort();
}

class ScriptedHttpServer {
 public:
  std::deque<ScriptedReply> replies;
  std::vector<RecordedRequest> requests;

  bool Listen() {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
    return server_.listen(QHostAddress::LocalHost);
  }
  QUrl Address() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
  }

 private:
  void Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      auto received = std::make_shared<QByteArray>();
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        if (received->contains("\r\n\r\n")) return;  // one request per connection
        received->append(socket->readAll());
        if (received->contains("\r\n\r\n")) Answer(*socket, *received);
      });
    }
  }

  void Answer(QTcpSocket& socket, const QByteArray& request) {
    RecordedRequest recorded;
    const QList<QByteArray> lines = request.left(request.indexOf("\r\n\r\n")).split('\n');
    recorded.path = lines.value(0).split(' ').value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const QByteArray line = lines[i].trimmed();
      const qsizetype colon = line.indexOf(':');
      if (colon > 0) recorded.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    requests.push_back(recorded);
    ScriptedReply reply = replies.empty() ? Serve("") : replies.front();
    if (!replies.empty()) replies.pop_front();

    socket.write(reply.first);
    if (!reply.during) return Finish(socket, reply);
    QTimer::singleShot(50, &socket, [this, &socket, reply] {
      reply.during();
      socket.write(reply.rest);
      Finish(socket, reply);
    });
  }

  void Finish(QTcpSocket& socket, const ScriptedReply& reply) {
    if (reply.close) socket.disconnectFromHost();
  }

  QTcpServer server_;
};
