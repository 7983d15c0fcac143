// Activation step: the measured core clock on the Summary page.
#pragma once

#include <string>

#include "clock/processor_clock.h"
#include "form/form_state.h"

// The clock as the Summary and the cache speed show it, at most 7 characters: the tick
// counter's figure with one decimal where there is one, else the figure's shortest form.
std::string ProcessorClockText(const ProcessorClock& clock, char decimal_separator);

void ShowProcessorClock(FormState& form, const ProcessorClock& clock, char decimal_separator);
