// The version file's first line and the build number it names.
#include "window/version_line.h"

#include <charconv>

namespace {

// The bad line as the error shows it: Latin-1 turned into UTF-8, cut short,
// and control bytes made visible, since a NUL would end the message early.
std::string QuotedLine(std::string_view line) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
  std::string quoted;
  for (unsigned char byte : line.substr(0, kQuotedLineLimit)) {
    const bool control = (byte < 0x20 && byte != '\t') || (byte >= 0x7F && byte < 0xA0);
    if (control) {
      quoted += kReplacement;
    } else if (byte < 0x80) {
      quoted += static_cast<char>(byte);
    } else {
      quoted += static_cast<char>(0xC0 | byte >> 6);
      quoted += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return quoted;
}

}  // namespace

std::string_view FirstLine(std::string_view contents) {
  return contents.substr(0, contents.find_first_of("\r\n"));
}

int ParseBuildNumber(std::string_view line) {
  // from_chars takes a minus but not a plus sign.
  const std::string_view digits =
      line.size() > 1 && line.front() == '+' && line[1] != '-' ? line.substr(1) : line;
  int number = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number, 10);
  if (digits.empty() || error != std::errc{} || stop != end) {
    throw ConversionError("'" + QuotedLine(line) + "' is not a valid integer value");
  }
  return number;
}

int VersionFileBuild(std::string_view contents) {
  return ParseBuildNumber(FirstLine(contents));
}
