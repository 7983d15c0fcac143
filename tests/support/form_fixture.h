// A fresh main window's state per test, on a recorded processor and a simulated clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form/main_form.h"
#include "platform/time_source.h"
#include "support/dump_fixture.h"

class StateTest : public RecordTest {
 protected:
  // Installs the processor and a clock running at `mhz`, then makes the window's state.
  void Open(const std::string& dump, double mhz = 1000) {
    UseDump(dump);
    OpenOn(mhz);
  }
  void OpenOn(double mhz) {
    time_guard_.reset();
    clock_ = std::make_unique<SimulatedTimeSource>(mhz);
    time_guard_ = std::make_unique<ScopedTimeSource>(*clock_);
    form_ = std::make_unique<FormState>(MainFormState());
  }

  FormState& form() { return *form_; }
  std::string Text(std::string_view name) { return Caption(*form_, name); }
  std::vector<std::string> Lines(std::string_view name) { return MemoLines(*form_, name); }
  // As a user sees it: a control inside a disabled one is disabled too.
  bool Enabled(std::string_view name) {
    for (int i = Index(name); i >= 0; i = form_->Controls()[static_cast<size_t>(i)].parent) {
      if (!form_->Controls()[static_cast<size_t>(i)].enabled) return false;
    }
    return true;
  }
  bool Hidden(std::string_view name) { return !form_->At(name).visible; }
  uint32_t Colour(std::string_view name) { return FontColor(*form_, name); }

 private:
  int Index(std::string_view name) {
    const ControlState* wanted = &form_->At(name);
    return static_cast<int>(wanted - form_->Controls().data());
  }

  std::unique_ptr<SimulatedTimeSource> clock_;
  std::unique_ptr<ScopedTimeSource> time_guard_;
  std::unique_ptr<FormState> form_;
};
