// Activation step: the measured core clock on the Summary page.
#include "form/processor_clock_step.h"

void ShowProcessorClock(FormState& form, const ProcessorClock& clock) {
  SetCaption(form, "Panel18", clock.ClockText + " MHz");
}
