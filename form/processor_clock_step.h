// Activation step: the measured core clock on the Summary page.
#pragma once

#include "clock/processor_clock.h"
#include "form/form_state.h"

void ShowProcessorClock(FormState& form, const ProcessorClock& clock);
