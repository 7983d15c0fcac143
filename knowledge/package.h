// Socket or slot and package of the processor, as the Summary shows them.
#pragma once

#include <string>

#include "cpu/snapshot.h"

// A processor of today gets exactly what today's tables decide, both fields empty otherwise.
struct PackageInfo {
  std::string Platform;
  std::string FormFactor;
};
PackageInfo FillPackageInfo(const CpuidState& cpu);
