// Hands a finished mail message to the system's sendmail and awaits its verdict without blocking
// the window's events.
#include "platform/mail_submission.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

// Time a program that was asked to stop gets to tidy up (a queue file, a half-sent
// transaction) before it is killed.
constexpr std::chrono::milliseconds kGraceAfterTerminate{2000};

// Runs the window's events until `process` has ended or `limit` has passed; true when it ended.
bool AwaitEnd(QProcess& process, std::chrono::milliseconds limit) {
  if (process.state() == QProcess::NotRunning) return true;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) loop.quit();
  });
  timer.start(limit);
  loop.exec();
  return process.state() == QProcess::NotRunning;
}

void EndProcess(QProcess& process) {
  process.terminate();
  if (AwaitEnd(process, kGraceAfterTerminate)) return;
  process.kill();
  process.waitForFinished();
}

}  // namespace

SendmailSettings DefaultSendmailSettings() {
  QStringList folders{QStringLiteral("/usr/sbin"), QStringLiteral("/usr/lib")};
  folders += qEnvironmentVariable("PATH").split(QChar(':'), Qt::SkipEmptyParts);
  return {folders, std::chrono::seconds(60)};
}

QString FindSendmail(const QStringList& folders) {
  for (const QString& folder : folders) {
    // A relative entry would take whatever "sendmail" lies in the current directory.
    if (QDir::isRelativePath(folder)) continue;
    const QFileInfo candidate(QDir(folder), QStringLiteral("sendmail"));
    if (candidate.isFile() && candidate.isExecutable()) return candidate.absoluteFilePath();
  }
  return {};
}

MailOutcome MailSubmission::Submit(const std::string& message) {
  if (under_way_) return MailOutcome::Busy;
  const QString program = FindSendmail(settings_.folders);
  if (program.isEmpty()) return MailOutcome::NoProgram;
  QScopedValueRollback<bool> busy(under_way_, true);

  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(program, {QStringLiteral("-t"), QStringLiteral("-i")});
  if (process.state() != QProcess::NotRunning) {
    process.write(message.data(), static_cast<qint64>(message.size()));
    process.closeWriteChannel();
  }

  if (!AwaitEnd(process, settings_.time_limit)) {
    EndProcess(process);
    return MailOutcome::TimedOut;
  }
  if (process.error() == QProcess::FailedToStart) return MailOutcome::FailedToStart;
  if (process.exitStatus() == QProcess::CrashExit) return MailOutcome::Crashed;
  return process.exitCode() == 0 ? MailOutcome::Sent : MailOutcome::Refused;
}
