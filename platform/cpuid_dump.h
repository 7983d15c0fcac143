// Recorded CPUID dumps: one CPU as a CPUID source, or every logical CPU of a machine.
#pragma once

#include <cstdint>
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

// A one-CPU dump is at most about 21 KB and a whole two-socket machine of 384 threads 1.6 MB,
// with lines under 100 bytes; anything far beyond is not a dump, and a pipe or device that has
// not ended within a second is not a recorded one.
inline constexpr TextLimits kDumpLimits{8 * 1024 * 1024, 4 * 1024, std::chrono::seconds(1)};

// The highest sub-leaf a dump may name: real lists end far below (leaf 0Dh at 63), and each
// one recorded costs memory for those below it.
inline constexpr uint32_t kHighestDumpSubleaf = 0xFF;

struct DumpedLeaf {
  uint32_t leaf = 0;
  uint32_t subleaf = 0;
  CpuidRegisters registers;
};

// One logical CPU of a dump: its number as the dump gives it, and its lines in the dump's order.
struct DumpedCpu {
  uint32_t number = 0;
  std::vector<DumpedLeaf> leaves;
};

// Every logical CPU of a dump, in the dump's order, from either layout:
// - "------[ Logical CPU #N ]------" blocks of "CPUID llllllll: aaaaaaaa-...-dddddddd" lines,
//   where the n-th line of a leaf is sub-leaf n - 1 (a file without headers is one CPU);
// - "CPU N:" blocks of "   0xllllllll 0xss: eax=0x... ebx=0x... ecx=0x... edx=0x..." lines, the
//   raw layout of Debian's cpuid tool (cpuid -r), with the sub-leaf written out.
// Throws DumpError for a malformed line anywhere, a CPU without lines, a sub-leaf above
// kHighestDumpSubleaf, a file mixing the layouts, or one with no CPUID line at all.
std::vector<DumpedCpu> ParseMachineDump(std::string_view text, const std::string& name);
// The same from a file, read within kDumpLimits.
std::vector<DumpedCpu> ReadMachineDumpFile(const std::string& path);

// The first logical CPU of a dump as ParseMachineDump reads it, answering as a CPUID source:
// the programs and the tests read a dump the same way.
class DumpCpuidSource final : public CpuidSource {
 public:
  // Parses dump text; `name` is what error messages call it. Throws DumpError as
  // ParseMachineDump does.
  static DumpCpuidSource FromText(std::string_view text, const std::string& name);
  static DumpCpuidSource FromFile(const std::string& path);

  // The recorded answer (the first, where a pair was recorded twice); zeros for a leaf or
  // sub-leaf the dump does not hold, as the processor answers past a leaf's last sub-leaf.
  CpuidRegisters Execute(uint32_t leaf, uint32_t subleaf) override;
  // A dump stands for a processor that has CPUID.
  bool IdFlagToggles() override { return true; }

  // The first CPU's lines, in the dump's order.
  const DumpedCpu& Cpu() const { return cpu_; }

 private:
  DumpedCpu cpu_;
};

// Writes `cpus` in the cpuid tool's raw layout, which ParseMachineDump reads back line for line:
// each CPU under its "CPU N:" header, every line with its sub-leaf written out, so sub-leaves a
// processor skips stay skipped. `title` becomes a first line of its own, which the parser passes
// over; it must not look like a header or a CPUID line.
std::string DumpText(const std::vector<DumpedCpu>& cpus, std::string_view title);

// The title of a dump a program saves: who saved it (`recorder`, the program's version, as in
// "halvane-report 2 (build 108)") and, where it was, that leaf 3 (the processor serial number)
// was left out, so whoever reads the file knows why that leaf is missing.
std::string SavedDumpTitle(std::string_view recorder, bool serial_number_left_out = false);
