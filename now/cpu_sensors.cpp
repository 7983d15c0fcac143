// Labels and files as the kernel's hwmon documents give them: Documentation/hwmon/sysfs-interface
// (tempN_input, tempN_crit, tempN_max in millidegrees Celsius, tempN_label), coretemp.rst
// ("Package id N" for the package, "Core N" with N the core's core_id), k10temp.rst (Tctl,
// Tdie, Tccd1..8, one device per package) and the thermal zones' type and temp
// (Documentation/ABI/testing/sysfs-class-thermal). zenpower labels as k10temp does.
#include "now/cpu_sensors.h"

#include <algorithm>
#include <string_view>

#include "cpu/kernel_cpu_tree.h"

namespace {

struct Device {
  std::string folder;  // "/sys/class/hwmon/hwmon3"
  std::string driver;
  std::string place;   // the device's real folder, an order that survives renumbering
};

// The number after a prefix ("temp12_input" with "temp" gives 12), where the rest is `suffix`.
std::optional<int> NumberBetween(std::string_view name, std::string_view prefix,
                                 std::string_view suffix) {
  if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
      name.substr(name.size() - suffix.size()) != suffix)
    return std::nullopt;
  std::optional<int64_t> number =
      ParseKernelInteger(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
  if (!number || *number < 0 || *number > 100000) return std::nullopt;
  return static_cast<int>(*number);
}

NowValue<double> Celsius(const KernelFiles& files, const std::string& file,
                         KernelFiles::Keep keep = KernelFiles::Keep::kClose) {
  NowValue<int64_t> milli = files.Integer(file, keep);
  if (!milli) return NowValue<double>::Missing(milli.gap);
  // Beyond what any sensor of a working processor reports: a broken one's answer.
  if (*milli < -100000 || *milli > 300000)
    return NowValue<double>::Missing(NowGapReason::kNotANumber, file);
  return NowValue<double>::Of(static_cast<double>(*milli) / 1000.0, file);
}

void PlaceByLabel(NowTemperature& sensor) {
  const std::string_view label = sensor.label;
  if (auto package = NumberBetween(label, "Package id ", "")) {
    sensor.kind = NowSensorKind::kPackage;
    sensor.package = *package;
  } else if (auto core = NumberBetween(label, "Core ", "")) {
    sensor.kind = NowSensorKind::kCore;
    sensor.core = *core;
  } else if (auto ccd = NumberBetween(label, "Tccd", "")) {
    sensor.kind = NowSensorKind::kCcd;
    sensor.ccd = *ccd;
  } else if (label == "Tctl") {
    sensor.kind = NowSensorKind::kControl;
  } else if (label == "Tdie") {
    sensor.kind = NowSensorKind::kDie;
  }
}

std::vector<Device> FindDevices(const KernelFiles& files, bool& any) {
  std::vector<Device> devices;
  const std::vector<std::string> names = files.List("/sys/class/hwmon");
  any = !names.empty();
  for (const std::string& name : names) {
    Device device{"/sys/class/hwmon/" + name, "", ""};
    NowValue<std::string> driver = files.Word(device.folder + "/name");
    // Kernels before 3.x kept the name in the device's folder.
    if (!driver) driver = files.Word(device.folder + "/device/name");
    if (!driver) continue;
    device.driver = *driver.figure;
    if (device.driver != "coretemp" && device.driver != "k10temp" && device.driver != "zenpower")
      continue;
    device.place = files.RealFolder(device.folder).value_or(device.folder);
    devices.push_back(std::move(device));
  }
  std::sort(devices.begin(), devices.end(),
            [](const Device& a, const Device& b) { return a.place < b.place; });
  return devices;
}

void ReadDevice(const KernelFiles& files, const Device& device, int order,
                std::vector<NowTemperature>& out) {
  std::vector<std::pair<int, std::string>> inputs;
  for (const std::string& name : files.List(device.folder)) {
    if (auto n = NumberBetween(name, "temp", "_input")) inputs.emplace_back(*n, name);
  }
  std::sort(inputs.begin(), inputs.end());
  const size_t first = out.size();
  std::optional<int> package;
  for (const auto& [n, name] : inputs) {
    const std::string stem = device.folder + "/temp" + std::to_string(n);
    NowTemperature sensor;
    sensor.sensor = device.driver;
    NowValue<std::string> label = files.Word(stem + "_label");
    sensor.label = label ? *label.figure : "temp" + std::to_string(n);
    PlaceByLabel(sensor);
    if (sensor.kind == NowSensorKind::kPackage) package = sensor.package;
    sensor.celsius = Celsius(files, stem + "_input", KernelFiles::Keep::kOpen);
    sensor.critical_celsius = Celsius(files, stem + "_crit");
    sensor.max_celsius = Celsius(files, stem + "_max");
    out.push_back(std::move(sensor));
  }
  // coretemp names its package in a label; k10temp and zenpower have one device per package,
  // in the order of their PCI functions.
  if (!package) package = order;
  for (size_t i = first; i < out.size(); ++i) out[i].package = package;
}

// x86_pkg_temp zones, one per package in package order.
void ReadPackageZones(const KernelFiles& files, std::vector<NowTemperature>& out) {
  std::vector<std::pair<int, std::string>> zones;
  for (const std::string& name : files.List("/sys/class/thermal")) {
    if (auto n = NumberBetween(name, "thermal_zone", "")) zones.emplace_back(*n, name);
  }
  std::sort(zones.begin(), zones.end());
  int package = 0;
  for (const auto& [n, name] : zones) {
    const std::string folder = "/sys/class/thermal/" + name;
    NowValue<std::string> type = files.Word(folder + "/type");
    if (!type || *type.figure != "x86_pkg_temp") continue;
    NowTemperature sensor;
    sensor.sensor = "x86_pkg_temp";
    sensor.label = name;
    sensor.kind = NowSensorKind::kPackage;
    sensor.package = package++;
    sensor.celsius = Celsius(files, folder + "/temp", KernelFiles::Keep::kOpen);
    sensor.critical_celsius = NowValue<double>::Missing(NowGapReason::kNotReported);
    sensor.max_celsius = NowValue<double>::Missing(NowGapReason::kNotReported);
    out.push_back(std::move(sensor));
  }
}

const std::string& InputFile(const NowTemperature& sensor) {
  return sensor.celsius ? sensor.celsius.source : sensor.celsius.gap.file;
}

}  // namespace

