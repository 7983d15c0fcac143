// TForm1: the main window, its five pages and the strip below them.
#include "window/form1.h"

#include <QEvent>
#include <QImage>
#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "components/screen_capture.h"
#include "form/activation.h"
#include "form/main_form.h"
#include "platform/system_facts.h"
#include "platform/time_source.h"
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

// Any rate: the early fill's clock figures are never painted.
constexpr double kEarlyClockMhz = 1000;

// A clock whose first wait does some work first and then waits only for what is left of it;
// the measurement times its interval by the clock's readings, not by the wait asked for. Work
// that no wait came for is done when the clock goes, so whoever waits for it is answered.
class WorkingWait final : public TimeSource {
 public:
  WorkingWait(TimeSource& clock, std::function<void()> work)
      : clock_(clock), work_(std::move(work)) {}
  ~WorkingWait() override {
    if (work_) work_();
  }
  WorkingWait(const WorkingWait&) = delete;
  WorkingWait& operator=(const WorkingWait&) = delete;
  uint32_t TickCount() override { return clock_.TickCount(); }
  int64_t PerformanceCounter() override { return clock_.PerformanceCounter(); }
  int64_t PerformanceFrequency() override { return clock_.PerformanceFrequency(); }
  uint64_t TimeStampCounter() override { return clock_.TimeStampCounter(); }
  void Sleep(uint32_t milliseconds) override {
    if (!work_) {
      clock_.Sleep(milliseconds);
      return;
    }
    const int64_t start = clock_.PerformanceCounter();
    std::exchange(work_, nullptr)();
    const int64_t spent_ms =
        (clock_.PerformanceCounter() - start) * 1000 / clock_.PerformanceFrequency();
    clock_.Sleep(spent_ms < milliseconds ? milliseconds - static_cast<uint32_t>(spent_ms) : 0);
  }

 private:
  TimeSource& clock_;
  std::function<void()> work_;
};

}  // namespace

TForm1::TForm1(ActivationInputs inputs, WindowServices services, QWidget* parent)
    : QWidget(parent, kWindowFlags), inputs_(std::move(inputs)), state_(MainFormState()) {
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

  auto* pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("PageControl1"));
  pages->setGeometry(kPageControl);
  widgets_ = BuildWidgets(*this, state_, pages);
  pages->setCurrentIndex(0);
  // Ctrl+PageDown and Ctrl+PageUp turn the pages as Ctrl+Tab and
  // Ctrl+Shift+Tab do, round the end, through the same page change.
  for (const auto& [keys, step] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                   std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, pages, [pages, step = step] {
      pages->setCurrentIndex((pages->currentIndex() + step + pages->count()) % pages->count());
    });
  }

  DecoratePages(*this);
  ShowState();
  WireSupportReport(*this, {*this, inputs_, services.mail, services.dialogs});
  WireUpdateCheck(*this, {services.http, services.dialogs, [this] { return BuildNumber(); }});
  game_info_ = new TGameInfo(this, &services.screen);
  screen_capture_ = new TScreenCapture(services.screen, this);
  ConnectPagePictures({*this, *screen_capture_, services.dialogs});
  NameControlsForScreenReaders(*this);
  ConnectCoresView(*this);
}

void TForm1::FormActivate() {
  filled_ = true;
  // The program may run past midnight and the memory's use changes; no other thread runs now.
  if (inputs_.this_machine) inputs_.system = ReadSystem();
  RunActivationSequence(state_, inputs_);
  ShowState();
}

void TForm1::ShowState() {
  ShowFormState(state_, widgets_);
}

void TForm1::ExpectFirstFill(FirstFill fill) {
  first_fill_ = std::move(fill);
}

void TForm1::FillOnShow() {
  if (!first_fill_.whole.valid()) {
    FormActivate();
    return;
  }
  // The clock is still being measured. Meanwhile, before anything is painted, the widgets take
  // what the leaves decide and the window's first painting (fonts, the texts' glyphs, the
  // style's pieces) is rehearsed off screen: once the clock is known, only its figures change
  // and the filled window paints sooner.
  if (first_fill_.whole.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    if (first_fill_.early.valid()) {
      try {
        state_.Adopt(first_fill_.early.get());
        ShowState();
      } catch (const std::exception&) {
        // The whole fill fails the same way and says so.
      }
    }
    QImage rehearsal(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    rehearsal.setDevicePixelRatio(devicePixelRatio());
    render(&rehearsal);
  }
  filled_ = true;
  state_.Adopt(first_fill_.whole.get());
  ShowState();
}

// A compositor may map the window without ever giving it focus (Wayland
// compositors need not activate a new window), so a window shown unfilled
// fills itself then, before its first paint. On a desktop that does activate
// it, that first activation finds the window just filled and leaves it; every
// activation after the window was left fills it again.
bool TForm1::event(QEvent* event) {
  switch (event->type()) {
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
        FormActivate();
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

FirstFill BeginFirstFill(ActivationInputs inputs) {
  auto early = std::make_shared<std::promise<FormState>>();
  FirstFill fill;
  fill.early = early->get_future();
  fill.whole = std::async(std::launch::async, [inputs = std::move(inputs), early]() mutable {
    // The leaves' part is worked out at the start of the clock's first wait, on this thread,
    // against a clock that costs no waiting; its figures are replaced by the measured ones a
    // second later. Another thread would compete with the toolkit's start for the processors
    // and could delay the interval's start instead.
    ActivationInputs quick = inputs;
    quick.live = false;
    WorkingWait wait(*inputs.time, [&quick, &early] {
      try {
        SimulatedTimeSource instant(kEarlyClockMhz);
        quick.time = &instant;
        early->set_value(ActivatedMainFormState(quick));
      } catch (...) {
        early->set_exception(std::current_exception());
      }
    });
    inputs.time = &wait;
    return ActivatedMainFormState(inputs);
  });
  return fill;
}
