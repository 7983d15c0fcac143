// Activation step: measure the core clock and show it on the Summary page.
#pragma once

#include "form/form_state.h"

void ShowProcessorClock(FormState& form);
