#include "form/cores_view.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>

#include "clock/float_text.h"
#include "clock/core_clock.h"
#include "now/now_interval.h"

namespace {

using Column = CoresColumn;

CoresCell& At(CoresRow& row, Column column) { return row.cells[static_cast<size_t>(column)]; }

std::string Capitalised(std::string_view text) {
  std::string out(text);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

std::string Why(const NowGap& gap) {
  std::string why = gap.reason == NowGapReason::kNeedsTwoReadings
                        ? std::string("Shown from the next refresh: it needs two readings")
                        : Capitalised(NowGapReasonText(gap.reason));
  if (!gap.file.empty()) why += "\n" + gap.file;
  return why;
}

template <typename T>
std::string From(const NowValue<T>& value) {
  return "From " + value.source;
}

std::string MhzText(double khz) {
  return std::to_string(static_cast<long long>(std::lround(khz / 1000))) + " MHz";
}

std::string CelsiusText(double celsius) {
  return std::to_string(static_cast<long long>(std::lround(celsius))) + " \u00B0C";
}

std::string KindTitle(CoreKind kind) {
  if (kind == CoreKind::kGeneral) return "Cores";
  return Capitalised(CoreKindName(kind)) + " cores";
}

std::string Counted(size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string SensorName(const NowTemperature& sensor) { return sensor.sensor + " " + sensor.label; }

std::string SensorHint(const NowTemperature& sensor) {
  std::string hint = SensorName(sensor) + "\nFrom " + sensor.celsius.source;
  if (sensor.critical_celsius) hint += "\nCritical at " + CelsiusText(*sensor.critical_celsius);
  return hint;
}

// The hottest sensor that reads, with how many were looked at.
CoresCell HottestCell(const std::vector<const NowTemperature*>& sensors,
                      const std::string& none_why) {
  const NowTemperature* hottest = nullptr;
  for (const NowTemperature* sensor : sensors) {
    if (sensor->celsius && (hottest == nullptr || *sensor->celsius > *hottest->celsius))
      hottest = sensor;
  }
  if (hottest == nullptr) {
    if (!sensors.empty()) return {"", Why(sensors.front()->celsius.gap)};
    return {"", none_why};
  }
  return {CelsiusText(*hottest->celsius),
          "Hottest of " + Counted(sensors.size(), "sensor", "sensors") + ": " + SensorHint(*hottest)};
}

// Online CPUs whose package the kernel does not tell, after the known packages.
constexpr int kUnknownPackage = INT32_MAX;

struct Group {
  int package = 0;
  CoreKind kind = CoreKind::kGeneral;
  std::vector<const NowCpu*> cpus;
};

}  // namespace

std::string_view CoresColumnTitle(CoresColumn column) {
  switch (column) {
    case Column::kCpu: return "CPU";
    case Column::kCore: return "Core";
    case Column::kClock: return "Clock";
    case Column::kLowest: return "Lowest";
    case Column::kHighest: return "Highest";
    case Column::kLoad: return "Load";
    case Column::kTemperature: return "Temperature";
    case Column::kPower: return "Power";
  }
  return "";
}

void CoresViewModel::Restart() {
  previous_.reset();
  current_.reset();
  seen_.clear();
}

void CoresViewModel::Pause() {
  previous_.reset();
  current_.reset();
}

void CoresViewModel::Refresh(NowReading reading) {
  previous_ = std::move(current_);
  current_ = std::move(reading);
  for (const NowCpu& cpu : current_->cpus) {
    if (!cpu.khz) continue;
    auto [entry, fresh] = seen_.try_emplace(cpu.cpu, Seen{*cpu.khz, *cpu.khz});
    if (fresh) continue;
    entry->second.lowest_khz = std::min(entry->second.lowest_khz, *cpu.khz);
    entry->second.highest_khz = std::max(entry->second.highest_khz, *cpu.khz);
  }
  Build();
}

void CoresViewModel::SetMeasured(std::vector<MeasuredClock> measured) {
  measured_ = std::move(measured);
  Build();
}

const CoresRow* CoresViewModel::RowOfCpu(uint32_t cpu) const {
  for (const CoresRow& row : rows_) {
    if (row.level == CoresRowLevel::kCpu && row.cpu == cpu) return &row;
  }
  return nullptr;
}

void CoresViewModel::Build() {
  rows_.clear();
  note_.clear();
  clock_missing_ = false;
  if (!current_) return;
  const NowReading& now = *current_;

  std::map<uint32_t, NowValue<double>> loads;
  if (previous_) {
    for (NowLoad& load : LoadBetween(*previous_, now)) loads[load.cpu] = std::move(load.busy);
  }
  std::map<int, NowValue<double>> watts;
  for (NowPower& power : previous_ ? WattsBetween(*previous_, now) : WattsOfOneReading(now))
    watts[power.package] = std::move(power.watts);
  const std::string no_sensor =
      now.temperatures_gap ? Why(*now.temperatures_gap)
                           : "No sensor maps onto this CPU's core, CCD or package";
  const std::string per_package = "The kernel measures power for a whole package only";

  // Packages, then kinds of core in the order CoreKind lists them, then CPU numbers.
  std::vector<Group> groups;
  std::vector<const NowCpu*> offline;
  const NowCpu* first_online = nullptr;
  for (const NowCpu& cpu : now.cpus) {
    if (!cpu.online) {
      offline.push_back(&cpu);
      continue;
    }
    if (first_online == nullptr) first_online = &cpu;
    auto found = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
      return g.package == cpu.package.value_or(kUnknownPackage) && g.kind == cpu.kind;
    });
    if (found == groups.end()) {
      groups.push_back({cpu.package.value_or(kUnknownPackage), cpu.kind, {}});
      found = groups.end() - 1;
    }
    found->cpus.push_back(&cpu);
  }
  std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
    return std::pair(a.package, a.kind) < std::pair(b.package, b.kind);
  });

  clock_missing_ = first_online != nullptr &&
                   std::none_of(now.cpus.begin(), now.cpus.end(),
                                [](const NowCpu& cpu) { return cpu.online && cpu.khz.has_value(); });

  auto measured_of = [this](CoreKind kind) -> const MeasuredClock* {
    for (const MeasuredClock& m : measured_) {
      if (m.kind == kind && m.mhz) return &m;
    }
    return nullptr;
  };

  auto cpu_row = [&](const NowCpu& cpu, int depth) {
    CoresRow row;
    row.level = CoresRowLevel::kCpu;
    row.depth = depth;
    row.package = cpu.package;
    row.kind = cpu.kind;
    row.cpu = cpu.cpu;
    const std::string number = std::to_string(cpu.cpu);
    At(row, Column::kCpu) = {"CPU " + number,
                             "Logical CPU " + number +
                                 (cpu.kind == CoreKind::kGeneral
                                      ? std::string()
                                      : ", on a " + std::string(CoreKindName(cpu.kind)) + " core")};
    const std::string topology = "/sys/devices/system/cpu/cpu" + number + "/topology/core_id";
    if (!cpu.online) {
      const NowGap gap{NowGapReason::kOffline, "/sys/devices/system/cpu/online", 0};
      for (CoresCell& cell : row.cells) cell.hint = Why(gap);
      At(row, Column::kCpu).text = "CPU " + number;
      At(row, Column::kCpu).hint = "Logical CPU " + number + "\n" + Why(gap);
    } else {
      At(row, Column::kCore) = cpu.core ? CoresCell{std::to_string(*cpu.core), "The kernel's core id\nFrom " + topology}
                                        : CoresCell{"", Why({NowGapReason::kNotReported, topology, 0})};
      At(row, Column::kClock) =
          cpu.khz ? CoresCell{MhzText(*cpu.khz), From(cpu.khz)} : CoresCell{"", Why(cpu.khz.gap)};
      auto load = loads.find(cpu.cpu);
      if (!previous_) {
        At(row, Column::kLoad).hint = Why({NowGapReason::kNeedsTwoReadings, "/proc/stat", 0});
      } else if (load != loads.end() && load->second) {
        At(row, Column::kLoad) = {std::to_string(std::lround(*load->second * 100)) + " %",
                                  "Busy share of the time since the last refresh\nFrom /proc/stat"};
      } else if (load != loads.end()) {
        At(row, Column::kLoad).hint = Why(load->second.gap);
      } else {
        At(row, Column::kLoad).hint = Why({NowGapReason::kNotReported, "/proc/stat", 0});
      }
      const NowTemperature* sensor = TemperatureOf(now, cpu);
      if (sensor == nullptr) {
        At(row, Column::kTemperature).hint = no_sensor;
      } else if (sensor->celsius) {
        At(row, Column::kTemperature) = {CelsiusText(*sensor->celsius), SensorHint(*sensor)};
      } else {
        At(row, Column::kTemperature).hint = SensorName(*sensor) + "\n" + Why(sensor->celsius.gap);
      }
      At(row, Column::kPower).hint = per_package;
    }
    auto seen = seen_.find(cpu.cpu);
    if (seen != seen_.end()) {
      At(row, Column::kLowest) = {MhzText(seen->second.lowest_khz), "Lowest clock since the view opened"};
      At(row, Column::kHighest) = {MhzText(seen->second.highest_khz),
                                   "Highest clock since the view opened"};
    } else if (cpu.online) {
      At(row, Column::kLowest).hint = At(row, Column::kClock).hint;
      At(row, Column::kHighest).hint = At(row, Column::kClock).hint;
    }
    return row;
  };

  // What a group line shows of its CPUs: the average clock, the lowest and highest seen, the
  // average load, the hottest sensor.
  auto fill_group = [&](CoresRow& row, const std::vector<const NowCpu*>& cpus,
                        std::vector<const NowTemperature*> sensors) {
    double khz = 0, busy = 0;
    size_t clocks = 0, loaded = 0;
    std::optional<uint32_t> lowest, highest;
    std::set<std::pair<int, int>> cores;
    for (const NowCpu* cpu : cpus) {
      if (cpu->core) cores.emplace(cpu->die.value_or(0), *cpu->core);
      if (cpu->khz) {
        khz += *cpu->khz;
        ++clocks;
      }
      auto load = loads.find(cpu->cpu);
      if (load != loads.end() && load->second) {
        busy += *load->second;
        ++loaded;
      }
      auto seen = seen_.find(cpu->cpu);
      if (seen != seen_.end()) {
        lowest = std::min(lowest.value_or(UINT32_MAX), seen->second.lowest_khz);
        highest = std::max(highest.value_or(0), seen->second.highest_khz);
      }
    }
    const std::string of_cpus = Counted(cpus.size(), "CPU", "CPUs");
    At(row, Column::kCore) = {Counted(cores.size(), "core", "cores"),
                              "Cores of these " + of_cpus + " by the kernel's core ids"};
    const CoresRow first = cpu_row(*cpus.front(), 0);
    if (clocks > 0) {
      At(row, Column::kClock) = {MhzText(khz / static_cast<double>(clocks)),
                                 "Average of " + Counted(clocks, "CPU's clock", "CPUs' clocks")};
    } else if (const MeasuredClock* measured = measured_of(row.kind)) {
      At(row, Column::kClock) = {
          "\u2248" + FixedText(*measured->mhz, 0, separator_) + " MHz",
          "Measured: a chain of dependent additions timed on CPU " +
              std::to_string(measured->cpu.value_or(0)) +
              ", one addition a clock cycle\nThe kernel's own: " + first.Cell(Column::kClock).hint};
    } else {
      At(row, Column::kClock).hint = first.Cell(Column::kClock).hint;
    }
    if (lowest) {
      At(row, Column::kLowest) = {MhzText(*lowest), "Lowest clock of these " + of_cpus + " since the view opened"};
      At(row, Column::kHighest) = {MhzText(*highest), "Highest clock of these " + of_cpus + " since the view opened"};
    } else {
      At(row, Column::kLowest).hint = first.Cell(Column::kLowest).hint;
      At(row, Column::kHighest).hint = first.Cell(Column::kHighest).hint;
    }
    if (loaded > 0) {
      At(row, Column::kLoad) = {std::to_string(std::lround(busy / static_cast<double>(loaded) * 100)) + " %",
                                "Average load of " + Counted(loaded, "CPU", "CPUs") + "\nFrom /proc/stat"};
    } else {
      At(row, Column::kLoad).hint = first.Cell(Column::kLoad).hint;
    }
    At(row, Column::kTemperature) = HottestCell(sensors, no_sensor);
  };

  for (size_t i = 0; i < groups.size();) {
    const int package = groups[i].package;
    size_t end = i;
    std::vector<const NowCpu*> package_cpus;
    while (end < groups.size() && groups[end].package == package) {
      package_cpus.insert(package_cpus.end(), groups[end].cpus.begin(), groups[end].cpus.end());
      ++end;
    }
    const bool kinds = end - i > 1;
    CoresRow line;
    line.level = CoresRowLevel::kPackage;
    line.package = package;
    line.kind = groups[i].kind;
    if (package == kUnknownPackage) {
      At(line, Column::kCpu) = {"Unknown package",
                                "The kernel gives these CPUs no physical_package_id"};
    } else {
      At(line, Column::kCpu) = {"Package " + std::to_string(package),
                                "Physical package " + std::to_string(package) + ": " +
                                    Counted(package_cpus.size(), "CPU", "CPUs") + " online"};
    }
    std::vector<const NowTemperature*> package_sensors;
    for (const NowTemperature& sensor : now.temperatures) {
      if (sensor.package == package) package_sensors.push_back(&sensor);
    }
    fill_group(line, package_cpus, package_sensors);
    // A package of several kinds averages them; only its kind lines show a measured clock.
    if (kinds && At(line, Column::kClock).text.starts_with("\u2248")) At(line, Column::kClock).text.clear();
    auto power = watts.find(package);
    if (power == watts.end()) {
      At(line, Column::kPower).hint = Why({NowGapReason::kNotReported, "/sys/class/powercap", 0});
    } else if (power->second) {
      At(line, Column::kPower) = {FixedText(*power->second, 1, separator_) + " W",
                                  "Energy over the time since the last refresh\nFrom " + power->second.source};
    } else {
      At(line, Column::kPower).hint = Why(power->second.gap);
    }
    rows_.push_back(std::move(line));
    for (; i < end; ++i) {
      const Group& group = groups[i];
      if (kinds) {
        CoresRow kind_line;
        kind_line.level = CoresRowLevel::kKind;
        kind_line.depth = 1;
        kind_line.package = package;
        kind_line.kind = group.kind;
        At(kind_line, Column::kCpu) = {KindTitle(group.kind),
                                       Capitalised(CoreKindName(group.kind)) + " cores of package " +
                                           std::to_string(package) + ": " +
                                           Counted(group.cpus.size(), "CPU", "CPUs")};
        std::vector<const NowTemperature*> sensors;
        for (const NowCpu* cpu : group.cpus) {
          const NowTemperature* sensor = TemperatureOf(now, *cpu);
          if (sensor != nullptr && std::find(sensors.begin(), sensors.end(), sensor) == sensors.end())
            sensors.push_back(sensor);
        }
        fill_group(kind_line, group.cpus, std::move(sensors));
        At(kind_line, Column::kPower).hint = per_package;
        rows_.push_back(std::move(kind_line));
      }
      for (const NowCpu* cpu : group.cpus) rows_.push_back(cpu_row(*cpu, kinds ? 2 : 1));
    }
  }

  if (!offline.empty()) {
    CoresRow line;
    line.level = CoresRowLevel::kOffline;
    const std::string why = Why({NowGapReason::kOffline, "/sys/devices/system/cpu/online", 0});
    for (CoresCell& cell : line.cells) cell.hint = why;
    At(line, Column::kCpu) = {"Offline", "CPUs the kernel has taken offline: it gives them no figures"};
    At(line, Column::kCore).text = Counted(offline.size(), "CPU", "CPUs");
    rows_.push_back(std::move(line));
    for (const NowCpu* cpu : offline) rows_.push_back(cpu_row(*cpu, 1));
  }

  if (first_online == nullptr) {
    note_ = "No CPU is online.";
  } else if (clock_missing_) {
    note_ = first_online->khz.gap.reason == NowGapReason::kCounterRateOnly
                ? "The kernel reports no clock for these CPUs: its figure is only the time-stamp "
                  "counter's rate, as in most virtual machines."
                : "The kernel reports no clock for these CPUs (" +
                      std::string(NowGapReasonText(first_online->khz.gap.reason)) + ").";
    std::string measured;
    for (const MeasuredClock& clock : measured_) {
      if (!clock.mhz) continue;
      measured += (measured.empty() ? " Measured: " : ", ") +
                  (clock.kind == CoreKind::kGeneral ? std::string("cores")
                                                    : std::string(CoreKindName(clock.kind)) + " cores") +
                  " \u2248" + FixedText(*clock.mhz, 0, separator_) + " MHz";
    }
    note_ += measured.empty() ? " Measure times one core of each kind with a chain of dependent "
                                "additions, loading that core fully while it measures."
                              : measured + ".";
  } else if (first_online->clock_source) {
    note_ = "Clocks from the kernel's " + std::string(NowClockSourceName(*first_online->clock_source)) +
            ", refreshed every second; the hints tell where each figure comes from.";
  }
}

std::vector<MeasuredClock> MeasureKindClocks(const Machine& machine, TimeSource& time,
                                             const AdditionChain& chain) {
  const ProcessorTopology topology = ComputeTopology(machine);
  const std::vector<std::optional<double>> clocks =
      MeasureCoreClockPerKind(topology, machine, time, chain);
  std::vector<MeasuredClock> measured;
  for (size_t i = 0; i < topology.core_types.size() && i < clocks.size(); ++i) {
    const CoreKindGroup& kind = topology.core_types[i];
    MeasuredClock clock{kind.type, std::nullopt, clocks[i]};
    if (kind.cpu && *kind.cpu < machine.numbers.size()) clock.cpu = machine.numbers[*kind.cpu];
    measured.push_back(clock);
  }
  return measured;
}
