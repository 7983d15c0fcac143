// A fresh main window's state per test, on a recorded processor and a simulated clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cpu/machine.h"
#include "facts/processor_facts.h"
#include "form/activation.h"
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
    clock_ = std::make_unique<SimulatedTimeSource>(mhz);
    form_ = std::make_unique<FormState>(MainFormState());
  }

  // A whole recorded machine, activated as the window does with --cpuid-dump.
  void OpenMachine(const std::string& dump, double mhz = 3000) {
    Open(dump, mhz);
    auto machine = std::make_shared<const Machine>(ReadMachineDump(TestDataPath(dump)));
    RunActivationSequence(*form_, MakeActivationInputs(machine, *clock_));
  }

  // One recorded CPU, speaking for its package.
  void OpenOneCpu(const std::string& dump, double mhz = 3000) {
    Open(dump, mhz);
    RunActivationSequence(*form_, MachineInputs());
  }

  // What an activation reads: the processor, the clock, the locale now.
  ActivationInputs MachineInputs() { return MakeActivationInputs(Cpu(), *clock_); }
  SimulatedTimeSource& Clock() { return *clock_; }
  // The processor's facts with the clock measured against the simulated one.
  ProcessorFacts Facts() {
    return ComputeProcessorFacts(Cpu(), MeasureProcessorClock(Cpu(), *clock_));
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
  std::unique_ptr<FormState> form_;
};
