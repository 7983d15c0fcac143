// The kernel's view of the logical CPUs (sysfs topology, kinds of core, cpufreq), read from a
// root folder so that tests can give it a fake tree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The PMU folders hybrid Intel parts have: /sys/devices/cpu_core and /sys/devices/cpu_atom.
enum class KernelCoreKind { kUnknown, kCore, kAtom };

struct KernelCpu {
  uint32_t number = 0;
  bool online = false;
  // cpuN/topology; the kernel gives them for online CPUs only. A negative id is none.
  std::optional<int> package, die, core, cluster;
  KernelCoreKind kind = KernelCoreKind::kUnknown;
  // cpuN/cpufreq, in kHz: cpuinfo_max_freq, base_frequency, scaling_cur_freq.
  std::optional<uint32_t> max_khz, base_khz, cur_khz;
};

// Every present CPU, online or not, in order of number; empty where the tree cannot be read.
struct KernelCpuTree {
  std::vector<KernelCpu> cpus;
  const KernelCpu* Find(uint32_t number) const;
};

struct KernelTreeRoots {
  std::string cpus = "/sys/devices/system/cpu";
  std::string devices = "/sys/devices";
};

KernelCpuTree ReadKernelCpuTree(const KernelTreeRoots& roots = {});
// The same in two steps, so that each CPU's files can be read beside other work: the lists
// (present, online, the kinds), then one CPU's topology ids and clock rates (online CPUs only).
KernelCpuTree ReadKernelCpuLists(const KernelTreeRoots& roots = {});
void ReadKernelCpuFiles(const KernelTreeRoots& roots, KernelCpu& cpu);
// One online CPU's topology ids alone, for readers that take its clock files on their own.
void ReadKernelCpuTopology(const KernelTreeRoots& roots, KernelCpu& cpu);

// The kernel's CPU list format, "0-3,8,10-11" (a trailing newline allowed); nothing for text
// that is not one, or a list of more CPUs than a kernel has (8192).
std::optional<std::vector<uint32_t>> ParseCpuList(std::string_view text);
// A decimal integer as the kernel writes one number to a file: an optional minus, at most 12
// digits, blanks and the line end around it allowed; nothing for anything else.
std::optional<int64_t> ParseKernelInteger(std::string_view text);