NowSensors ReadCpuSensors(const KernelFiles& files) {
  NowSensors sensors;
  bool any_hwmon = false;
  std::vector<Device> devices = FindDevices(files, any_hwmon);
  int order_of[3] = {0, 0, 0};
  for (const Device& device : devices) {
    const int which = device.driver == "coretemp" ? 0 : device.driver == "k10temp" ? 1 : 2;
    ReadDevice(files, device, order_of[which]++, sensors.temperatures);
  }
  const bool has_package = std::any_of(
      sensors.temperatures.begin(), sensors.temperatures.end(), [](const NowTemperature& t) {
        return t.kind != NowSensorKind::kCore && t.kind != NowSensorKind::kOther;
      });
  if (!has_package) ReadPackageZones(files, sensors.temperatures);
  if (sensors.temperatures.empty()) {
    sensors.gap = NowGap{NowGapReason::kNotReported, any_hwmon ? "/sys/class/hwmon/*/name"
                                                                : "/sys/class/hwmon", 0};
  }
  return sensors;
}

bool RereadCpuSensors(const KernelFiles& files, std::vector<NowTemperature>& temperatures) {
  for (NowTemperature& sensor : temperatures) {
    const std::string file = InputFile(sensor);
    if (file.empty()) return false;
    sensor.celsius = Celsius(files, file, KernelFiles::Keep::kOpen);
    if (!sensor.celsius && sensor.celsius.gap.reason == NowGapReason::kNotReported) return false;
  }
  return true;
}
