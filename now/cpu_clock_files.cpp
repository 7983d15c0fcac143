// File meanings: the kernel's Documentation/admin-guide/pm/cpufreq.rst (cpuinfo_avg_freq,
// scaling_cur_freq, cpuinfo_min_freq and cpuinfo_max_freq in kHz; scaling_driver,
// scaling_governor), intel_pstate.rst and amd-pstate.rst (base_frequency, amd_pstate_max_freq,
// amd_pstate_lowest_nonlinear_freq, amd_pstate_prefcore_ranking), admin-guide/acpi/cppc_sysfs.rst
// (acpi_cppc/highest_perf, nominal_perf; nominal_freq in MHz), and x86's cpuinfo: without the
// APERF/MPERF counters (flag aperfmperf) "cpu MHz" is the time-stamp counter's rate.
#include "now/cpu_clock_files.h"

#include <algorithm>

namespace {

std::string CpuFolder(uint32_t cpu) { return "/sys/devices/system/cpu/cpu" + std::to_string(cpu); }

NowValue<uint32_t> Positive(NowValue<int64_t> number, int64_t scale = 1) {
  if (!number) return NowValue<uint32_t>::Missing(number.gap);
  if (*number <= 0 || *number > UINT32_MAX / scale)
    return NowValue<uint32_t>::Missing(NowGapReason::kNotANumber, number.source);
  return NowValue<uint32_t>::Of(static_cast<uint32_t>(*number * scale), number.source);
}

NowValue<uint32_t> Khz(const KernelFiles& files, const std::string& file,
                       KernelFiles::Keep keep = KernelFiles::Keep::kClose) {
  return Positive(files.Integer(file, keep));
}

}  // namespace

std::string_view NowClockSourceName(NowClockSource source) {
  switch (source) {
    case NowClockSource::kAverage: return "cpuinfo_avg_freq";
    case NowClockSource::kScaling: return "scaling_cur_freq";
    case NowClockSource::kCpuinfo: return "proc_cpuinfo";
  }
  return "";
}

void ReadCpuClockLimits(const KernelFiles& files, NowCpu& cpu) {
  const std::string folder = CpuFolder(cpu.cpu);
  const std::string cpufreq = folder + "/cpufreq/";
  cpu.min_khz = Khz(files, cpufreq + "cpuinfo_min_freq");
  cpu.max_khz = Khz(files, cpufreq + "cpuinfo_max_freq");
  cpu.base_khz = Khz(files, cpufreq + "base_frequency");
  if (!cpu.base_khz && cpu.base_khz.gap.reason == NowGapReason::kNotReported) {
    NowValue<uint32_t> nominal = Positive(files.Integer(folder + "/acpi_cppc/nominal_freq"), 1000);
    if (nominal) cpu.base_khz = nominal;
  }
  cpu.amd_pstate_max_khz = Khz(files, cpufreq + "amd_pstate_max_freq");
  cpu.amd_pstate_lowest_nonlinear_khz = Khz(files, cpufreq + "amd_pstate_lowest_nonlinear_freq");
  cpu.amd_pstate_prefcore_ranking = Khz(files, cpufreq + "amd_pstate_prefcore_ranking");
  cpu.cppc_highest_perf = Khz(files, folder + "/acpi_cppc/highest_perf");
  cpu.cppc_nominal_perf = Khz(files, folder + "/acpi_cppc/nominal_perf");
  cpu.driver = files.Word(cpufreq + "scaling_driver");
  cpu.governor = files.Word(cpufreq + "scaling_governor");
}

void ReadCpuClocks(const KernelFiles& files, std::vector<NowCpu>& cpus) {
  bool needs_cpuinfo = false;
  for (NowCpu& cpu : cpus) {
    if (!cpu.online) continue;
    const std::string cpufreq = CpuFolder(cpu.cpu) + "/cpufreq/";
    // A CPU whose clock came from the summary file last time has no cpufreq file to try.
    if (cpu.clock_source == NowClockSource::kCpuinfo) {
      needs_cpuinfo = true;
      continue;
    }
    if (cpu.clock_source != NowClockSource::kScaling) {
      cpu.khz = Khz(files, cpufreq + "cpuinfo_avg_freq", KernelFiles::Keep::kOpen);
      cpu.clock_source = NowClockSource::kAverage;
    }
    if (!cpu.khz || cpu.clock_source == NowClockSource::kScaling) {
      NowValue<uint32_t> scaling =
          Khz(files, cpufreq + "scaling_cur_freq", KernelFiles::Keep::kOpen);
      // The gap that says most: a cpufreq folder without the file says less than one without
      // any figure.
      if (scaling || !cpu.khz || cpu.clock_source == NowClockSource::kScaling) {
        cpu.khz = std::move(scaling);
        cpu.clock_source = NowClockSource::kScaling;
      }
    }
    if (!cpu.khz) {
      cpu.clock_source.reset();
      needs_cpuinfo = true;
    }
  }
  if (!needs_cpuinfo) return;
  // A machine of 384 CPUs writes about 600 KiB.
  const NowValue<std::string> text = files.Text("/proc/cpuinfo", 8 * 1024 * 1024);
  std::vector<CpuinfoClock> clocks;
  if (text) clocks = ParseCpuinfoClocks(*text.figure);
  std::sort(clocks.begin(), clocks.end(),
            [](const CpuinfoClock& a, const CpuinfoClock& b) { return a.cpu < b.cpu; });
  for (NowCpu& cpu : cpus) {
    if (!cpu.online || (cpu.khz && cpu.clock_source != NowClockSource::kCpuinfo)) continue;
    auto found = std::lower_bound(clocks.begin(), clocks.end(), cpu.cpu,
                                  [](const CpuinfoClock& c, uint32_t n) { return c.cpu < n; });
    if (found == clocks.end() || found->cpu != cpu.cpu || !found->khz) {
      // The cpufreq folder's gap stands; a figure from the last reading does not.
      if (cpu.khz) {
        cpu.khz = NowValue<uint32_t>::Missing(
            text ? NowGap{NowGapReason::kNotReported, "/proc/cpuinfo", 0} : text.gap);
      }
      cpu.clock_source.reset();
    } else if (!found->aperfmperf) {
      cpu.khz = NowValue<uint32_t>::Missing(NowGapReason::kCounterRateOnly, "/proc/cpuinfo");
      cpu.clock_source.reset();
    } else {
      cpu.khz = NowValue<uint32_t>::Of(*found->khz, "/proc/cpuinfo");
      cpu.clock_source = NowClockSource::kCpuinfo;
    }
  }
}
