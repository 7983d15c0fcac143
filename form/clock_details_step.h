// Activation step: cache clocks; rated speed, bus clock and overclock from the brand or leaf 16h.
#pragma once

#include "facts/processor_facts.h"
#include "form/form_state.h"

// Runs after the clock is measured and the cache page is filled: it may
// replace the L2 size that the cache step wrote. The clock's figures are written with the
// locale's separator.
void ShowClockDetails(FormState& form, const ProcessorFacts& facts, char decimal_separator);
