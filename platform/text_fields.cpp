// Lines, blanks, fields, key and value, and decimal digits of the kernel's text files.
#include "platform/text_fields.h"

#include <algorithm>

namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kFieldSeparators = " \t";

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view NextField(std::string_view& line) {
  const size_t start = line.find_first_not_of(kFieldSeparators);
  if (start == std::string_view::npos) {
    line = {};
    return {};
  }
  line.remove_prefix(start);
  const size_t end = std::min(line.find_first_of(kFieldSeparators), line.size());
  const std::string_view field = line.substr(0, end);
  line.remove_prefix(end);
  return field;
}

std::optional<KeyValue> SplitKeyValue(std::string_view line) {
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  return KeyValue{TrimBlanks(line.substr(0, colon)), TrimBlanks(line.substr(colon + 1))};
}

std::optional<uint64_t> ParseDigits(std::string_view text, size_t max_digits) {
  if (text.empty() || text.size() > max_digits || max_digits > 19) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value;
}
