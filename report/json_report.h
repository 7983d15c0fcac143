// The report as a JSON document, and the text conversions it needs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "report/control_facts.h"

// Each Latin-1 byte as the UTF-8 of the same code point (0xB5 -> U+00B5).
std::string Latin1ToUtf8(std::string_view latin1);
// A quoted JSON string of UTF-8 text: quote and backslash escaped, control
// characters as \u00XX.
std::string JsonString(std::string_view utf8);
// A number with a point, as few digits as it needs; null where it is not finite.
std::string JsonNumber(double value);
template <typename T>
std::string JsonOptional(const std::optional<T>& value) {
  if (!value) return "null";
  if constexpr (std::is_floating_point_v<T>) {
    return JsonNumber(*value);
  } else {
    return std::to_string(*value);
  }
}
inline const char* JsonBool(bool value) { return value ? "true" : "false"; }
// {"a": 1, "b": 2} from members already written as JSON.
std::string JsonObject(const std::vector<std::pair<std::string_view, std::string>>& members);
// An array of objects, one a line at the given indent.
std::string JsonRows(const std::vector<std::string>& rows, const std::string& indent);

// "#RRGGBB".
std::string ColorText(uint32_t rgb);

// {"build": N, "controls": {...}}, one control a line, in the given order, then the
// facts member as given (FactsJson), if any.
std::string JsonReport(int build, const std::vector<ControlFacts>& controls,
                       const std::string& facts_member = {});
