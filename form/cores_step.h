// The Summary's cores and threads, shown for processors beyond the period tables.
#pragma once

#include "facts/processor_facts.h"
#include "form/form_state.h"

// Cores ("8P+16E" where it fits, else the count) and threads beside the processor's name; the
// cores' hint tells each kind: its name, cores, threads, maximum clock and caches. Period
// processors keep their page as it was: the rows stay hidden.
void ShowCoresAndThreads(FormState& form, const ProcessorFacts& facts);
