// Reading one logical CPU's leaves once, and answering from what was read.
//
// Which leaves have sub-leaves and how their lists end: Intel SDM vol. 2A, CPUID (leaves 04h,
// 07h, 0Bh, 0Dh, 0Fh, 10h, 12h, 14h, 17h, 18h, 1Dh, 1Fh, 20h, 23h, 24h); AMD64 APM vol. 3,
// appendix E (8000001Dh, 80000020h, 80000026h).
#include "cpu/snapshot.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

enum class SubleafRule {
  CacheTypeEnds,  // EAX 4..0 zero ends the list (leaves 4, 8000001Dh)
  LevelTypeEnds,  // ECX 15..8 zero ends the list (leaves 0Bh, 1Fh, 80000026h)
  CountInEax,     // sub-leaf 0's EAX is the highest sub-leaf
  XsaveMask,      // sub-leaves 2..63 where the supported state masks have their bit
  Fixed,          // as many as the bound says
};

struct SubleafRow {
  uint32_t leaf;
  SubleafRule rule;
  uint32_t bound;  // the most sub-leaves read, whatever the processor claims
};

// clang-format off
constexpr std::array<SubleafRow, 17> kSubleafRows{{
    {0x00000004, SubleafRule::CacheTypeEnds, 32},
    {0x00000007, SubleafRule::CountInEax,     8},
    {0x0000000B, SubleafRule::LevelTypeEnds,  8},
    {0x0000000D, SubleafRule::XsaveMask,     64},
    {0x0000000F, SubleafRule::Fixed,          2},
    {0x00000010, SubleafRule::Fixed,          4},
    {0x00000012, SubleafRule::Fixed,          3},
    {0x00000014, SubleafRule::CountInEax,     8},
    {0x00000017, SubleafRule::CountInEax,     8},
    {0x00000018, SubleafRule::CountInEax,    32},
    {0x0000001D, SubleafRule::CountInEax,     8},
    {0x0000001F, SubleafRule::LevelTypeEnds,  8},
    {0x00000020, SubleafRule::CountInEax,     8},
    {0x00000023, SubleafRule::CountInEax,     8},
    {0x00000024, SubleafRule::CountInEax,     8},
    {0x8000001D, SubleafRule::CacheTypeEnds, 32},
    {0x80000026, SubleafRule::LevelTypeEnds,  8},
}};
// clang-format on

// Real processors report up to a few dozen standard and extended leaves; a larger claim comes
// from a processor that answers something else in EAX (some 486-class parts for 80000000h).
constexpr uint32_t kHighestStandardLeaf = 0xFF;
constexpr uint32_t kExtendedBase = 0x80000000;
constexpr uint32_t kHighestExtendedLeaf = kExtendedBase + 0xFF;

const SubleafRow* FindSubleafRow(uint32_t leaf) {
  for (const SubleafRow& row : kSubleafRows) {
    if (row.leaf == leaf) return &row;
  }
  return nullptr;
}

bool Ends(SubleafRule rule, const CpuidRegisters& r) {
  switch (rule) {
    case SubleafRule::CacheTypeEnds:
      return (r.eax & 0x1F) == 0;
    case SubleafRule::LevelTypeEnds:
      return ((r.ecx >> 8) & 0xFF) == 0;
    case SubleafRule::CountInEax:
    case SubleafRule::XsaveMask:
    case SubleafRule::Fixed:
      return false;
  }
  return false;
}

class Reader {
 public:
  explicit Reader(CpuidSource& source) : source_(source) {}

  CpuidRegisters Read(uint32_t leaf, uint32_t subleaf) {
    const CpuidRegisters r = source_.Execute(leaf, subleaf);
    leaves_.push_back({leaf, subleaf, r});
    return r;
  }

