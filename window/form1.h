// TForm1: the main window, its five pages and the strip below them.
#pragma once

#include <QWidget>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "form/activation.h"
#include "form/form_state.h"
#include "window/form_state_owner.h"
#include "window/window_services.h"

class TGameInfo;
class TScreenCapture;

// The main window's first activation, run before the window is shown: `early` is what the
// processor's leaves decide, ready at once, with the clock's figures not yet measured; `whole`
// is the activation itself, ready once the clock's interval has passed. Either may be empty.
struct FirstFill {
  std::future<FormState> early;
  std::future<FormState> whole;
};

class TForm1 : public QWidget, public FormStateOwner {
  Q_OBJECT

 public:
  // `inputs` are what every activation reads: the processor's leaves, the clock to measure
  // against and the locale's separator; the date is read afresh at each activation. The
  // window's features ask the user, copy the screen, mail and fetch through `services`.
  TForm1(ActivationInputs inputs, WindowServices services, QWidget* parent = nullptr);

  // The activation sequence on the window's state, then shown; the window
  // runs it on every activation and when it is first shown unfilled.
  void FormActivate();

  // A first fill begun on a thread of its own before the window was made (BeginFirstFill), so
  // that the clock's measuring interval passes while the widgets are made: the window shows
  // its result when first shown, instead of running the sequence then.
  void ExpectFirstFill(FirstFill fill);

  // What the window shows, as data; after changing it, ShowState shows the change.
  FormState& State() override { return state_; }
  void ShowState() override;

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

  ActivationInputs inputs_;
  std::string now_root_ = "/";
  FormState state_;
  std::vector<QWidget*> widgets_;
  TGameInfo* game_info_ = nullptr;
  TScreenCapture* screen_capture_ = nullptr;
  bool filled_ = false;
  FirstFill first_fill_;
  // The window manager's activation of a window that has just filled itself on showing: the
  // fill stood for it, so the program starts with one measurement, not two.
  bool start_activation_due_ = false;
};

// Begins the main window's first activation on a thread of its own. The thread reads nothing
// but `inputs`, which it takes by value.
FirstFill BeginFirstFill(ActivationInputs inputs);
