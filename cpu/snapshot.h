// CpuidState: every leaf and sub-leaf one logical CPU answers, read once, then never changed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/cpuid_dump.h"
#include "platform/cpuid_source.h"

struct CpuidLeaf {
  uint32_t leaf = 0;
  uint32_t subleaf = 0;
  CpuidRegisters regs;
};

class CpuidState {
 public:
  // A processor without CPUID: every leaf answers zeros.
  CpuidState() = default;
  // The answers given, sorted by leaf and sub-leaf; a repeated pair keeps its first answer.
  CpuidState(std::vector<CpuidLeaf> leaves, bool has_cpuid);

  // The recorded answer, or zeros for a leaf or sub-leaf that was not recorded, as a
  // processor answers past a leaf's last sub-leaf.
  CpuidRegisters Leaf(uint32_t leaf, uint32_t subleaf = 0) const;
  bool Has(uint32_t leaf, uint32_t subleaf = 0) const;
  // The EFLAGS ID-bit test's answer at reading time.
  bool HasCpuid() const { return has_cpuid_; }
  uint32_t MaxStandardLeaf() const { return Leaf(0).eax; }
  // 0 when leaf 80000000h does not answer with an extended leaf number.
  uint32_t MaxExtendedLeaf() const;
  // Whether the processor reports `leaf`: up to the highest standard or extended leaf it states.
  // The one test every reader makes before it reads a leaf that may be missing.
  bool Reports(uint32_t leaf) const;
  // The sub-leaves recorded for one leaf, from 0 on without a gap.
  uint32_t SubleafCount(uint32_t leaf) const;
  std::span<const CpuidLeaf> Leaves() const { return leaves_; }

 private:
  std::vector<CpuidLeaf> leaves_;
  bool has_cpuid_ = false;
};

// Reads the processor (or any source) once: every standard and extended leaf up to the highest
// each range reports, and the sub-leaves of the leaves that have them, each executed once and
// each list bounded, so a processor answering nonsense still ends.
CpuidState ReadCpuidState(CpuidSource& source);

// The processor this thread runs on, read as above.
CpuidState ReadThisProcessor();

// A dumped CPU's lines as they stand: every recorded leaf and sub-leaf is kept, whatever leaf 0
// says, and nothing the dump did not record is made up.
CpuidState CpuidStateFromDump(const DumpedCpu& cpu);
inline CpuidState CpuidStateFromDump(const DumpCpuidSource& dump) {
  return CpuidStateFromDump(dump.Cpu());
}
