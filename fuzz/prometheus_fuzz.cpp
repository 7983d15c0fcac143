// Fuzzes the Prometheus series over any processor texts and any dump's caches and flags: whatever
// bytes a brand or vendor string holds, the output stays valid UTF-8, one series a line.
// fuzz-links: halvane_report
// fuzz-seeds: tests/data
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cpu/snapshot.h"
#include "facts/cpuid_facts.h"
#include "facts/machine_facts.h"
#include "platform/cpuid_dump.h"
#include "report/prometheus.h"

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool ValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    int more = byte < 0x80           ? 0
               : (byte >> 5) == 0x6  ? 1
               : (byte >> 4) == 0xE  ? 2
               : (byte >> 3) == 0x1E ? 3
                                     : -1;
    if (more < 0 || i + more >= text.size()) return false;
    uint32_t code = more == 0 ? byte : byte & (0x3F >> more);
    for (int k = 1; k <= more; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (code < least[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += more + 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  ReportFacts facts;
  // The first 48 bytes stand for the brand string, any bytes at all; the whole input for a dump.
  facts.brand = std::string(input.substr(0, 48));
  facts.vendor = std::string(input.substr(0, 12));
  try {
    const CpuidState cpu = CpuidStateFromDump(DumpCpuidSource::FromText(input, "fuzz"));
    facts.caches = ReadCaches(cpu);
    facts.features = ReadFeatureNames(cpu);
    facts.machine = ComputeMachineFacts(Machine{{cpu}, {0}, std::nullopt, false, 0}, Identify(cpu), {});
  } catch (const DumpError&) {
  }
  const std::string text = PrometheusReport(facts, "2.108");
  if (!ValidUtf8(text) || text.empty() || text.back() != '\n') __builtin_trap();
  // Every line a comment or a series; a line feed inside a label would start one that is neither.
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    std::string_view line(text.data() + at, end - at);
    if (!line.starts_with("# HELP halvane_") && !line.starts_with("# TYPE halvane_") &&
        !line.starts_with("halvane_")) {
      __builtin_trap();
    }
    at = end + 1;
  }
  return 0;
}
