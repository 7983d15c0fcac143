// The machine around the core, on the Processor detail page of a processor of today.
#pragma once

#include "facts/processor_facts.h"
#include "form/form_state.h"

// Packages, cores and threads, then each kind of core: its name, cores, threads, maximum clock
// and caches. The page closes up its core texts to make room; period processors keep the page
// as it was.
void ShowMachineDetail(FormState& form, const ProcessorFacts& facts);
