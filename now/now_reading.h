// A reading of the machine now, taken from the kernel's files under a root folder: each logical
// CPU's clock, limits and ticks, placed on its package and core; the temperature sensors placed
// on packages, cores and CCDs; each package's energy counter. A reading is a value; two of them
// give load and watts (now_interval.h).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cpu/machine.h"
#include "cpu/topology.h"
#include "now/kernel_values.h"
#include "now/now_value.h"

// Where a CPU's clock now came from, best first.
enum class NowClockSource : uint8_t {
  kAverage,   // cpufreq/cpuinfo_avg_freq: the hardware's average over the last milliseconds
  kScaling,   // cpufreq/scaling_cur_freq
  kCpuinfo,   // "cpu MHz" of /proc/cpuinfo
};

// "cpuinfo_avg_freq", "scaling_cur_freq", "proc_cpuinfo".
std::string_view NowClockSourceName(NowClockSource source);

struct NowCpu {
  uint32_t cpu = 0;
  bool online = false;
  // The kernel's topology ids (online CPUs only) and the id of its level-3 cache.
  std::optional<int> package, die, core, l3;
  // The CCD as the temperature driver numbers them (Tccd1 is 1): the package's level-3 caches
  // in order, where there are as many as CCD sensors (each CCD holds one L3 on the parts whose
  // CCDs k10temp counts); else none.
  std::optional<int> ccd;
  // From the CPU's own CPUID answers where the machine was read, else the kernel's lists of
  // core and atom CPUs, else general.
  CoreKind kind = CoreKind::kGeneral;

  // In kHz, as the kernel gives them.
  NowValue<uint32_t> khz;
  std::optional<NowClockSource> clock_source;
  NowValue<uint32_t> min_khz;   // cpuinfo_min_freq
  NowValue<uint32_t> max_khz;   // cpuinfo_max_freq
  NowValue<uint32_t> base_khz;  // base_frequency, else the firmware's CPPC nominal_freq
  // amd-pstate's own limits, and its preferred-core ranking, where the driver is amd-pstate.
  NowValue<uint32_t> amd_pstate_max_khz;
  NowValue<uint32_t> amd_pstate_lowest_nonlinear_khz;
  NowValue<uint32_t> amd_pstate_prefcore_ranking;
  // The firmware's CPPC performance scale (acpi_cppc/), where it has one.
  NowValue<uint32_t> cppc_highest_perf;
  NowValue<uint32_t> cppc_nominal_perf;
  NowValue<std::string> driver;    // scaling_driver
  NowValue<std::string> governor;  // scaling_governor
  // This CPU's line of /proc/stat; load needs two readings.
  NowValue<CpuTicks> ticks;
};

// What a sensor measures, and so where it belongs.
enum class NowSensorKind : uint8_t {
  kPackage,  // coretemp "Package id N", x86_pkg_temp
  kCore,     // coretemp "Core N"
  kControl,  // k10temp/zenpower Tctl: the control temperature, offset on some parts
  kDie,      // Tdie
  kCcd,      // TccdN
  kOther,
};

struct NowTemperature {
  // The hwmon driver ("coretemp", "k10temp", "zenpower") or the thermal zone's type
  // ("x86_pkg_temp").
  std::string sensor;
  // The driver's label ("Package id 0", "Core 8", "Tccd2"), else the file's name ("temp1").
  std::string label;
  NowSensorKind kind = NowSensorKind::kOther;
  // The package it belongs to, and its core (the kernel's core_id) or CCD (as the driver
  // numbers them: Tccd1 is 1).
  std::optional<int> package, core, ccd;
  NowValue<double> celsius;
  NowValue<double> critical_celsius;
  NowValue<double> max_celsius;
};

// One package's energy counter (powercap's intel-rapl zone, also on AMD).
struct NowEnergy {
  int package = 0;
  // "/sys/class/powercap/intel-rapl:0"
  std::string zone;
  NowValue<uint64_t> microjoules;
  // Where the counter wraps; 0 when unknown.
  uint64_t range_microjoules = 0;
};

struct NowReading {
  // CLOCK_MONOTONIC when the reading began.
  std::chrono::nanoseconds taken{0};
  // Every present CPU, in order of number.
  std::vector<NowCpu> cpus;
  std::vector<NowTemperature> temperatures;
  // Why there is no sensor at all, where there is none.
  std::optional<NowGap> temperatures_gap;
  std::vector<NowEnergy> energy;
  std::optional<NowGap> energy_gap;

  const NowCpu* Find(uint32_t cpu) const;
  // The packages the CPUs are on, ascending.
  std::vector<int> Packages() const;
};

// The sensor that speaks for a CPU: its core's, else its CCD's, else its package's; nothing
// where no sensor maps onto it.
const NowTemperature* TemperatureOf(const NowReading& reading, const NowCpu& cpu);

// Each read CPU's kind of core from its CPUID answers, by CPU number.
using NowCoreKinds = std::vector<std::pair<uint32_t, CoreKind>>;
NowCoreKinds CoreKindsOf(const Machine& machine);

struct NowReaderOptions {
  // The figures that change only when the machine is set up anew (topology, limits, driver,
  // governor, which sensors there are) are read again at least this often, and whenever the
  // online CPUs change or a sensor's file goes missing; zero reads them on every reading.
  std::chrono::milliseconds rescan{10000};
};

class KernelFiles;

// Takes readings of one root folder. Not shared between threads: each reader keeps what it read
// last, and the files whose figures move open, so that a refresh reads only those, each with one
// system call. Movable, not copyable.
class NowReader {
 public:
  // `root` holds the machine's /sys and /proc: "/" or a recorded tree. `kinds` places the CPUs
  // on their kinds of core where the kernel's lists do not tell them all (low-power cores).
  explicit NowReader(std::string root = "/", NowCoreKinds kinds = {}, NowReaderOptions options = {});
  ~NowReader();
  NowReader(NowReader&&) noexcept;
  NowReader& operator=(NowReader&&) noexcept;

  // One reading; never throws, never waits on a device.
  NowReading Read();

  const std::string& root() const { return root_; }

 private:
  std::string root_;
  NowCoreKinds kinds_;
  NowReaderOptions options_;
  std::unique_ptr<KernelFiles> files_;
  std::optional<NowReading> last_;
  std::chrono::nanoseconds last_scan_{0};
};
