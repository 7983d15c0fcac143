// A fresh main window per test, on a recorded processor and a simulated clock.
#pragma once

#include <QColor>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form/activation.h"
#include "platform/time_source.h"
#include "support/dump_fixture.h"
#include "support/recording_dialogs.h"
#include "window/controls.h"
#include "window/form1.h"
#include "window/window_services.h"

// What a test window is made with: dialogs that record and answer from a script, the real
// screen, sendmail as the system finds it, and the maker's own hosts. A test replaces one before
// it opens the window, which holds on to the ones it was made with.
struct TestServices {
  RecordingDialogs dialogs;
  QtScreenSource real_screen;
  ScreenSource* screen = &real_screen;
  MailSubmission mail{DefaultSendmailSettings()};
  std::unique_ptr<HttpClient> http = std::make_unique<HttpClient>();

  WindowServices Services() { return {dialogs, *screen, mail, *http}; }
};

class WindowTest : public RecordTest {
 protected:
  // Installs the processor and a clock running at `mhz`, then opens the window.
  void Open(const std::string& dump, double mhz = 1000) {
    UseDump(dump);
    OpenOn(mhz);
  }
  void OpenOn(double mhz) {
    form_.reset();
    clock_ = std::make_unique<SimulatedTimeSource>(mhz);
    form_ = std::make_unique<TForm1>(MachineInputs(), services_.Services());
    // The tests look up controls of every page before the window has painted.
    form_->BuildAllPages();
  }

  // What an activation of the window reads: the processor, the clock, the locale and this
  // system now.
  ActivationInputs MachineInputs() { return MakeActivationInputs(Cpu(), *clock_, ReadSystem()); }
  SimulatedTimeSource& Clock() { return *clock_; }
  TestServices& services() { return services_; }
  RecordingDialogs& dialogs() { return services_.dialogs; }
  TForm1& form() { return *form_; }
  std::string Text(std::string_view name) { return Caption(*form_, name); }
  std::vector<std::string> Lines(std::string_view name) { return MemoLines(*form_, name); }
  bool Enabled(std::string_view name) { return Control(*form_, name).isEnabled(); }
  bool Hidden(std::string_view name) { return Control(*form_, name).isHidden(); }
  QRgb Colour(std::string_view name) { return FontColor(*form_, name).rgb() & 0xFFFFFF; }

 private:
  // Made before the window and gone after it.
  TestServices services_;
  std::unique_ptr<SimulatedTimeSource> clock_;
  std::unique_ptr<TForm1> form_;
};
