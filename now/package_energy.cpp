// Files as Documentation/power/powercap/powercap.rst gives them: a top zone "intel-rapl:N" per
// package named "package-N", its counter energy_uj in microjoules wrapping at
// max_energy_range_uj. Since the counters were found to leak what a CPU computes, kernels make
// energy_uj readable by root only: a user's read fails with EACCES and says "needs root".
#include "now/package_energy.h"

#include <algorithm>

#include "cpu/kernel_cpu_tree.h"

namespace {

NowValue<uint64_t> Counter(const KernelFiles& files, const std::string& file,
                           KernelFiles::Keep keep = KernelFiles::Keep::kClose) {
  NowValue<int64_t> number = files.Integer(file, keep);
  if (!number) return NowValue<uint64_t>::Missing(number.gap);
  if (*number < 0) return NowValue<uint64_t>::Missing(NowGapReason::kNotANumber, file);
  return NowValue<uint64_t>::Of(static_cast<uint64_t>(*number), file);
}

}  // namespace

NowEnergyZones ReadPackageEnergy(const KernelFiles& files) {
  NowEnergyZones found;
  for (const std::string& name : files.List("/sys/class/powercap")) {
    // Top zones only: "intel-rapl:0", not its parts "intel-rapl:0:0".
    if (name.rfind("intel-rapl:", 0) != 0 || name.find(':') != name.rfind(':')) continue;
    const std::string zone = "/sys/class/powercap/" + name;
    NowValue<std::string> label = files.Word(zone + "/name");
    if (!label || label.figure->rfind("package-", 0) != 0) continue;
    std::optional<int64_t> package = ParseKernelInteger(label.figure->substr(8));
    if (!package || *package < 0 || *package > 65535) continue;
    NowEnergy energy;
    energy.package = static_cast<int>(*package);
    energy.zone = zone;
    energy.microjoules = Counter(files, zone + "/energy_uj", KernelFiles::Keep::kOpen);
    NowValue<uint64_t> range = Counter(files, zone + "/max_energy_range_uj");
    energy.range_microjoules = range ? *range : 0;
    found.zones.push_back(std::move(energy));
  }
  std::sort(found.zones.begin(), found.zones.end(),
            [](const NowEnergy& a, const NowEnergy& b) { return a.package < b.package; });
  if (found.zones.empty()) found.gap = NowGap{NowGapReason::kNotReported, "/sys/class/powercap", 0};
  return found;
}

void RereadPackageEnergy(const KernelFiles& files, std::vector<NowEnergy>& zones) {
  for (NowEnergy& energy : zones)
    energy.microjoules = Counter(files, energy.zone + "/energy_uj", KernelFiles::Keep::kOpen);
}
