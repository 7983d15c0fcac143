// TForm1: the main window, its five pages and the strip below them.
#pragma once

#include <QFuture>
#include <QWidget>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "facts/processor_facts.h"
#include "form/activation.h"
#include "form/form_state.h"
#include "window/form_state_owner.h"
#include "window/window_services.h"

class QTabWidget;
class TGameInfo;
class TScreenCapture;

// A measurement of the clock on a thread of its own: the first begun before the window is made,
// so that the clock's interval passes while the toolkit starts and the widgets are made, and one
// for each later activation, so that the window answers while the clock is measured. `facts`
// are the activation's facts with the clocks read, handed over as a value: the window takes
// them on its own thread once they are ready.
struct ClockMeasurement {
  QFuture<ProcessorFacts> facts;
  // Joined when the fill goes: the thread reads the inputs' clock, which its caller owns.
  std::jthread thread;
};

class TForm1 : public QWidget, public FormStateOwner {
  Q_OBJECT

 public:
  // `inputs` are what every activation reads: the processor's leaves, the clock to measure
  // against and the locale's separator; the date is read afresh at each activation. The
  // window's features ask the user, copy the screen, mail and fetch through `services`.
  TForm1(ActivationInputs inputs, WindowServices services, QWidget* parent = nullptr);

  // The whole activation sequence on the window's state, the clock measured on this thread,
  // then shown; the window runs it when it is first shown unfilled with no measurement begun.
  void FormActivate();

  // A measurement of the clock begun before the window was made (BeginClockMeasurement): when
  // first shown the window shows what the leaves decide at once, and the clock's controls when
  // the measurement arrives, instead of running the whole sequence then.
  void ExpectClock(ClockMeasurement clock);
  // Whether the clock's controls show the newest activation's measurement yet.
  bool ClockShown() const { return filled_ && !clock_due_; }

  // What the window shows, as data; after changing it, ShowState shows the change.
  FormState& State() override { return state_; }
  void ShowState() override;

  // Makes the pages behind the first, which the window otherwise makes after its first paint
  // or when a page is turned to, and wires the features on them. Whoever looks controls up
  // by name before the window has painted calls it first.
  void BuildAllPages();

  TGameInfo& GameInfo1() { return *game_info_; }
  TScreenCapture& ScreenCapture1() { return *screen_capture_; }

  // What every activation reads: the processor and machine shown among them.
  const ActivationInputs& Inputs() const { return inputs_; }
  // The folder whose /sys and /proc the Cores view reads: "/", or a recorded machine's.
  void SetNowRoot(std::string root) { now_root_ = std::move(root); }
  const std::string& NowRoot() const { return now_root_; }

  // The build the last fill showed; 0 before the first.
  int BuildNumber() const { return state_.BuildNumber; }

 protected:
  bool event(QEvent* event) override;

 private:
  void FillOnShow();
  void ActivateWithClockOnThread();
  void ReadSystemAgain();
  // What the leaves decide, shown at once: every control but the clock's.
  void ShowLeavesNow();
  void ShowMeasuredClock();

  ActivationInputs inputs_;
  WindowServices services_;
  std::string now_root_ = "/";
  FormState state_;
  QTabWidget* pages_ = nullptr;
  // One per control; null for those on a page not made yet.
  std::vector<QWidget*> widgets_;
  bool all_pages_built_ = false;
  TGameInfo* game_info_ = nullptr;
  TScreenCapture* screen_capture_ = nullptr;
  bool filled_ = false;
  // A measurement still to be shown; an activation that measures on this thread makes it stale.
  bool clock_due_ = false;
  ClockMeasurement clock_;
  // The window manager's activation of a window that has just filled itself on showing: the
  // fill stood for it, so the program starts with one measurement, not two.
  bool start_activation_due_ = false;
};

// Begins the main window's first measurement of the clock on a thread of its own. The thread
// reads nothing but `inputs`, which it takes by value.
ClockMeasurement BeginClockMeasurement(ActivationInputs inputs);
