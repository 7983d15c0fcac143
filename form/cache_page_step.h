// The Cache page step: descriptor list or cache and TLB table, and the Summary cache rows.
#pragma once

#include "facts/processor_facts.h"
#include "form/form_state.h"

// Shows the caches the facts hold on `form`.
void ShowCacheInfo(FormState& form, const ProcessorFacts& facts);
