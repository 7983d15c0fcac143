// TForm1: the main window, its five pages and the strip below them.
#include "window/form1.h"

#include <QEvent>
#include <QFutureWatcher>
#include <QKeySequence>
#include <QPromise>
#include <QShortcut>
#include <QTabWidget>
#include <exception>
#include <utility>

#include "components/screen_capture.h"
#include "form/activation.h"
#include "form/control_names.h"
#include "form/main_form.h"
#include "platform/system_facts.h"
#include "window/accessible_names.h"
#include "window/controls.h"
#include "window/cores_view.h"
#include "window/fonts.h"
#include "window/form_widgets.h"
#include "window/game_info.h"
#include "window/outer_size.h"
#include "window/page_pictures.h"
#include "window/pages.h"
#include "window/pictures.h"
#include "window/support_report.h"
#include "window/update_check.h"
#include "window/window_palette.h"

namespace {

// Outer size and place, frame included.
constexpr QPoint kWindowPlace{357, 108};
constexpr QSize kWindowSize{365, 613};
constexpr QRect kPageControl{0, 0, 353, 553};

// System menu and minimise box, no maximise box.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

TForm1::TForm1(ActivationInputs inputs, WindowServices services, QWidget* parent)
    : QWidget(parent, kWindowFlags),
      inputs_(std::move(inputs)),
      services_(services),
      state_(MainFormState()) {
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("Form1"));
  // A recorded machine says which one it is.
  setWindowTitle(inputs_.dump_name.empty()
                     ? QStringLiteral("Halvane version 2")
                     : QStringLiteral("Halvane version 2 - %1").arg(QString::fromStdString(inputs_.dump_name)));
  setWindowIcon(MonitorIcon());
  setFont(WindowFont());
  // The window's own colours, whatever the desktop theme.
  setPalette(WindowPalette());
  setFixedSize(kWindowSize);
  move(kWindowPlace);
  KeepOuterSize(*this, kWindowSize);

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QString::fromLatin1(control::kPageTabs));
  pages_->setGeometry(kPageControl);
  // The first page is what the window opens on; the others are made once it has painted.
  widgets_ = BuildWidgets(*this, state_, pages_, 1);
  pages_->setCurrentIndex(0);
  // Turning to a page makes them at once.
  connect(pages_, &QTabWidget::currentChanged, this, [this] { BuildAllPages(); });
  // Ctrl+PageDown and Ctrl+PageUp turn the pages as Ctrl+Tab and
  // Ctrl+Shift+Tab do, round the end, through the same page change.
  for (const auto& [keys, step] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                   std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, pages_, [pages = pages_, step = step] {
      pages->setCurrentIndex((pages->currentIndex() + step + pages->count()) % pages->count());
    });
  }

  DecorateSummaryAndStrip(*this);
  ShowState();
  game_info_ = new TGameInfo(this, &services_.screen);
  screen_capture_ = new TScreenCapture(services_.screen, this);
  ConnectPagePictures({*this, *screen_capture_, services_.dialogs});
  NameControlsForScreenReaders(*this);
  ConnectCoresView(*this);
}

void TForm1::BuildAllPages() {
  if (all_pages_built_) return;
  all_pages_built_ = true;
  BuildMissingWidgets(*this, state_, widgets_);
  ShowState();
  DecoratePrivacyLink(*this);
  WireSupportReport(*this, {*this, inputs_, services_.mail, services_.dialogs});
  WireUpdateCheck(*this, {services_.http, services_.dialogs, [this] { return BuildNumber(); }});
  NameControlsForScreenReaders(*this);
}

void TForm1::FormActivate() {
  filled_ = true;
  clock_due_ = false;
  ReadSystemAgain();
  RunActivationSequence(state_, inputs_);
  ShowState();
}

void TForm1::ShowState() {
  ShowFormState(state_, widgets_);
}

void TForm1::ExpectClock(ClockMeasurement clock) {
  clock_ = std::move(clock);
  clock_due_ = true;
  auto* watcher = new QFutureWatcher<ProcessorFacts>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
    watcher->deleteLater();
    if (filled_) ShowMeasuredClock();
  });
  watcher->setFuture(clock_.facts);
}

// Before its first paint the window shows what the leaves decide; the clock's controls follow
// when the measurement arrives, or at once when it came first.
void TForm1::FillOnShow() {
  filled_ = true;
  if (!clock_due_) {
    FormActivate();
    return;
  }
  ShowLeavesNow();
  if (clock_.facts.isFinished()) ShowMeasuredClock();
}

// The window answers while the clock is measured: the leaves' part at once, the clock's controls
// when the measurement arrives. A measurement still under way began less than an interval ago
// and stands for this activation too.
void TForm1::ActivateWithClockOnThread() {
  filled_ = true;
  ReadSystemAgain();
  ShowLeavesNow();
  if (!clock_due_) ExpectClock(BeginClockMeasurement(inputs_));
}

// The program may run past midnight and the memory's use changes; a recorded machine's stays.
void TForm1::ReadSystemAgain() {
  if (inputs_.this_machine) inputs_.system = ReadSystem();
}

void TForm1::ShowLeavesNow() {
  ShowLeaves(state_, ActivationFacts(inputs_, {}), inputs_);
  ShowState();
}

void TForm1::ShowMeasuredClock() {
  if (!clock_due_) return;
  clock_due_ = false;
  ShowClocks(state_, clock_.facts.result(), inputs_.decimal_separator);
  ShowState();
}

// A compositor may map the window without ever giving it focus (Wayland
// compositors need not activate a new window), so a window shown unfilled
// fills itself then, before its first paint. On a desktop that does activate
// it, that first activation finds the window just filled and leaves it; every
// activation after the window was left fills it again.
bool TForm1::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      // Queued, so the pages are made once this first paint has reached the screen.
      if (!all_pages_built_) {
        QMetaObject::invokeMethod(this, &TForm1::BuildAllPages, Qt::QueuedConnection);
      }
      break;
    case QEvent::Show:
      if (!filled_) {
        FillOnShow();
        start_activation_due_ = true;
      }
      break;
    case QEvent::WindowActivate:
      if (start_activation_due_) {
        start_activation_due_ = false;
      } else {
        ActivateWithClockOnThread();
      }
      break;
    case QEvent::WindowDeactivate:
      start_activation_due_ = false;
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

ClockMeasurement BeginClockMeasurement(ActivationInputs inputs) {
  QPromise<ProcessorFacts> facts;
  ClockMeasurement clock;
  clock.facts = facts.future();
  facts.start();
  clock.thread = std::jthread([inputs = std::move(inputs), facts = std::move(facts)]() mutable {
    try {
      facts.addResult(ActivationFacts(inputs, MeasureClocks(inputs)));
    } catch (...) {
      // The window's thread meets it when it takes the facts.
      facts.setException(std::current_exception());
    }
    facts.finish();
  });
  return clock;
}
