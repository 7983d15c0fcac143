// Reading the kernel's CPU files: present and online lists, each online CPU's topology ids and
// clock rates, and the hybrid parts' lists of core and atom CPUs.
//
// File meanings: the kernel's Documentation/ABI/stable/sysfs-devices-system-cpu and
// Documentation/admin-guide/pm/cpufreq.rst (cpuinfo_max_freq, scaling_cur_freq in kHz;
// base_frequency from intel_pstate and amd-pstate).
#include "cpu/kernel_cpu_tree.h"

#include <algorithm>

#include "platform/bounded_file.h"
#include "platform/text_fields.h"

namespace {

// A kernel has at most 8192 CPUs (CONFIG_NR_CPUS); its lists and numbers stay far below 64 KiB.
constexpr uint32_t kMostCpus = 8192;
constexpr TextLimits kKernelFileLimits{64 * 1024, 64 * 1024, std::chrono::milliseconds(0)};

std::optional<std::string> ReadFile(const std::string& path) {
  try {
    return ReadBoundedTextFile(path, kKernelFileLimits, "kernel CPU file");
  } catch (const TextFileError&) {
    return std::nullopt;
  }
}

std::optional<int> ReadId(const std::string& path) {
  auto text = ReadFile(path);
  if (!text) return std::nullopt;
  auto value = ParseKernelInteger(*text);
  if (!value || *value < 0 || *value > INT32_MAX) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<uint32_t> ReadKhz(const std::string& path) {
  auto text = ReadFile(path);
  if (!text) return std::nullopt;
  auto value = ParseKernelInteger(*text);
  if (!value || *value <= 0 || *value > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(*value);
}

std::optional<std::vector<uint32_t>> ReadCpuList(const std::string& path) {
  auto text = ReadFile(path);
  if (!text) return std::nullopt;
  return ParseCpuList(*text);
}

bool Contains(const std::vector<uint32_t>& sorted, uint32_t number) {
  return std::binary_search(sorted.begin(), sorted.end(), number);
}

}  // namespace

std::optional<int64_t> ParseKernelInteger(std::string_view text) {
  text = TrimBlanks(text);
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::optional<uint64_t> digits = ParseDigits(text, 12);
  if (!digits) return std::nullopt;
  const auto value = static_cast<int64_t>(*digits);
  return negative ? -value : value;
}

std::optional<std::vector<uint32_t>> ParseCpuList(std::string_view text) {
  text = TrimBlanks(text);
  std::vector<uint32_t> cpus;
  while (!text.empty()) {
    size_t comma = text.find(',');
    std::string_view range = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    if (comma != std::string_view::npos && text.empty()) return std::nullopt;
    size_t dash = range.find('-');
    auto first = ParseKernelInteger(range.substr(0, dash));
    auto last = dash == std::string_view::npos ? first : ParseKernelInteger(range.substr(dash + 1));
    if (!first || !last || *first < 0 || *last < *first || *last >= kMostCpus) return std::nullopt;
    if (cpus.size() + static_cast<size_t>(*last - *first) >= kMostCpus) return std::nullopt;
    for (int64_t n = *first; n <= *last; ++n) cpus.push_back(static_cast<uint32_t>(n));
  }
  std::sort(cpus.begin(), cpus.end());
  cpus.erase(std::unique(cpus.begin(), cpus.end()), cpus.end());
  return cpus;
}

const KernelCpu* KernelCpuTree::Find(uint32_t number) const {
  auto found = std::lower_bound(cpus.begin(), cpus.end(), number,
                                [](const KernelCpu& cpu, uint32_t n) { return cpu.number < n; });
  return found != cpus.end() && found->number == number ? &*found : nullptr;
}

KernelCpuTree ReadKernelCpuTree(const KernelTreeRoots& roots) {
  KernelCpuTree tree = ReadKernelCpuLists(roots);
  for (KernelCpu& cpu : tree.cpus) ReadKernelCpuFiles(roots, cpu);
  return tree;
}

void ReadKernelCpuTopology(const KernelTreeRoots& roots, KernelCpu& cpu) {
  if (!cpu.online) return;
  const std::string folder = roots.cpus + "/cpu" + std::to_string(cpu.number) + "/topology/";
  cpu.package = ReadId(folder + "physical_package_id");
  cpu.die = ReadId(folder + "die_id");
  cpu.core = ReadId(folder + "core_id");
  cpu.cluster = ReadId(folder + "cluster_id");
}

void ReadKernelCpuFiles(const KernelTreeRoots& roots, KernelCpu& cpu) {
  if (!cpu.online) return;
  ReadKernelCpuTopology(roots, cpu);
  const std::string folder = roots.cpus + "/cpu" + std::to_string(cpu.number);
  cpu.max_khz = ReadKhz(folder + "/cpufreq/cpuinfo_max_freq");
  cpu.base_khz = ReadKhz(folder + "/cpufreq/base_frequency");
  cpu.cur_khz = ReadKhz(folder + "/cpufreq/scaling_cur_freq");
}

KernelCpuTree ReadKernelCpuLists(const KernelTreeRoots& roots) {
  KernelCpuTree tree;
  auto present = ReadCpuList(roots.cpus + "/present");
  if (!present) present = ReadCpuList(roots.cpus + "/possible");
  if (!present) return tree;
  // Without an online list every present CPU is taken to be online, as on kernels without
  // CPU hot-plug.
  const std::vector<uint32_t> online = ReadCpuList(roots.cpus + "/online").value_or(*present);
  const std::vector<uint32_t> cores =
      ReadCpuList(roots.devices + "/cpu_core/cpus").value_or(std::vector<uint32_t>{});
  const std::vector<uint32_t> atoms =
      ReadCpuList(roots.devices + "/cpu_atom/cpus").value_or(std::vector<uint32_t>{});
  for (uint32_t number : *present) {
    KernelCpu cpu;
    cpu.number = number;
    cpu.online = Contains(online, number);
    if (Contains(cores, number)) cpu.kind = KernelCoreKind::kCore;
    if (Contains(atoms, number)) cpu.kind = KernelCoreKind::kAtom;
    tree.cpus.push_back(cpu);
  }
  return tree;
}
