// Each package's energy counter from powercap's intel-rapl zones (AMD's packages too).
#pragma once

#include <optional>
#include <vector>

#include "now/kernel_text.h"
#include "now/now_reading.h"

struct NowEnergyZones {
  std::vector<NowEnergy> zones;
  std::optional<NowGap> gap;  // why there is none
};

NowEnergyZones ReadPackageEnergy(const KernelFiles& files);
// Reads the counters of the zones found before again.
void RereadPackageEnergy(const KernelFiles& files, std::vector<NowEnergy>& zones);
