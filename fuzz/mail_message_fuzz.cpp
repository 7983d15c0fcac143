// Fuzzes the mail writer with any text and attachments: the header block never changes, every
// line stays within the mail line limit, and every part decodes back to exactly what went in.
// fuzz-links: halvane_core
// fuzz-seeds: fuzz/seeds/mail_message
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/mail_message.h"

namespace {

std::string DecodeBase64(std::string_view lines) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  uint32_t bits = 0;
  int count = 0;
  for (char c : lines) {
    size_t value = kAlphabet.find(c);
    if (value == std::string_view::npos) continue;  // line ends and padding
    bits = bits << 6 | static_cast<uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes += static_cast<char>(bits >> count & 0xFF);
    }
  }
  return bytes;
}

// The base64 body of the part whose headers contain `marker`, up to the next boundary.
std::string PartBody(std::string_view message, std::string_view marker) {
  size_t at = message.find(marker);
  if (at == std::string_view::npos) __builtin_trap();
  size_t body = message.find("\r\n\r\n", at);
  if (body == std::string_view::npos) __builtin_trap();
  body += 4;
  // An empty part has no lines: the boundary follows the blank line at once.
  size_t end = message.find("\r\n--", body - 2);
  if (end == std::string_view::npos) __builtin_trap();
  return end < body ? std::string() : DecodeBase64(message.substr(body, end - body));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  // The first half is the typed text, the next quarter and the rest the attached files' bytes.
  MailMessage message{"support@example.org",
                      "Bug Report",
                      "Sat, 12 Dec 2026 14:00:00 +0000",
                      "<fuzz@example.org>",
                      input.substr(0, size / 2),
                      {{"summary.jpg", "image/jpeg", input.substr(size / 2, size / 4)},
                       {"cpuid-dump.txt", "text/x-cpuid", input.substr(size / 2 + size / 4)}}};
  std::string composed = ComposeMailMessage(message);

  size_t header_end = composed.find("\r\n\r\n");
  if (header_end == std::string::npos) __builtin_trap();
  // Whatever the input, the headers are those of the first message composed.
  static const std::string first_header = composed.substr(0, header_end);
  if (composed.compare(0, header_end, first_header) != 0) __builtin_trap();

  for (size_t start = 0; start < composed.size();) {
    size_t end = composed.find("\r\n", start);
    if (end == std::string::npos || end - start > 998) __builtin_trap();
    if (composed.find('\n', start) != end + 1) __builtin_trap();  // no bare LF
    start = end + 2;
  }

  if (PartBody(composed, "Content-Type: text/plain") != message.text) __builtin_trap();
  if (PartBody(composed, "Content-Type: image/jpeg") != message.attachments[0].bytes) {
    __builtin_trap();
  }
  if (PartBody(composed, "Content-Type: text/x-cpuid") != message.attachments[1].bytes) {
    __builtin_trap();
  }
  return 0;
}
