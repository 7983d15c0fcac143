// What two readings of one machine give that one cannot: each CPU's load and each package's
// power over the time between them.
#pragma once

#include <cstdint>
#include <vector>

#include "now/now_reading.h"

struct NowLoad {
  uint32_t cpu = 0;
  // The share of the interval the CPU was busy, 0 to 1.
  NowValue<double> busy;
};

struct NowPower {
  int package = 0;
  NowValue<double> watts;
};

// One entry per CPU of the second reading.
std::vector<NowLoad> LoadBetween(const NowReading& first, const NowReading& second);
// One entry per package either reading knows of, from its CPUs or its energy zones.
std::vector<NowPower> WattsBetween(const NowReading& first, const NowReading& second);
// The same entries from one reading: each says why it has no figure (needs root, needs two
// readings, not reported).
std::vector<NowPower> WattsOfOneReading(const NowReading& reading);
