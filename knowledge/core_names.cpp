// The names of the cores of today's processors, by kind of core.
//
// Sources, all public:
// - Intel: the Linux kernel's arch/x86/include/asm/intel-family.h, whose comments name each
//   display model's cores ("Golden Cove / Gracemont", "Raptor Cove / Enhanced Gracemont",
//   "Redwood Cove / Crestmont", "Lion Cove / Skymont"), and Intel's product pages and
//   architecture day disclosures (Meteor Lake's low-power E-cores are Crestmont, Lunar Lake's
//   E-cores Skymont). Raptor Lake's E-cores are listed by the name Intel's pages use, Gracemont.
// - AMD: the Linux kernel's arch/x86/kernel/cpu/amd.c (the models of each Zen generation) and
//   AMD's product pages (Bergamo and Siena are Zen 4c; Phoenix 2 pairs Zen 4 with Zen 4c, Strix
//   Point and Krackan Point Zen 5 with Zen 5c).
// A model no source names stays out: its core's name is empty.
#include "knowledge/core_names.h"

#include <array>

#include "cpu/cpuid.h"

namespace {

using enum Vendor;
constexpr std::optional<CoreKind> kP = CoreKind::kPerformance;
constexpr std::optional<CoreKind> kE = CoreKind::kEfficient;
constexpr std::optional<CoreKind> kLp = CoreKind::kLowPowerEfficient;

// vendor, family, models, kind of core, name; the first row that holds wins.
// clang-format off
constexpr std::array kRows{
    CoreNameRow{kIntel, 6, 0x6A, 0x6A, kAnyKind, "Sunny Cove"},     // Ice Lake-SP
    CoreNameRow{kIntel, 6, 0x6C, 0x6C, kAnyKind, "Sunny Cove"},     // Ice Lake-D
    CoreNameRow{kIntel, 6, 0x7D, 0x7E, kAnyKind, "Sunny Cove"},     // Ice Lake client
    CoreNameRow{kIntel, 6, 0x8A, 0x8A, kP,       "Sunny Cove"},     // Lakefield
    CoreNameRow{kIntel, 6, 0x8A, 0x8A, kE,       "Tremont"},
    CoreNameRow{kIntel, 6, 0x8C, 0x8D, kAnyKind, "Willow Cove"},    // Tiger Lake
    CoreNameRow{kIntel, 6, 0xA7, 0xA7, kAnyKind, "Cypress Cove"},   // Rocket Lake
    CoreNameRow{kIntel, 6, 0x8F, 0x8F, kAnyKind, "Golden Cove"},    // Sapphire Rapids
    CoreNameRow{kIntel, 6, 0xCF, 0xCF, kAnyKind, "Raptor Cove"},    // Emerald Rapids
    CoreNameRow{kIntel, 6, 0xAD, 0xAE, kAnyKind, "Redwood Cove"},   // Granite Rapids
    CoreNameRow{kIntel, 6, 0xAF, 0xAF, kAnyKind, "Crestmont"},      // Sierra Forest
    CoreNameRow{kIntel, 6, 0xB6, 0xB6, kAnyKind, "Crestmont"},      // Grand Ridge
    CoreNameRow{kIntel, 6, 0xBE, 0xBE, kAnyKind, "Gracemont"},      // Alder Lake-N
    CoreNameRow{kIntel, 6, 0x97, 0x97, kP,       "Golden Cove"},    // Alder Lake-S
    CoreNameRow{kIntel, 6, 0x97, 0x97, kE,       "Gracemont"},
    CoreNameRow{kIntel, 6, 0x9A, 0x9A, kP,       "Golden Cove"},    // Alder Lake-P
    CoreNameRow{kIntel, 6, 0x9A, 0x9A, kE,       "Gracemont"},
    CoreNameRow{kIntel, 6, 0xB7, 0xB7, kP,       "Raptor Cove"},    // Raptor Lake-S
    CoreNameRow{kIntel, 6, 0xB7, 0xB7, kE,       "Gracemont"},
    CoreNameRow{kIntel, 6, 0xBA, 0xBA, kP,       "Raptor Cove"},    // Raptor Lake-P
    CoreNameRow{kIntel, 6, 0xBA, 0xBA, kE,       "Gracemont"},
    CoreNameRow{kIntel, 6, 0xBF, 0xBF, kP,       "Raptor Cove"},    // Raptor Lake-S (C0 die)
    CoreNameRow{kIntel, 6, 0xBF, 0xBF, kE,       "Gracemont"},
    CoreNameRow{kIntel, 6, 0xAA, 0xAA, kP,       "Redwood Cove"},   // Meteor Lake-H/U
    CoreNameRow{kIntel, 6, 0xAA, 0xAA, kE,       "Crestmont"},
    CoreNameRow{kIntel, 6, 0xAA, 0xAA, kLp,      "Crestmont"},
    CoreNameRow{kIntel, 6, 0xAC, 0xAC, kP,       "Redwood Cove"},   // Meteor Lake-S
    CoreNameRow{kIntel, 6, 0xAC, 0xAC, kE,       "Crestmont"},
    CoreNameRow{kIntel, 6, 0xAC, 0xAC, kLp,      "Crestmont"},
    CoreNameRow{kIntel, 6, 0xC5, 0xC6, kP,       "Lion Cove"},      // Arrow Lake-H, -S
    CoreNameRow{kIntel, 6, 0xC5, 0xC6, kE,       "Skymont"},
    CoreNameRow{kIntel, 6, 0xBD, 0xBD, kP,       "Lion Cove"},      // Lunar Lake
    CoreNameRow{kIntel, 6, 0xBD, 0xBD, kE,       "Skymont"},
    CoreNameRow{kIntel, 6, 0xBD, 0xBD, kLp,      "Skymont"},
    CoreNameRow{kAmd, 0x17, 0x00, 0x07, kAnyKind, "Zen"},
    CoreNameRow{kAmd, 0x17, 0x08, 0x0F, kAnyKind, "Zen+"},
    CoreNameRow{kAmd, 0x17, 0x10, 0x17, kAnyKind, "Zen"},
    CoreNameRow{kAmd, 0x17, 0x18, 0x1F, kAnyKind, "Zen+"},
    CoreNameRow{kAmd, 0x17, 0x20, 0x2F, kAnyKind, "Zen"},
    CoreNameRow{kAmd, 0x17, 0x30, 0x4F, kAnyKind, "Zen 2"},
    CoreNameRow{kAmd, 0x17, 0x60, 0x7F, kAnyKind, "Zen 2"},
    CoreNameRow{kAmd, 0x17, 0x90, 0x91, kAnyKind, "Zen 2"},
    CoreNameRow{kAmd, 0x17, 0xA0, 0xAF, kAnyKind, "Zen 2"},
    CoreNameRow{kAmd, 0x19, 0x00, 0x0F, kAnyKind, "Zen 3"},
    CoreNameRow{kAmd, 0x19, 0x10, 0x1F, kAnyKind, "Zen 4"},         // Genoa
    CoreNameRow{kAmd, 0x19, 0x20, 0x5F, kAnyKind, "Zen 3"},
    CoreNameRow{kAmd, 0x19, 0x78, 0x78, kE,       "Zen 4c"},        // Phoenix 2
    CoreNameRow{kAmd, 0x19, 0xA0, 0xAF, kAnyKind, "Zen 4c"},        // Bergamo, Siena
    CoreNameRow{kAmd, 0x19, 0x60, 0x9F, kAnyKind, "Zen 4"},
    CoreNameRow{kAmd, 0x1A, 0x00, 0x0F, kAnyKind, "Zen 5"},         // Turin
    CoreNameRow{kAmd, 0x1A, 0x20, 0x2F, kP,       "Zen 5"},         // Strix Point
    CoreNameRow{kAmd, 0x1A, 0x20, 0x2F, kE,       "Zen 5c"},
    CoreNameRow{kAmd, 0x1A, 0x40, 0x4F, kAnyKind, "Zen 5"},         // Granite Ridge
    CoreNameRow{kAmd, 0x1A, 0x60, 0x6F, kP,       "Zen 5"},         // Krackan Point
    CoreNameRow{kAmd, 0x1A, 0x60, 0x6F, kE,       "Zen 5c"},
    CoreNameRow{kAmd, 0x1A, 0x70, 0x7F, kAnyKind, "Zen 5"},         // Strix Halo
};
// clang-format on

}  // namespace

std::span<const CoreNameRow> CoreNameRows() {
  return kRows;
}

std::string_view CoreName(const CpuidState& cpu, CoreKind kind) {
  const Vendor vendor = ReadVendor(cpu);
  const DisplaySignature s = ReadDisplaySignature(cpu);
  const auto family = static_cast<uint32_t>(s.family);
  const auto model = static_cast<uint32_t>(s.model);
  for (const CoreNameRow& row : kRows) {
    if (row.vendor == vendor && row.family == family && model >= row.first_model &&
        model <= row.last_model && (row.kind == kAnyKind || row.kind == kind)) {
      return row.name;
    }
  }
  return {};
}

ProcessorTopology NameCoreKinds(ProcessorTopology topology, const Machine& machine) {
  if (machine.cpus.empty()) return topology;
  for (CoreKindGroup& group : topology.core_types) {
    const CpuidState& cpu = machine.cpus[group.cpu.value_or(0)];
    group.core = CoreName(cpu, group.type);
  }
  return topology;
}
