// Fuzzes the version file's handling: any contents give a build number or the conversion error,
// and the error never quotes more than its bounded share of the line.
// fuzz-links: halvane_gui
// fuzz-seeds: fuzz/seeds/version_line
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "window/version_line.h"

namespace {

// "'" + quoted line + "' is not a valid integer value"; each quoted byte becomes at most three.
constexpr size_t kLongestMessage = 1 + 3 * kQuotedLineLimit + 32;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view contents(reinterpret_cast<const char*>(data), size);
  std::string_view line = FirstLine(contents);
  if (line.find_first_of("\r\n") != std::string_view::npos) __builtin_trap();
  try {
    int build = VersionFileBuild(contents);
    // A number that was taken must read back as the line, leading zeros and a plus sign aside.
    std::string digits(line);
    if (!digits.empty() && digits.front() == '+') digits.erase(0, 1);
    bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.erase(0, 1);
    digits.erase(0, digits.find_first_not_of('0'));
    std::string expected = build == 0 ? "" : std::to_string(build);
    if (negative && build != 0) digits.insert(0, "-");
    if (digits != expected) __builtin_trap();
  } catch (const ConversionError& error) {
    if (std::string_view(error.what()).size() > kLongestMessage) __builtin_trap();
  }
  return 0;
}
