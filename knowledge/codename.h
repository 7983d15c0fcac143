// The core codename ("Thunderbird", "Northwood") of an AMD or Intel processor.
#pragma once

#include <string>

#include "cpu/snapshot.h"

// A processor of today is named by today's tables ("Raptor Lake-S"), empty where they know no
// name.
std::string GetCodename(const CpuidState& cpu);
