// Fuzzes the parsing of the kernel's files a reading takes: /proc/stat, /proc/cpuinfo, CPU
// lists and single numbers. Each parser gets the whole input; what it gives must hold together.
// fuzz-links: halvane_core
// fuzz-seeds: fuzz/seeds/now_kernel_files tests/data/sys-trees/hybrid-laptop/proc
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cpu/kernel_cpu_tree.h"
#include "now/kernel_values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const CpuTicks& ticks : ParseProcStat(text)) {
    if (ticks.busy > ticks.total || ticks.cpu >= (1u << 20)) std::abort();
  }
  for (const CpuinfoClock& clock : ParseCpuinfoClocks(text)) {
    if (clock.cpu >= (1u << 20) || (clock.khz && *clock.khz == 0)) std::abort();
  }
  if (auto khz = ParseMhzAsKhz(text); khz && *khz == 0) std::abort();
  if (auto number = ParseKernelInteger(text); number && (*number > 999999999999 || *number < -999999999999))
    std::abort();
  if (auto cpus = ParseCpuList(text); cpus && cpus->size() > 8192) std::abort();
  return 0;
}