  void ReadLeafWithSubleaves(uint32_t leaf) {
    const CpuidRegisters first = Read(leaf, 0);
    const SubleafRow* row = FindSubleafRow(leaf);
    if (row == nullptr) return;
    switch (row->rule) {
      case SubleafRule::CacheTypeEnds:
      case SubleafRule::LevelTypeEnds: {
        // The sub-leaf that ends the list is kept: it is what the processor answered there.
        CpuidRegisters r = first;
        for (uint32_t sub = 1; sub < row->bound && !Ends(row->rule, r); ++sub) r = Read(leaf, sub);
        return;
      }
      case SubleafRule::CountInEax:
        for (uint32_t sub = 1; sub <= first.eax && sub < row->bound; ++sub) Read(leaf, sub);
        return;
      case SubleafRule::XsaveMask: {
        const CpuidRegisters second = Read(leaf, 1);
        const uint64_t mask =
            (uint64_t{first.edx} << 32 | first.eax) | (uint64_t{second.edx} << 32 | second.ecx);
        for (uint32_t sub = 2; sub < row->bound; ++sub) {
          if ((mask >> sub) & 1) Read(leaf, sub);
        }
        return;
      }
      case SubleafRule::Fixed:
        for (uint32_t sub = 1; sub < row->bound; ++sub) Read(leaf, sub);
        return;
    }
  }

  std::vector<CpuidLeaf> Take() { return std::move(leaves_); }

 private:
  CpuidSource& source_;
  std::vector<CpuidLeaf> leaves_;
};

bool Before(const CpuidLeaf& a, const CpuidLeaf& b) {
  return std::tie(a.leaf, a.subleaf) < std::tie(b.leaf, b.subleaf);
}

}  // namespace

CpuidState::CpuidState(std::vector<CpuidLeaf> leaves, bool has_cpuid)
    : leaves_(std::move(leaves)), has_cpuid_(has_cpuid) {
  std::stable_sort(leaves_.begin(), leaves_.end(), Before);
  leaves_.erase(std::unique(leaves_.begin(), leaves_.end(),
                            [](const CpuidLeaf& a, const CpuidLeaf& b) {
                              return a.leaf == b.leaf && a.subleaf == b.subleaf;
                            }),
                leaves_.end());
}

CpuidRegisters CpuidState::Leaf(uint32_t leaf, uint32_t subleaf) const {
  const CpuidLeaf key{leaf, subleaf, {}};
  auto found = std::lower_bound(leaves_.begin(), leaves_.end(), key, Before);
  if (found == leaves_.end() || found->leaf != leaf || found->subleaf != subleaf) return {};
  return found->regs;
}

bool CpuidState::Has(uint32_t leaf, uint32_t subleaf) const {
  const CpuidLeaf key{leaf, subleaf, {}};
  auto found = std::lower_bound(leaves_.begin(), leaves_.end(), key, Before);
  return found != leaves_.end() && found->leaf == leaf && found->subleaf == subleaf;
}

// Processors without extended leaves answer 80000000h with whatever their highest standard leaf
// holds, so only a number of the extended range counts.
uint32_t CpuidState::MaxExtendedLeaf() const {
  const uint32_t max = Leaf(kExtendedBase).eax;
  return (max & 0xFFFF0000u) == kExtendedBase ? max : 0;
}

bool CpuidState::Reports(uint32_t leaf) const {
  if (leaf < kExtendedBase) return leaf <= MaxStandardLeaf();
  return leaf <= MaxExtendedLeaf();
}

uint32_t CpuidState::SubleafCount(uint32_t leaf) const {
  uint32_t count = 0;
  while (Has(leaf, count)) ++count;
  return count;
}

CpuidState CpuidStateFromDump(const DumpedCpu& cpu) {
  std::vector<CpuidLeaf> leaves;
  leaves.reserve(cpu.leaves.size());
  for (const DumpedLeaf& line : cpu.leaves) {
    leaves.push_back({line.leaf, line.subleaf, line.registers});
  }
  return CpuidState(std::move(leaves), true);
}

CpuidState ReadCpuidState(CpuidSource& source) {
  if (!source.IdFlagToggles()) return CpuidState({}, false);
  Reader reader(source);
  const uint32_t max_standard = std::min(reader.Read(0, 0).eax, kHighestStandardLeaf);
  for (uint32_t leaf = 1; leaf <= max_standard; ++leaf) reader.ReadLeafWithSubleaves(leaf);
  const uint32_t max_extended = reader.Read(kExtendedBase, 0).eax;
  if (max_extended > kExtendedBase) {
    const uint32_t last = std::min(max_extended, kHighestExtendedLeaf);
    for (uint32_t leaf = kExtendedBase + 1; leaf <= last; ++leaf) {
      reader.ReadLeafWithSubleaves(leaf);
    }
  }
  return CpuidState(reader.Take(), true);
}

CpuidState ReadThisProcessor() {
  ProcessorCpuidSource processor;
  return ReadCpuidState(processor);
}
