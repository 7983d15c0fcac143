// Certificates a test makes for itself with Debian's openssl: a test authority, and server
// identities for the maker's hosts that it signs, or that are wrong in one way each.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>

// What a TLS server presents: its certificate and that certificate's key.
struct TlsIdentity {
  QSslCertificate certificate;
  QSslKey key;
};

class TestCertificates {
 public:
  // Both hosts a server of the maker answers for.
  static constexpr char kMakerNames[] =
      "subjectAltName=DNS:update.halvane.example,DNS:download.halvane.example";

  // Makes every identity at once; throws when openssl fails.
  TestCertificates() {
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder for certificates");
    MakeAuthority("authority", "Halvane test authority");
    MakeAuthority("stranger", "An authority nobody trusts");
    MakeSigned("makers", "authority", kMakerNames, "2");
    MakeSigned("expired", "authority", kMakerNames, "-1");
    MakeSigned("wrong-name", "authority", "subjectAltName=DNS:elsewhere.example", "2");
    MakeSigned("stranger-signed", "stranger", kMakerNames, "2");
    Openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-keyout", Path("self-signed.key"), "-out", Path("self-signed.pem"), "-subj",
             "/CN=update.halvane.example", "-days", "2", "-addext", kMakerNames});
  }

  // The authority the client is told to trust.
  QSslCertificate Authority() const { return Certificate("authority"); }

  // Signed by the authority for both of the maker's hosts: the one that passes.
  TlsIdentity Makers() const { return Identity("makers"); }
  TlsIdentity Expired() const { return Identity("expired"); }
  // Signed by the authority, for another host.
  TlsIdentity WrongName() const { return Identity("wrong-name"); }
  TlsIdentity SelfSigned() const { return Identity("self-signed"); }
  // For the maker's hosts, signed by an authority the client was not given.
  TlsIdentity UnknownAuthority() const { return Identity("stranger-signed"); }

 private:
  QString Path(const QString& name) const { return dir_.filePath(name); }

  void Openssl(const QStringList& arguments) {
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) throw std::runtime_error("openssl is not installed");
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(openssl, arguments);
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
      throw std::runtime_error("openssl " + arguments.join(' ').toStdString() +
                               " failed: " + process.readAll().toStdString());
    }
  }

  void MakeAuthority(const QString& name, const QString& common_name) {
    Openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-keyout", Path(name + ".key"), "-out", Path(name + ".pem"), "-subj",
             "/CN=" + common_name, "-days", "2", "-addext", "basicConstraints=critical,CA:TRUE",
             "-addext", "keyUsage=critical,keyCertSign"});
  }

  // A certificate valid for `days` from now; a negative count makes one that has expired.
  void MakeSigned(const QString& name, const QString& authority, const QString& names,
                  const QString& days) {
    Openssl({"req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-keyout", Path(name + ".key"), "-out", Path(name + ".csr"), "-subj",
             "/CN=halvane test server", "-addext", names});
    Openssl({"x509", "-req", "-in", Path(name + ".csr"), "-CA", Path(authority + ".pem"), "-CAkey",
             Path(authority + ".key"), "-set_serial", QString::number(++serial_), "-days", days,
             "-copy_extensions", "copy", "-out", Path(name + ".pem")});
  }

  QByteArray Read(const QString& file) const {
    QFile in(Path(file));
    if (!in.open(QIODevice::ReadOnly))
      throw std::runtime_error("cannot read " + file.toStdString());
    return in.readAll();
  }
  QSslCertificate Certificate(const QString& name) const {
    return QSslCertificate(Read(name + ".pem"), QSsl::Pem);
  }
  TlsIdentity Identity(const QString& name) const {
    return {Certificate(name), QSslKey(Read(name + ".key"), QSsl::Ec, QSsl::Pem)};
  }

  QTemporaryDir dir_;
  int serial_ = 1;
};
