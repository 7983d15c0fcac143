// /proc/stat and /proc/cpuinfo as the kernel's Documentation/filesystems/proc.rst describes
// them: "cpuN user nice system idle iowait irq softirq steal guest guest_nice" (guest time is
// already in user), and "key\t: value" lines in one block per processor.
#include "now/kernel_values.h"

#include <array>

namespace {

std::string_view NextField(std::string_view& line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  size_t end = 0;
  while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
  std::string_view field = line.substr(0, end);
  line.remove_prefix(end);
  return field;
}

// Up to 19 digits, so that no sum of ten overflows.
std::optional<uint64_t> ParseCount(std::string_view text) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

template <typename Each>
void ForEachLine(std::string_view text, Each each) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    each(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

std::vector<CpuTicks> ParseProcStat(std::string_view text) {
  std::vector<CpuTicks> cpus;
  ForEachLine(text, [&](std::string_view line) {
    std::string_view name = NextField(line);
    if (name.size() <= 3 || name.substr(0, 3) != "cpu") return;
    std::optional<uint64_t> number = ParseCount(name.substr(3));
    if (!number || *number >= (1u << 20)) return;
    // user nice system idle iowait irq softirq steal: at least the first four.
    std::array<uint64_t, 8> fields{};
    size_t count = 0;
    for (; count < fields.size(); ++count) {
      std::string_view field = NextField(line);
      if (field.empty()) break;
      std::optional<uint64_t> value = ParseCount(field);
      if (!value) return;
      fields[count] = *value;
    }
    if (count < 4) return;
    CpuTicks ticks;
    ticks.cpu = static_cast<uint32_t>(*number);
    for (uint64_t field : fields) ticks.total += field;
    ticks.busy = ticks.total - fields[3] - fields[4];
    cpus.push_back(ticks);
  });
  return cpus;
}

std::optional<uint32_t> ParseMhzAsKhz(std::string_view text) {
  text = Trimmed(text);
  const size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  if (whole.empty() || whole.size() > 7) return std::nullopt;
  std::optional<uint64_t> mhz = ParseCount(whole);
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
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view key = Trimmed(line.substr(0, colon));
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (key == "processor") {
      std::optional<uint64_t> number = ParseCount(value);
      in_block = number && *number < (1u << 20);
      if (in_block) cpus.push_back({static_cast<uint32_t>(*number), std::nullopt, false});
    } else if (!in_block) {
      return;
    } else if (key == "cpu MHz") {
      cpus.back().khz = ParseMhzAsKhz(value);
    } else if (key == "flags") {
      std::string_view flags = value;
      for (std::string_view flag = NextField(flags); !flag.empty(); flag = NextField(flags)) {
        if (flag == "aperfmperf") cpus.back().aperfmperf = true;
      }
    }
  });
  return cpus;
}
