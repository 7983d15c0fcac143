// What every reader of the kernel's and the system's text files shares: lines, blanks, fields,
// "key: value" pairs and decimal numbers, each a pure function of the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Without the blanks at either end: spaces, tabs and the CR and LF of line ends.
std::string_view TrimBlanks(std::string_view text);

// Calls `visit(line)` for every line, without its line end; stops early once it returns true.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (visit(text.substr(0, end))) return;
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

// The next field of `line` between spaces or tabs, taken off its front; empty at its end.
std::string_view NextField(std::string_view& line);

// A "key : value" line, as /proc/cpuinfo writes them, each side without its blanks; nothing
// for a line without a colon.
struct KeyValue {
  std::string_view key;
  std::string_view value;
};
std::optional<KeyValue> SplitKeyValue(std::string_view line);

// Decimal digits and nothing else (no sign, no blanks), at most `max_digits` of them: 19 keep
// the value, and a sum of ten such, within 64 bits.
std::optional<uint64_t> ParseDigits(std::string_view text, size_t max_digits = 19);
