// Temperatures from hwmon's coretemp, k10temp and zenpower, placed on packages, cores and CCDs,
// with the x86_pkg_temp thermal zones where no hwmon driver gives a package's.
#pragma once

#include <optional>
#include <vector>

#include "now/kernel_text.h"
#include "now/now_reading.h"

struct NowSensors {
  std::vector<NowTemperature> temperatures;
  std::optional<NowGap> gap;  // why there is none
};

// Finds the sensors and reads each once.
NowSensors ReadCpuSensors(const KernelFiles& files);
// Reads the sensors found before again; false where one's files went away (a driver reloaded,
// hwmon renumbered), so that they are to be found anew.
bool RereadCpuSensors(const KernelFiles& files, std::vector<NowTemperature>& temperatures);
