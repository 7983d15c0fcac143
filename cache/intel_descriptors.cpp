// Leaf-2 decoding: the four registers' bytes once, then the Cache page's seven slots and texts,
// the Summary's cache sizes and today's descriptor list read from them.
#include "cache/intel_descriptors.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cache/intel_descriptor_table.h"
#include "cpu/bits.h"

namespace {

constexpr int kSlotCount = 7;
constexpr size_t kEax = 0;
constexpr size_t kEdx = 3;

struct SlotPosition {
  size_t reg;   // index into Leaf2Descriptors::registers
  size_t byte;  // 0: bits 7..0
};

// Slot order of the list; EAX bits 7..0 hold the repeat count and EBX/ECX are not examined.
// clang-format off
constexpr std::array<SlotPosition, kSlotCount> kSlots{{
    {kEax, 3},
    {kEax, 2},
    {kEax, 1},
    {kEdx, 3},
    {kEdx, 2},
    {kEdx, 1},
    {kEdx, 0},
}};
// clang-format on

// The L2 descriptor is also shown at the top of the list. Every matching test
// replaces entry 0, so the last match in this order decides; 7Bh alone is
// looked for one slot further on.
struct TopEntryTest {
  int slot;
  uint8_t byte;
};

// clang-format off
constexpr std::array<TopEntryTest, 14> kTopEntryTests{{
    {4, 0x41}, {4, 0x42}, {4, 0x43}, {4, 0x44}, {4, 0x45}, {4, 0x79}, {4, 0x7A},
    {5, 0x7B},
    {4, 0x7C}, {4, 0x81}, {4, 0x82}, {4, 0x83}, {4, 0x84}, {4, 0x85},
}};
// clang-format on

constexpr bool IsCacheOf(const IntelDescriptorRow& row, int level) {
  return row.kind == DescriptorKind::Cache && row.level == level;
}
constexpr bool IsL1Code(const IntelDescriptorRow& row) {
  return IsCacheOf(row, 1) && (row.type == CacheType::Instruction || row.type == CacheType::Trace);
}
constexpr bool IsL1Data(const IntelDescriptorRow& row) {
  return IsCacheOf(row, 1) && row.type == CacheType::Data;
}
constexpr bool IsL2(const IntelDescriptorRow& row) {
  return IsCacheOf(row, 2);
}

// Walks the rows instead of asking FindIntelDescriptor: GCC's UBSan instrumentation makes a
// comparison of the pointer it returns non-constant inside a static_assert.
static_assert(
    [] {
      for (const TopEntryTest& test : kTopEntryTests) {
        bool promotable = false;
        for (const IntelDescriptorRow& row : kIntelDescriptors) {
          promotable |= row.byte == test.byte && !row.text.empty() && IsL2(row);
        }
        if (!promotable) return false;
      }
      return true;
    }(),
    "every byte promoted to the top of the list is an L2 descriptor with a text");

using SlotRows = std::array<const IntelDescriptorRow*, kSlotCount>;

// Sizes taken from whichever slot holds them last.
void KeepLastSize(const SlotRows& rows, bool (*gives)(const IntelDescriptorRow&),
                  std::string& field) {
  for (const IntelDescriptorRow* row : rows) {
    if (row != nullptr && gives(*row)) field = std::to_string(row->size);
  }
}

bool IsTlbRow(const IntelDescriptorRow& row) {
  return row.kind == DescriptorKind::Tlb;
}

}  // namespace

Leaf2Descriptors DecodeLeaf2(const CpuidState& cpu) {
  const CpuidRegisters regs = cpu.Leaf(2);
  const std::array<uint32_t, 4> values{regs.eax, regs.ebx, regs.ecx, regs.edx};
  Leaf2Descriptors leaf2;
  for (size_t i = 0; i < values.size(); ++i) {
    Leaf2Descriptors::Register& reg = leaf2.registers[i];
    reg.holds_descriptors = !Bit(values[i], 31);
    for (size_t b = 0; b < reg.bytes.size(); ++b) {
      reg.bytes[b] = static_cast<uint8_t>(Bits(values[i], static_cast<int>(8 * b), 8));
    }
  }
  return leaf2;
}

std::vector<uint8_t> ListLeaf2Descriptors(const Leaf2Descriptors& leaf2) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < leaf2.registers.size(); ++i) {
    const Leaf2Descriptors::Register& reg = leaf2.registers[i];
    if (!reg.holds_descriptors) continue;
    // AL of EAX is the repeat count, not a descriptor.
    for (size_t b = i == kEax ? 1 : 0; b < reg.bytes.size(); ++b) {
      if (reg.bytes[b] != 0) bytes.push_back(reg.bytes[b]);
    }
  }
  return bytes;
}

std::vector<std::string_view> ReadLeaf2TlbTexts(const Leaf2Descriptors& leaf2) {
  std::vector<std::string_view> texts;
  for (uint8_t byte : ListLeaf2Descriptors(leaf2)) {
    const IntelDescriptorRow* row = FindIntelDescriptor(byte);
    if (row != nullptr && IsTlbRow(*row)) texts.push_back(row->text);
  }
  return texts;
}

IntelDescriptorInfo DecodeIntelDescriptors(const Leaf2Descriptors& leaf2) {
  IntelDescriptorInfo info;

  std::array<uint8_t, kSlotCount> bytes{};
  SlotRows rows{};
  for (int slot = 0; slot < kSlotCount; ++slot) {
    bytes[slot] = leaf2.registers[kSlots[slot].reg].bytes[kSlots[slot].byte];
    rows[slot] = FindIntelDescriptor(bytes[slot]);
  }

  auto& texts = info.DescriptorTexts;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (rows[slot] != nullptr && !rows[slot]->text.empty()) texts[slot] = rows[slot]->text;
  }

  for (const TopEntryTest& test : kTopEntryTests) {
    if (bytes[test.slot] == test.byte) texts[0] = rows[test.slot]->text;
  }

  // Unlike the other sizes, the first slot with an L3 size wins.
  for (const IntelDescriptorRow* row : rows) {
    if (row != nullptr && IsCacheOf(*row, 3)) {
      info.L3SizeKB = static_cast<int32_t>(row->size);
      break;
    }
  }

  KeepLastSize(rows, IsL2, info.L2SizeText);
  KeepLastSize(rows, IsL1Code, info.L1CodeSizeText);
  KeepLastSize(rows, IsL1Data, info.L1DataSizeText);
  return info;
}
