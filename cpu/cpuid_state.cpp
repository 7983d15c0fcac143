// The one processor record.
#include "cpu/cpuid_state.h"

TCpuidState Record;

void ResetCpuidState() {
  Record = TCpuidState{};
}
