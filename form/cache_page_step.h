// The Cache page step: descriptor list or cache and TLB table, and the Summary cache rows.
#pragma once

#include "form/form_state.h"

// Decodes the caches of the running processor and shows them on `form`.
void ShowCacheInfo(FormState& form);
