// A loopback SMTP server for mail tests (smtp_sink.py beside this file) and the msmtp settings
// that send to it.
#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <stdexcept>
#include <vector>

class MailSink {
 public:
  enum class Mode { Accept, Reject, Silent };

  // Stores what arrives in `folder`, which must exist.
  MailSink(const QString& folder, Mode mode) : folder_(folder) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) throw std::runtime_error("python3 is not installed");
    static constexpr const char* kModes[] = {"accept", "reject", "silent"};
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(python, {QStringLiteral(HALVANE_TEST_SUPPORT_DIR "/smtp_sink.py"), folder,
                            QString::fromLatin1(kModes[static_cast<int>(mode)])});
    while (!process_.canReadLine() && process_.waitForReadyRead(10'000)) {
    }
    port_ = static_cast<quint16>(process_.readLine().trimmed().toUInt());
    if (port_ == 0) throw std::runtime_error("the SMTP sink did not start");
  }
  ~MailSink() {
    process_.kill();
    process_.waitForFinished();
  }
  MailSink(const MailSink&) = delete;
  MailSink& operator=(const MailSink&) = delete;

  quint16 port() const { return port_; }

  // The parsed view of every message accepted so far, in order of arrival.
  std::vector<QJsonObject> Messages() const {
    std::vector<QJsonObject> messages;
    for (int number = 1;; ++number) {
      QFile file(QDir(folder_).filePath(QString::number(number) + QStringLiteral(".json")));
      if (!file.open(QIODevice::ReadOnly)) return messages;
      messages.push_back(QJsonDocument::fromJson(file.readAll()).object());
    }
  }

 private:
  QString folder_;
  QProcess process_;
  quint16 port_ = 0;
};

// A loopback port that nothing listens on a moment later.
inline quint16 ClosedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  return probe.serverPort();
}

// Points msmtp, run with HOME=`home`, at a server on loopback `port`.
inline void WriteMsmtpConfig(const QString& home, quint16 port) {
  QFile config(QDir(home).filePath(QStringLiteral(".msmtprc")));
  if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    throw std::runtime_error("cannot write .msmtprc");
  }
  config.write(QStringLiteral("account default\n"
                              "host 127.0.0.1\n"
                              "port %1\n"
                              "from tester@localhost\n"
                              "auth off\n"
                              "tls off\n"
                              "timeout 30\n")
                   .arg(port)
                   .toUtf8());
  // msmtp refuses a configuration that others may read.
  config.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}
