// A loopback HTTPS server for tests: answers each request from a script and records what it was
// asked.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/http_client.h"
#include "support/test_certificates.h"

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
  // Presents `identity` on every connection unless `identities` says otherwise.
  explicit ScriptedHttpServer(TlsIdentity identity) : listener_(std::move(identity)) {}

  std::deque<ScriptedReply> replies;
  std::vector<RecordedRequest> requests;
  // What the next connections get, one each, in place of the usual identity; an empty one speaks
  // plain HTTP on that connection.
  std::deque<std::optional<TlsIdentity>>& identities() { return listener_.next; }

  bool Listen() {
    QObject::connect(&listener_, &QTcpServer::pendingConnectionAvailable, [this] { Accept(); });
    return listener_.listen(QHostAddress::LocalHost);
  }
  quint16 Port() const { return listener_.serverPort(); }
  // The client's way to this server in place of the maker's hosts.
  LoopbackHosts Route(const QSslCertificate& authority) const { return {Port(), {authority}}; }

 private:
  // Starts TLS on each connection before the server reads from it.
  class Listener : public QTcpServer {
   public:
    explicit Listener(TlsIdentity identity) : usual(std::move(identity)) {}
    TlsIdentity usual;
    std::deque<std::optional<TlsIdentity>> next;

   protected:
    void incomingConnection(qintptr descriptor) override {
      std::optional<TlsIdentity> identity = usual;
      if (!next.empty()) {
        identity = next.front();
        next.pop_front();
      }
      if (!identity) return QTcpServer::incomingConnection(descriptor);
      auto* socket = new QSslSocket(this);
      if (!socket->setSocketDescriptor(descriptor)) return socket->deleteLater();
      QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
      tls.setLocalCertificate(identity->certificate);
      tls.setPrivateKey(identity->key);
      tls.setPeerVerifyMode(QSslSocket::VerifyNone);  // the client shows no certificate
      socket->setSslConfiguration(tls);
      // A client that refuses the certificate ends the handshake; that connection just goes.
      QObject::connect(socket, &QSslSocket::errorOccurred, socket, &QObject::deleteLater);
      socket->startServerEncryption();
      addPendingConnection(socket);
    }
  };

  void Accept() {
    while (QTcpSocket* socket = listener_.nextPendingConnection()) {
      const bool plain = !qobject_cast<QSslSocket*>(socket);
      auto received = std::make_shared<QByteArray>();
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received, plain] {
        if (received->contains("\r\n\r\n")) return;  // one request per connection
        received->append(socket->readAll());
        // A TLS client's greeting has no end of head: plain HTTP answers what came at once.
        if (plain) received->append("\r\n\r\n");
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

  Listener listener_;
};
