// Time from a click on Submit to the window answering again, while the report goes through the
// real sendmail to a loopback SMTP server; and how long the window's events stall meanwhile.
//
//   support_mail_ready [runs]     (QT_QPA_PLATFORM=offscreen by default; xcb under Xvfb)
//
// Needs python3 and a sendmail that reads $HOME/.msmtprc (Debian's msmtp-mta).
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "form/control_names.h"
#include "support/mail_sink.h"
#include "window/controls.h"
#include "window/form1.h"
#include "window/window_services.h"

namespace {

// The window must never look frozen: a stall longer than a frame or two is visible.
constexpr double kStallLimitMs = 50.0;
// A loopback delivery is a few process starts and a handful of round trips.
constexpr double kHandOverLimitMs = 1000.0;
constexpr int kDefaultRuns = 10;
constexpr int kTickMs = 2;

struct Run {
  double first_answer_ms;  // click to the first event the window handles afterwards
  double longest_stall_ms;
  double hand_over_ms;  // click to the handler's return: sendmail has accepted the message
};

// Times one Submit with a fast timer standing for the window's other events.
Run TimeSubmit(QPushButton& submit) {
  QElapsedTimer clock;
  std::vector<double> ticks;
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  QObject::connect(&ticker, &QTimer::timeout, [&] { ticks.push_back(clock.nsecsElapsed() / 1e6); });
  ticker.start(kTickMs);
  clock.start();
  submit.click();
  const double done = clock.nsecsElapsed() / 1e6;
  ticker.stop();

  ticks.push_back(done);
  Run run{ticks.front(), ticks.front(), done};
  for (size_t i = 1; i < ticks.size(); ++i) {
    run.longest_stall_ms = std::max(run.longest_stall_ms, ticks[i] - ticks[i - 1]);
  }
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QTemporaryDir root;
  QDir folders(root.path());
  for (const char* folder : {"home", "cwd", "mail", "runtime"}) folders.mkdir(folder);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    QFile::setPermissions(folders.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("XDG_RUNTIME_DIR", folders.filePath("runtime").toLocal8Bit().constData(), 1);
  }
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
  qputenv("HOME", folders.filePath("home").toLocal8Bit());
  QDir::setCurrent(folders.filePath("cwd"));
  MailSink sink(folders.filePath("mail"), MailSink::Mode::Accept);
  WriteMsmtpConfig(folders.filePath("home"), sink.port());

  SystemWindowServices services;
  TForm1 form(ThisMachineInputs(), services.Services());
  form.show();
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  // The Summary page's picture at its real size and quality, as the attachment.
  Control(form, control::kSummaryPage).grab().toImage().save(QStringLiteral("summary.jpg"), "JPG", 90);

  qobject_cast<QCheckBox*>(&Control(form, control::kBugReportBox))->setChecked(true);
  qobject_cast<QLineEdit*>(&Control(form, control::kEmailEdit))->setText(QStringLiteral("bench@example.org"));
  qobject_cast<QLineEdit*>(&Control(form, control::kNameEdit))->setText(QStringLiteral("Bench"));
  qobject_cast<QPlainTextEdit*>(&Control(form, control::kCommentsMemo))
      ->setPlainText(QStringLiteral("one line\nand another"));
  auto& submit = *qobject_cast<QPushButton*>(&Control(form, control::kSubmitButton));

  std::vector<double> first, stall, hand_over;
  for (int i = 0; i < runs; ++i) {
    const Run run = TimeSubmit(submit);
    first.push_back(run.first_answer_ms);
    stall.push_back(run.longest_stall_ms);
    hand_over.push_back(run.hand_over_ms);
  }
  const size_t arrived = sink.Messages().size();
  const double worst_stall = *std::max_element(stall.begin(), stall.end());
  std::printf("runs %d, arrived %zu, attachment %lld bytes\n", runs, arrived,
              static_cast<long long>(QFileInfo(QStringLiteral("summary.jpg")).size()));
  std::printf("first answer after Submit: median %.2f ms, max %.2f ms\n", Median(first),
              *std::max_element(first.begin(), first.end()));
  std::printf("longest stall during the hand-over: median %.2f ms, max %.2f ms (limit %.0f)\n",
              Median(stall), worst_stall, kStallLimitMs);
  std::printf("Submit to message accepted: median %.2f ms, max %.2f ms (limit %.0f)\n",
              Median(hand_over), *std::max_element(hand_over.begin(), hand_over.end()),
              kHandOverLimitMs);
  const bool ok = arrived == static_cast<size_t>(runs) && worst_stall <= kStallLimitMs &&
                  Median(hand_over) <= kHandOverLimitMs;
  return ok ? 0 : 1;
}
