// Fuzzes the dump reader: the capped chunk-by-chunk gathering, held against a plain whole-text
// check, then the parser on the whole input, then today's cache and clock decoders on what it read.
// fuzz-links: halvane_core
// fuzz-seeds: tests/data
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cache/deterministic_caches.h"
#include "cpu/snapshot.h"
#include "facts/processor_facts.h"
#include "platform/bounded_file.h"
#include "platform/cpuid_dump.h"

namespace {

// Small caps, so that inputs the size of the seeds (up to about 4 KB) cross them often.
constexpr TextLimits kLimits{2 * 1024, 128, std::chrono::milliseconds(0)};

bool WithinLimits(std::string_view text) {
  if (text.size() > kLimits.max_bytes) return false;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kLimits.max_line_bytes) return false;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return true;
}

// A dump may hold any register values: every decoder that reads sub-leaves, multiplies
// geometries or divides by a stated frequency must stay within bounds.
void RunDecoders(const DumpCpuidSource& dump) {
  const CpuidState cpu = CpuidStateFromDump(dump);
  for (uint32_t leaf : {kIntelCacheLeaf, kAmdCacheLeaf}) {
    const std::vector<CacheGeometry> caches = ReadCacheLeaf(cpu, leaf);
    if (caches.size() > kMaxCacheSubleaves) __builtin_trap();
    for (const CacheGeometry& cache : caches) {
      if (cache.size_bytes && *cache.size_bytes == 0) __builtin_trap();
      (void)CacheLineText(cache);
    }
  }
  // Everything the window and the report compute from one CPU's leaves.
  const ProcessorFacts facts = ComputeProcessorFacts(cpu, ProcessorClock{3000, "3000"}, '.');
  if (facts.caches.L3SizeKB < 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  // Chunk boundaries fall at varied places without taking bytes from the text.
  size_t chunk = size % 97 + 1;
  BoundedText bounded(kLimits, "fuzz", "dump");
  std::string text;
  bool accepted = true;
  try {
    for (size_t at = 0; at < input.size(); at += chunk) bounded.Append(input.substr(at, chunk));
    text = std::move(bounded).Finish();
  } catch (const TextFileError&) {
    accepted = false;
  }
  if (accepted != WithinLimits(input) || (accepted && text != input)) __builtin_trap();

  try {
    DumpCpuidSource dump = DumpCpuidSource::FromText(input, "fuzz");
    if (dump.Leaves().empty()) __builtin_trap();
    for (const auto& [leaf, lines] : dump.Leaves()) {
      if (lines.empty()) __builtin_trap();
      for (size_t i = 0; i < lines.size(); ++i) {
        if (dump.Execute(leaf, static_cast<uint32_t>(i)) != lines[i]) __builtin_trap();
      }
      if (dump.Execute(leaf, static_cast<uint32_t>(lines.size())) != CpuidRegisters{}) {
        __builtin_trap();
      }
    }
    RunDecoders(dump);
  } catch (const DumpError&) {
  }
  return 0;
}
