// The stepping in the vendor's own designation ("2 (dB0)").
#pragma once

#include <string>

#include "cpu/snapshot.h"

// A processor of today shows "7 (B0)" where today's tables name the stepping, else "7".
std::string GetSteppingName(const CpuidState& cpu);
