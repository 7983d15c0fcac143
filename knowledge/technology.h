// The manufacturing process ("0.18µ", "0.25 µm") of the processor.
#pragma once

#include <string>

#include "cpu/snapshot.h"

// A processor of today gets today's style ("65 nm", "Intel 7"), empty where no table knows it.
std::string GetTechnology(const CpuidState& cpu);
