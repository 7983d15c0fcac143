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

#include "form/control_names.h"
#include "platform/http_client.h"
#include "platform/maker_addresses.h"
#include "window/controls.h"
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

struct Fetch {
  bool succeeded = true;
  // The maker sent a response over the verified connection, whatever it said;
  // only then is what arrived kept.
  bool answered = true;
};

// Only the client's own error counts as a failed transfer.
Fetch FetchInto(HttpClient& http, const QString& url, QSaveFile& file, qint64 limit) {
  try {
    http.Get({url, &file, limit});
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

void WireUpdateCheck(QWidget& window, UpdateCheck check) {
  auto* button = qobject_cast<QAbstractButton*>(&Control(window, control::kCheckButton));
  QObject::connect(button, &QAbstractButton::clicked, &window,
                   [&window, check = std::move(check)] {
                     RunUserAction(&window, check.dialogs,
                                   [&window, &check] { Button2Click(window, check); });
                   });
  window.installEventFilter(new CloseWatcher(&window));
}

void Button2Click(QWidget& window, const UpdateCheck& check) {
  HttpClient& http = check.http;
  // The window lets Check be clicked during a transfer; that click must leave
  // the running transfer's address and receive file alone.
  if (http.Busy()) return;
  UserDialogs& dialogs = check.dialogs;

  Fetch fetch;
  std::string received;
  {
    QSaveFile version_file(QString::fromLatin1(kVersionFile));
    CreateReceiveFile(version_file);
    fetch = FetchInto(http, Address(kVersionHost, "/ver.txt"), version_file, kVersionFileLimit);
    if (fetch.answered) {
      Keep(version_file);
      received = TakeVersionFile();
    }
  }
  if (!fetch.succeeded) {
    dialogs.Information(&window, QStringLiteral("Checking for version failed."));
  }
  const int newest = VersionFileBuild(received);
  if (newest <= check.build_number()) {
    dialogs.Information(&window, QStringLiteral("Your version are up to date."));
    return;
  }
  if (!dialogs.Confirm(&window, QStringLiteral("There is a new version avaible, download it?"))) {
    return;
  }

  const std::optional<QString> chosen = dialogs.SaveFileName(
      &window, {QStringLiteral("Where to save the file"), QStringLiteral("halvane2.zip"), true});
  if (!chosen) return;
  const QFileInfo target(*chosen);
  // The chosen folder becomes the current one, where later pictures go too.
  QDir::setCurrent(target.absolutePath());
  QSaveFile archive(target.absoluteFilePath());
  CreateReceiveFile(archive);
  {
    const DownloadNotice notice;
    fetch = FetchInto(http, Address(kDownloadHost, "/halvane2.zip"), archive, 0);
  }
  if (fetch.answered) Keep(archive);
  if (!fetch.succeeded) dialogs.Information(&window, QStringLiteral("The download failed."));
  dialogs.Information(&window, QStringLiteral("Finish downloading."));
}

void FormClose() {
  QFile::remove(QString::fromLatin1(kPicArchive));
}
