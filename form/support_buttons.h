// The Support page's Submit and Reset buttons: enabled by any input, disabled by a reset.
#pragma once

#include "form/form_state.h"

// A box ticked or cleared, or a field or the comment typed in.
void ReportInputChanged(FormState& form);
// The inputs were cleared; clearing them counted as input, so this comes last.
void ReportInputsReset(FormState& form);
