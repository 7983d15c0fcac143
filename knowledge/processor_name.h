// The short processor name ("Pentium III", "Athlon XP (TH core)") from vendor and signature.
#pragma once

#include <string>

#include "cpu/snapshot.h"

// A processor of today gets its product line ("Core i7", "Ryzen 9") from its brand string.
std::string GetProcessorName(const CpuidState& cpu);
