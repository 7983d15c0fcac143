// Reads the dump layouts that public CPUID collections and Debian's cpuid tool (-r) write.
#include "platform/cpuid_dump.h"

#include <cstdio>
#include <optional>

#include "platform/text_fields.h"

namespace {

// 1 to 8 hex digits, either case.
std::optional<uint32_t> ParseHex(std::string_view text) {
  if (text.empty() || text.size() > 8) return std::nullopt;
  uint32_t value = 0;
  for (char c : text) {
    uint32_t digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value << 4 | digit;
  }
  return value;
}

std::optional<uint32_t> ParseHex8(std::string_view text) {
  if (text.size() != 8) return std::nullopt;
  return ParseHex(text);
}

struct DumpLine {
  uint32_t leaf;
  CpuidRegisters registers;
};

// "CPUID llllllll: aaaaaaaa-bbbbbbbb-cccccccc-dddddddd", anything after the
// register block ignored. Returns nothing for a line that is not well formed.
std::optional<DumpLine> ParseCpuidLine(std::string_view line) {
  constexpr std::string_view kPrefix = "CPUID ";
  constexpr size_t kLength = 6 + 8 + 2 + 4 * 8 + 3;
  if (line.size() < kLength || line.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  if (line.size() > kLength && line[kLength] != ' ' && line[kLength] != '\t' &&
      line[kLength] != '\r') {
    return std::nullopt;
  }
  auto leaf = ParseHex8(line.substr(6, 8));
  if (!leaf || line.substr(14, 2) != ": ") return std::nullopt;
  uint32_t words[4];
  for (int i = 0; i < 4; ++i) {
    size_t at = 16 + static_cast<size_t>(i) * 9;
    auto word = ParseHex8(line.substr(at, 8));
    if (!word || (i < 3 && line[at + 8] != '-')) return std::nullopt;
    words[i] = *word;
  }
  return DumpLine{*leaf, {words[0], words[1], words[2], words[3]}};
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A CPU's number: nine digits stay within 32 bits.
std::optional<uint32_t> ParseDecimal(std::string_view text) {
  const std::optional<uint64_t> value = ParseDigits(text, 9);
  if (!value) return std::nullopt;
  return static_cast<uint32_t>(*value);
}

// The cpuid tool writes "   0x%08x 0x%02x: eax=0x%08x ebx=0x%08x ecx=0x%08x edx=0x%08x"; a
// line that starts with "0x" (after blanks) is taken to be one.
bool LooksRaw(std::string_view line) {
  return StartsWith(TrimLeft(line), "0x");
}

std::optional<DumpedLeaf> ParseRawLine(std::string_view line) {
  line = TrimRight(TrimLeft(line));
  if (line.size() < 10 || !StartsWith(line, "0x")) return std::nullopt;
  auto leaf = ParseHex8(line.substr(2, 8));
  line.remove_prefix(10);
  if (!leaf || !StartsWith(line, " 0x")) return std::nullopt;
  line.remove_prefix(3);
  size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  auto subleaf = ParseHex(line.substr(0, colon));
  line.remove_prefix(colon + 1);
  if (!subleaf) return std::nullopt;
  uint32_t words[4];
  constexpr std::string_view kNames[4] = {" eax=0x", " ebx=0x", " ecx=0x", " edx=0x"};
  for (int i = 0; i < 4; ++i) {
    if (!StartsWith(line, kNames[i]) || line.size() < kNames[i].size() + 8) return std::nullopt;
    auto word = ParseHex8(line.substr(kNames[i].size(), 8));
    if (!word) return std::nullopt;
    words[i] = *word;
    line.remove_prefix(kNames[i].size() + 8);
  }
  if (!line.empty()) return std::nullopt;
  return DumpedLeaf{*leaf, *subleaf, {words[0], words[1], words[2], words[3]}};
}

// "CPU 3:" in the raw layout, or "CPU:" when the tool read one CPU only (then numbered 0).
std::optional<uint32_t> RawCpuHeader(std::string_view line) {
  line = TrimRight(line);
  if (line == "CPU:") return 0;
  if (!StartsWith(line, "CPU ") || line.back() != ':') return std::nullopt;
  return ParseDecimal(line.substr(4, line.size() - 5));
}

// "------[ Logical CPU #12 ]------": the number after '#', or nothing where there is none.
std::optional<uint32_t> LogicalCpuNumber(std::string_view line) {
  size_t hash = line.find('#', line.find("Logical CPU"));
  if (hash == std::string_view::npos) return std::nullopt;
  size_t end = hash + 1;
  while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
  return ParseDecimal(line.substr(hash + 1, end - hash - 1));
}

// Splits text into lines without their LF or CR LF, counting from 1.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}
  bool Next(std::string_view& line) {
    if (start_ > text_.size()) return false;
    size_t end = text_.find('\n', start_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(start_, end - start_);
    start_ = end + 1;
    ++number_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }
  int number() const { return number_; }

 private:
  std::string_view text_;
  size_t start_ = 0;
  int number_ = 0;
};

[[noreturn]] void MalformedCpuidLine(const std::string& name, int line_number) {
  throw DumpError(name + ":" + std::to_string(line_number) +
                  ": malformed CPUID line (expected \"CPUID llllllll: "
                  "aaaaaaaa-bbbbbbbb-cccccccc-dddddddd\")");
}

[[noreturn]] void MalformedRawLine(const std::string& name, int line_number) {
  throw DumpError(name + ":" + std::to_string(line_number) +
                  ": malformed raw CPUID line (expected \"0xllllllll 0xss: eax=0xaaaaaaaa "
                  "ebx=0xbbbbbbbb ecx=0xcccccccc edx=0xdddddddd\")");
}

enum class Layout { kUnknown, kCpuidLines, kRaw };

// Gathers CPUs block by block, checking that each block holds lines and the layouts stay apart.
class MachineDumpBuilder {
 public:
  explicit MachineDumpBuilder(const std::string& name) : name_(name) {}

  void Header(Layout layout, std::optional<uint32_t> number, int line_number) {
    Use(layout, line_number);
    // Lines before the first header belong to the first block, as a one-CPU reader sees it.
    if (!seen_header_ && !cpus_.empty()) {
      if (number) cpus_.back().number = *number;
    } else {
      EndBlock();
      const size_t expected_lines = cpus_.empty() ? 0 : cpus_.back().leaves.size();
      cpus_.push_back({number.value_or(static_cast<uint32_t>(cpus_.size())), {}});
      // The CPUs of one machine answer about as many lines each.
      cpus_.back().leaves.reserve(expected_lines);
      header_line_ = line_number;
      subleaf_counts_.clear();
    }
    seen_header_ = true;
  }

  void Leaf(Layout layout, DumpedLeaf leaf, int line_number) {
    Use(layout, line_number);
    if (cpus_.empty()) {
      cpus_.push_back({0, {}});
      header_line_ = line_number;
    }
    if (layout == Layout::kCpuidLines) leaf.subleaf = NextSubleaf(leaf.leaf);
    if (leaf.subleaf > kHighestDumpSubleaf) {
      throw DumpError(name_ + ":" + std::to_string(line_number) + ": sub-leaf " +
                      std::to_string(leaf.subleaf) + " is beyond the last a processor has");
    }
    cpus_.back().leaves.push_back(leaf);
  }

  std::vector<DumpedCpu> Finish() {
    bool any = false;
    for (const DumpedCpu& cpu : cpus_) any = any || !cpu.leaves.empty();
    if (!any) throw DumpError(name_ + ": no CPUID lines: not a CPUID dump");
    EndBlock();
    return std::move(cpus_);
  }

 private:
  void Use(Layout layout, int line_number) {
    if (layout_ != Layout::kUnknown && layout_ != layout) {
      throw DumpError(name_ + ":" + std::to_string(line_number) +
                      ": mixes the \"CPUID\" line layout with the raw \"0x\" layout");
    }
    layout_ = layout;
  }

  // A leaf's lines stand together in real dumps, so the last leaf seen is nearly always the one.
  uint32_t NextSubleaf(uint32_t leaf) {
    for (auto it = subleaf_counts_.rbegin(); it != subleaf_counts_.rend(); ++it) {
      if (it->first == leaf) return it->second++;
    }
    subleaf_counts_.push_back({leaf, 1});
    return 0;
  }

  void EndBlock() const {
    if (!cpus_.empty() && cpus_.back().leaves.empty()) {
      throw DumpError(name_ + ":" + std::to_string(header_line_) + ": logical CPU " +
                      std::to_string(cpus_.back().number) + " has no CPUID lines");
    }
  }

  const std::string& name_;
  std::vector<DumpedCpu> cpus_;
  Layout layout_ = Layout::kUnknown;
  bool seen_header_ = false;
  int header_line_ = 0;
  std::vector<std::pair<uint32_t, uint32_t>> subleaf_counts_;  // leaf, lines so far
};

}  // namespace

std::vector<DumpedCpu> ParseMachineDump(std::string_view text, const std::string& name) {
  MachineDumpBuilder builder(name);
  Lines lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    if (line.find("Logical CPU") != std::string_view::npos) {
      builder.Header(Layout::kCpuidLines, LogicalCpuNumber(line), lines.number());
    } else if (StartsWith(line, "CPUID")) {
      auto parsed = ParseCpuidLine(line);
      if (!parsed) MalformedCpuidLine(name, lines.number());
      builder.Leaf(Layout::kCpuidLines, {parsed->leaf, 0, parsed->registers}, lines.number());
    } else if (auto number = RawCpuHeader(line)) {
      builder.Header(Layout::kRaw, number, lines.number());
    } else if (LooksRaw(line)) {
      auto parsed = ParseRawLine(line);
      if (!parsed) MalformedRawLine(name, lines.number());
      builder.Leaf(Layout::kRaw, *parsed, lines.number());
    }
  }
  return builder.Finish();
}

std::vector<DumpedCpu> ReadMachineDumpFile(const std::string& path) {
  std::string text;
  try {
    text = ReadBoundedTextFile(path, kDumpLimits, "CPUID dump");
  } catch (const TextFileError& error) {
    throw DumpError(error.what());
  }
  return ParseMachineDump(text, path);
}

DumpCpuidSource DumpCpuidSource::FromText(std::string_view text, const std::string& name) {
  DumpCpuidSource source;
  source.cpu_ = std::move(ParseMachineDump(text, name).front());
  return source;
}

DumpCpuidSource DumpCpuidSource::FromFile(const std::string& path) {
  std::string text;
  try {
    text = ReadBoundedTextFile(path, kDumpLimits, "CPUID dump");
  } catch (const TextFileError& error) {
    throw DumpError(error.what());
  }
  return FromText(text, path);
}

CpuidRegisters DumpCpuidSource::Execute(uint32_t leaf, uint32_t subleaf) {
  for (const DumpedLeaf& line : cpu_.leaves) {
    if (line.leaf == leaf && line.subleaf == subleaf) return line.registers;
  }
  return {};
}

std::string SavedDumpTitle(std::string_view recorder, bool serial_number_left_out) {
  std::string title = "# CPUID leaves recorded by " + std::string(recorder);
  if (serial_number_left_out) title += ", leaf 3 left out";
  return title;
}

std::string DumpText(const std::vector<DumpedCpu>& cpus, std::string_view title) {
  std::string text;
  size_t lines = 0;
  for (const DumpedCpu& cpu : cpus) lines += cpu.leaves.size() + 1;
  // "   0x00000000 0x00: eax=0x00000000 ebx=0x00000000 ecx=0x00000000 edx=0x00000000\n"
  text.reserve(title.size() + 1 + lines * 81);
  if (!title.empty()) text.append(title).append("\n");
  char line[96];
  for (const DumpedCpu& cpu : cpus) {
    std::snprintf(line, sizeof line, "CPU %u:\n", cpu.number);
    text += line;
    for (const DumpedLeaf& leaf : cpu.leaves) {
      std::snprintf(line, sizeof line,
                    "   0x%08x 0x%02x: eax=0x%08x ebx=0x%08x ecx=0x%08x edx=0x%08x\n", leaf.leaf,
                    leaf.subleaf, leaf.registers.eax, leaf.registers.ebx, leaf.registers.ecx,
                    leaf.registers.edx);
      text += line;
    }
  }
  return text;
}
