// A recorded CPUID dump ("CPUID 00000001: EAX-EBX-ECX-EDX" lines) as a CPUID source.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bounded_file.h"
#include "platform/cpuid_source.h"

// A dump that cannot be read or does not hold what a dump must; the message
// names the file and, where one is at fault, the line.
class DumpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest real dump is about 21 KB with lines under 100 bytes; anything far
// beyond is not a dump, and a pipe or device that has not ended within a second
// is not a recorded one.
inline constexpr TextLimits kDumpLimits{1024 * 1024, 4 * 1024, std::chrono::seconds(1)};

class DumpCpuidSource final : public CpuidSource {
 public:
  // Parses dump text; `name` is what error messages call it.
  static DumpCpuidSource FromText(std::string_view text, const std::string& name);
  static DumpCpuidSource FromFile(const std::string& path);

  // Leaves absent from the dump answer zeros. A leaf recorded several times holds its
  // sub-leaves in order: the n-th line answers sub-leaf n - 1, and a sub-leaf past the
  // last line answers zeros, as the processor does past a leaf's last sub-leaf.
  CpuidRegisters Execute(uint32_t leaf, uint32_t subleaf) override;
  // A dump stands for a processor that has CPUID.
  bool IdFlagToggles() override { return true; }

  // Every recorded line of each leaf, in the dump's order.
  const std::map<uint32_t, std::vector<CpuidRegisters>>& Leaves() const { return leaves_; }

 private:
  std::map<uint32_t, std::vector<CpuidRegisters>> leaves_;
};
