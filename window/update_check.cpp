// The update check behind the Check button, the download it offers, and the close of the main
// window.
#include "window/update_check.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/http_client.h"
#include "platform/maker_addresses.h"
#include "window/controls.h"
#include "window/form1.h"
#include "window/form3.h"
#include "window/user_dialogs.h"
#include "window/version_line.h"

namespace {

constexpr char kVersionFile[] = "ver.txt";
constexpr char kPicArchive[] = "pic.zip";
// A build number takes a few bytes; a version file beyond this is hostile and
// its fetch counts as failed.
constexpr qint64 kVersionFileLimit = 64 * 1024;

QString Address(std::string_view host, const char* path) {
  return QString::fromLatin1(host.data(), static_cast<qsizetype>(host.size())) +
         QLatin1String(path);
}

// Opens the file for a body to arrive in. What arrives is written beside it
// and takes its place only when kept, so until then an existing file stays as
// it was.
void CreateReceiveFile(QSaveFile& file) {
  if (!file.open(QIODevice::WriteOnly)) {
    throw std::runtime_error("Cannot create file " +
                             QDir::toNativeSeparators(file.fileName()).toStdString());
  }
}

void Keep(QSaveFile& file) {
  if (!file.commit()) {
    throw std::runtime_error("Cannot create file " +
                             QDir::toNativeSeparators(file.fileName()).toStdString());
  }
}

// The file is the client's receive stream while this lives, so the client
// never keeps a pointer to a closed file.
class ReceiveStream {
 public:
  ReceiveStream(HttpClient& http, QIODevice& file, qint64 limit) : http_(http) {
    http_.RcvdStream = &file;
    http_.ReceiveLimit = limit;
  }
  ~ReceiveStream() {
    http_.RcvdStream = nullptr;
    http_.ReceiveLimit = 0;
  }
  ReceiveStream(const ReceiveStream&) = delete;
  ReceiveStream& operator=(const ReceiveStream&) = delete;

 private:
  HttpClient& http_;
};

struct Fetch {
  bool succeeded = true;
  // The maker sent a response over the verified connection, whatever it said;
  // only then is what arrived kept.
  bool answered = true;
};

// Only the client's own error counts as a failed transfer.
Fetch FetchInto(HttpClient& http, QSaveFile& file, qint64 limit) {
  const ReceiveStream stream(http, file, limit);
  try {
    http.Get();
    return {};
  } catch (const HttpError& error) {
    return {false, error.StatusCode() != 0};
  }
}

// The notice window and the hourglass for as long as a download runs.
class DownloadNotice {
 public:
  DownloadNotice() : form3_(FindForm3()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (form3_) form3_->show();
  }
  ~DownloadNotice() {
    if (form3_) form3_->hide();
    QApplication::restoreOverrideCursor();
  }
  DownloadNotice(const DownloadNotice&) = delete;
  DownloadNotice& operator=(const DownloadNotice&) = delete;

 private:
  TForm3* form3_;
};

// The version file's contents; the local copy exists only during the check.
std::string TakeVersionFile() {
  QFile file(QString::fromLatin1(kVersionFile));
  if (!file.open(QIODevice::ReadOnly)) {
    throw std::runtime_error(std::string("Cannot open file ") + kVersionFile);
  }
  const QByteArray contents = file.read(kVersionFileLimit);
  file.close();
  file.remove();
  return contents.toStdString();
}

// Deletes the picture archive as the main window's close goes by.
class CloseWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::Close) FormClose();
    return false;
  }
};

}  // namespace

HttpClient& UpdateCheckClient(TForm1& form) {
  const QString name = QStringLiteral("HttpCli1");
  if (auto* client = form.findChild<HttpClient*>(name, Qt::FindDirectChildrenOnly)) return *client;
  auto* client = new HttpClient(&form);
  client->setObjectName(name);
  return *client;
}

void WireUpdateCheck(TForm1& form) {
  auto* check = qobject_cast<QAbstractButton*>(&Control(form, "Button2"));
  QObject::connect(check, &QAbstractButton::clicked, &form,
                   [&form] { RunUserAction(&form, [&form] { Button2Click(form); }); });
  form.installEventFilter(new CloseWatcher(&form));
}

void Button2Click(TForm1& form) {
  HttpClient& http = UpdateCheckClient(form);
  // The window lets Check be clicked during a transfer; that click must leave
  // the running transfer's address and receive file alone.
  if (http.Busy()) return;
  UserDialogs& dialogs = CurrentDialogs();

  http.URL = Address(kVersionHost, "/ver.txt");
  Fetch fetch;
  std::string received;
  {
    QSaveFile version_file(QString::fromLatin1(kVersionFile));
    CreateReceiveFile(version_file);
    fetch = FetchInto(http, version_file, kVersionFileLimit);
    if (fetch.answered) {
      Keep(version_file);
      received = TakeVersionFile();
    }
  }
  if (!fetch.succeeded) {
    dialogs.Information(&form, QStringLiteral("Checking for version failed."));
  }
  const int newest = VersionFileBuild(received);
  if (newest <= form.BuildNumber()) {
    dialogs.Information(&form, QStringLiteral("Your version are up to date."));
    return;
  }
  if (!dialogs.Confirm(&form, QStringLiteral("There is a new version avaible, download it?"))) {
    return;
  }

  http.URL = Address(kDownloadHost, "/halvane2.zip");
  const std::optional<QString> chosen = dialogs.SaveFileName(
      &form, {QStringLiteral("Where to save the file"), QStringLiteral("halvane2.zip"), true});
  if (!chosen) return;
  const QFileInfo target(*chosen);
  // The chosen folder becomes the current one, where later pictures go too.
  QDir::setCurrent(target.absolutePath());
  QSaveFile archive(target.absoluteFilePath());
  CreateReceiveFile(archive);
  {
    const DownloadNotice notice;
    fetch = FetchInto(http, archive, 0);
  }
  if (fetch.answered) Keep(archive);
  if (!fetch.succeeded) dialogs.Information(&form, QStringLiteral("The download failed."));
  dialogs.Information(&form, QStringLiteral("Finish downloading."));
}

void FormClose() {
  QFile::remove(QString::fromLatin1(kPicArchive));
}
