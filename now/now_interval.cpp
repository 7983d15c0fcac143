// Load from /proc/stat's ticks, power from the energy counter, each over the readings' interval.
#include "now/now_interval.h"

#include <algorithm>

namespace {

const NowEnergy* EnergyOf(const NowReading& reading, int package) {
  for (const NowEnergy& energy : reading.energy) {
    if (energy.package == package) return &energy;
  }
  return nullptr;
}

std::vector<int> PackagesOf(const NowReading& first, const NowReading& second) {
  std::vector<int> packages = second.Packages();
  for (const NowReading* reading : {&first, &second}) {
    for (const NowEnergy& energy : reading->energy) packages.push_back(energy.package);
  }
  std::sort(packages.begin(), packages.end());
  packages.erase(std::unique(packages.begin(), packages.end()), packages.end());
  return packages;
}

NowGap NoZone(const NowReading& reading) {
  return reading.energy_gap.value_or(NowGap{NowGapReason::kNotReported, "/sys/class/powercap", 0});
}

}  // namespace

std::vector<NowLoad> LoadBetween(const NowReading& first, const NowReading& second) {
  std::vector<NowLoad> loads;
  loads.reserve(second.cpus.size());
  for (const NowCpu& cpu : second.cpus) {
    NowLoad load{cpu.cpu, {}};
    const NowCpu* before = first.Find(cpu.cpu);
    if (!cpu.ticks) {
      load.busy = NowValue<double>::Missing(cpu.ticks.gap);
    } else if (before == nullptr || !before->online) {
      load.busy = NowValue<double>::Missing(NowGapReason::kChangedBetween, "/proc/stat");
    } else if (!before->ticks) {
      load.busy = NowValue<double>::Missing(before->ticks.gap);
    } else {
      const CpuTicks& a = *before->ticks;
      const CpuTicks& b = *cpu.ticks;
      // A CPU that went offline and came back starts its counts anew.
      if (b.total < a.total || b.busy < a.busy) {
        load.busy = NowValue<double>::Missing(NowGapReason::kChangedBetween, "/proc/stat");
      } else if (b.total == a.total) {
        load.busy = NowValue<double>::Missing(NowGapReason::kTooShort, "/proc/stat");
      } else {
        const double share = static_cast<double>(b.busy - a.busy) /
                             static_cast<double>(b.total - a.total);
        load.busy = NowValue<double>::Of(std::clamp(share, 0.0, 1.0), "/proc/stat");
      }
    }
    loads.push_back(std::move(load));
  }
  return loads;
}

std::vector<NowPower> WattsBetween(const NowReading& first, const NowReading& second) {
  std::vector<NowPower> powers;
  const double seconds =
      std::chrono::duration<double>(second.taken - first.taken).count();
  for (int package : PackagesOf(first, second)) {
    NowPower power{package, {}};
    const NowEnergy* a = EnergyOf(first, package);
    const NowEnergy* b = EnergyOf(second, package);
    if (a == nullptr || b == nullptr) {
      power.watts = NowValue<double>::Missing(NoZone(b == nullptr ? second : first));
    } else if (!b->microjoules || !a->microjoules) {
      power.watts = NowValue<double>::Missing(!b->microjoules ? b->microjoules.gap
                                                              : a->microjoules.gap);
    } else if (seconds <= 0) {
      power.watts = NowValue<double>::Missing(NowGapReason::kNeedsTwoReadings, b->zone);
    } else {
      uint64_t used = *b->microjoules - *a->microjoules;
      if (*b->microjoules < *a->microjoules) {
        // The counter wrapped once; without its range the step is unknown.
        if (b->range_microjoules == 0 || *a->microjoules > b->range_microjoules) {
          power.watts = NowValue<double>::Missing(NowGapReason::kChangedBetween,
                                                  b->microjoules.source);
          powers.push_back(std::move(power));
          continue;
        }
        used = b->range_microjoules - *a->microjoules + *b->microjoules;
      }
      // A package draws power all the time: a counter that stood still is not counting (a
      // recorded tree, a guest's stand-in), not a package at 0 W.
      power.watts = used == 0 ? NowValue<double>::Missing(NowGapReason::kTooShort,
                                                           b->microjoules.source)
                              : NowValue<double>::Of(static_cast<double>(used) / 1e6 / seconds,
                                                     b->microjoules.source);
    }
    powers.push_back(std::move(power));
  }
  return powers;
}

std::vector<NowPower> WattsOfOneReading(const NowReading& reading) {
  std::vector<NowPower> powers;
  for (int package : PackagesOf(reading, reading)) {
    const NowEnergy* energy = EnergyOf(reading, package);
    NowGap why = energy == nullptr       ? NoZone(reading)
                 : !energy->microjoules ? energy->microjoules.gap
                                        : NowGap{NowGapReason::kNeedsTwoReadings, energy->zone, 0};
    powers.push_back({package, NowValue<double>::Missing(std::move(why))});
  }
  return powers;
}
