// /proc/stat and /proc/cpuinfo as the kernel's Documentation/filesystems/proc.rst describes
// them: "cpuN user nice system idle iowait irq softirq steal guest guest_nice" (guest time is
// already in user), and "key\t: value" lines in one block per processor.
#include "now/kernel_values.h"

#include <array>

#include "platform/text_fields.h"

std::vector<CpuTicks> ParseProcStat(std::string_view text) {
  std::vector<CpuTicks> cpus;
  ForEachLine(text, [&](std::string_view line) {
    std::string_view name = NextField(line);
    if (name.size() <= 3 || name.substr(0, 3) != "cpu") return false;
    std::optional<uint64_t> number = ParseDigits(name.substr(3));
    if (!number || *number >= (1u << 20)) return false;
    // user nice system idle iowait irq softirq steal: at least the first four.
    std::array<uint64_t, 8> fields{};
    size_t count = 0;
    for (; count < fields.size(); ++count) {
      std::string_view field = NextField(line);
      if (field.empty()) break;
      std::optional<uint64_t> value = ParseDigits(field);
      if (!value) return false;
      fields[count] = *value;
    }
    if (count < 4) return false;
    CpuTicks ticks;
    ticks.cpu = static_cast<uint32_t>(*number);
    for (uint64_t field : fields) ticks.total += field;
    ticks.busy = ticks.total - fields[3] - fields[4];
    cpus.push_back(ticks);
    return false;
  });
  return cpus;
}

std::optional<uint32_t> ParseMhzAsKhz(std::string_view text) {
  text = TrimBlanks(text);
  const size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  std::optional<uint64_t> mhz = ParseDigits(whole, 7);
  if (!mhz) return std::nullopt;
  uint64_t khz = *mhz * 1000;
  uint64_t scale = 100;
  for (char c : fraction) {
    if (c < '0' || c > '9') return std::nullopt;
    khz += static_cast<uint64_t>(c - '0') * scale;
    scale /= 10;
  }
  if (khz == 0 || khz > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(khz);
}

std::vector<CpuinfoClock> ParseCpuinfoClocks(std::string_view text) {
  std::vector<CpuinfoClock> cpus;
  // Lines after a processor line that is not one belong to no CPU.
  bool in_block = false;
  ForEachLine(text, [&](std::string_view line) {
    const std::optional<KeyValue> pair = SplitKeyValue(line);
    if (!pair) return false;
    const auto [key, value] = *pair;
    if (key == "processor") {
      std::optional<uint64_t> number = ParseDigits(value);
      in_block = number && *number < (1u << 20);
      if (in_block) cpus.push_back({static_cast<uint32_t>(*number), std::nullopt, false});
    } else if (!in_block) {
      return false;
    } else if (key == "cpu MHz") {
      cpus.back().khz = ParseMhzAsKhz(value);
    } else if (key == "flags") {
      std::string_view flags = value;
      for (std::string_view flag = NextField(flags); !flag.empty(); flag = NextField(flags)) {
        if (flag == "aperfmperf") cpus.back().aperfmperf = true;
      }
    }
    return false;
  });
  return cpus;
}
