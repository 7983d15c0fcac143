// Fuzzes the turning of the system's UTF-8 texts (os-release, host and user names, the date)
// into the program's Latin-1: never longer than what was read, and what it gives reads back
// as itself once written as UTF-8 again.
// fuzz-links: halvane_core
// fuzz-seeds: fuzz/seeds/system_text
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/system_facts.h"

namespace {

std::string Utf8Of(std::string_view latin1) {
  std::string utf8;
  for (char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string latin1 = FromSystemText(text);
  if (latin1.size() > text.size()) std::abort();
  if (FromSystemText(Utf8Of(latin1)) != latin1) std::abort();
  return 0;
}
