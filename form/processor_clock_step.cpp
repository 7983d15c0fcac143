// Activation step: measure the core clock and show it on the Summary page.
#include "form/processor_clock_step.h"

#include "clock/processor_clock.h"
#include "cpu/cpuid_state.h"
#include "form/form_state.h"

void ShowProcessorClock(FormState& form) {
  MeasureProcessorClock();
  SetCaption(form, "Panel18", Record.ClockText + " MHz");
}
