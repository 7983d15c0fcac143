// Leaf-2 decoding: seven descriptor bytes into the Cache page texts and the Summary cache sizes.
#include "cache/intel_descriptors.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cache/intel_descriptor_table.h"
#include "cpu/bits.h"
#include "cpu/processor_query.h"

namespace {

constexpr int kSlotCount = 7;

struct SlotPosition {
  bool from_edx;  // false: EAX
  int shift;
};

// Slot order of the list; EAX bits 7..0 hold the repeat count and EBX/ECX are not examined.
// clang-format off
constexpr std::array<SlotPosition, kSlotCount> kSlots{{
    {false, 24},
    {false, 16},
    {false,  8},
    {true,  24},
    {true,  16},
    {true,   8},
    {true,   0},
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

std::vector<uint8_t> ReadLeaf2Descriptors(const CpuidState& cpu) {
  const CpuidRegisters regs = cpu.Leaf(2);
  std::vector<uint8_t> bytes;
  const std::array<uint32_t, 4> registers{regs.eax, regs.ebx, regs.ecx, regs.edx};
  for (size_t i = 0; i < registers.size(); ++i) {
    const uint32_t reg = registers[i];
    if (Bit(reg, 31)) continue;
    // AL of EAX is the repeat count, not a descriptor.
    for (int shift = i == 0 ? 8 : 0; shift < 32; shift += 8) {
      const auto byte = static_cast<uint8_t>(Bits(reg, shift, 8));
      if (byte != 0) bytes.push_back(byte);
    }
  }
  return bytes;
}

std::vector<std::string_view> ReadLeaf2TlbTexts(const CpuidState& cpu) {
  std::vector<std::string_view> texts;
  for (uint8_t byte : ReadLeaf2Descriptors(cpu)) {
    const IntelDescriptorRow* row = FindIntelDescriptor(byte);
    if (row != nullptr && IsTlbRow(*row)) texts.push_back(row->text);
  }
  return texts;
}

IntelDescriptorInfo DecodeIntelDescriptors(const CpuidState& cpu) {
  const CpuidRegisters regs = cpu.Leaf(2);
  IntelDescriptorInfo info;

  std::array<uint8_t, kSlotCount> bytes{};
  SlotRows rows{};
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const uint32_t reg = kSlots[slot].from_edx ? regs.edx : regs.eax;
    bytes[slot] = static_cast<uint8_t>(reg >> kSlots[slot].shift);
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
