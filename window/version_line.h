// The version file's first line and the build number it names; pure text handling, no I/O.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// A line that is not a whole decimal number; what() is the message the user sees, as UTF-8.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most of a bad line the conversion error quotes, so a hostile file cannot flood the screen.
inline constexpr std::size_t kQuotedLineLimit = 200;

// Everything up to the first CR or LF, or the whole text when there is none.
std::string_view FirstLine(std::string_view contents);

// The line as a whole decimal number with an optional sign, within int's range;
// throws ConversionError otherwise (an empty line included).
int ParseBuildNumber(std::string_view line);

// The build number on the first line of a version file's contents.
int VersionFileBuild(std::string_view contents);
