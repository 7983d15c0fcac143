// The figures in the kernel's many-line files, parsed as pure functions of their text: the
// fuzz target feeds them anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// One CPU's line of /proc/stat, in the kernel's ticks (USER_HZ).
struct CpuTicks {
  uint32_t cpu = 0;
  // All but idle and iowait.
  uint64_t busy = 0;
  uint64_t total = 0;
  bool operator==(const CpuTicks&) const = default;
};

// The "cpuN" lines of /proc/stat (the summed "cpu" line left out), in the file's order; a line
// that is not one is skipped.
std::vector<CpuTicks> ParseProcStat(std::string_view text);

// One processor's block of /proc/cpuinfo.
struct CpuinfoClock {
  uint32_t cpu = 0;
  // "cpu MHz", in kHz.
  std::optional<uint32_t> khz;
  // Whether its flags name aperfmperf; without those counters the kernel's "cpu MHz" is the
  // time-stamp counter's rate.
  bool aperfmperf = false;
  bool operator==(const CpuinfoClock&) const = default;
};

std::vector<CpuinfoClock> ParseCpuinfoClocks(std::string_view text);

// A decimal number of MHz as /proc/cpuinfo writes one ("2096.029"), in kHz.
std::optional<uint32_t> ParseMhzAsKhz(std::string_view text);
