// The names of the cores of today's processors, by kind of core.
//
// Sources, all public:
// - Intel: the Linux kernel's arch/x86/include/asm/intel-family.h, whose symbols name each
//   display model's microarchitecture (CORE_YONAH, CORE2_MEROM, CORE2_PENRYN, NEHALEM, WESTMERE,
//   SANDYBRIDGE, IVYBRIDGE, HASWELL, BROADWELL, SKYLAKE; ATOM_BONNELL, SALTWELL, SILVERMONT,
//   AIRMONT, GOLDMONT, GOLDMONT_PLUS, TREMONT) and whose comments name the later cores ("Sky
//   Lake" for the Kaby, Coffee, Whiskey, Amber and Comet Lake models, "Palm Cove" for 66h,
//   "Golden Cove / Gracemont", "Raptor Cove / Enhanced Gracemont", "Redwood Cove / Crestmont",
//   "Lion Cove / Skymont", "Cougar Cove / Darkmont" for Panther Lake CCh and its refresh E5h,
//   "Raptor Cove" for Bartlett Lake D7h, "Darkmont" for Clearwater Forest DDh, "Coyote Cove /
//   Arctic Wolf" for Nova Lake, family 18 models 01h and 03h, "Panther Cove" for Diamond
//   Rapids, family 19 model 01h); Intel's product pages and architecture day disclosures
//   (Meteor Lake's low-power E-cores are Crestmont, Lunar Lake's E-cores Skymont; Arrow Lake-U,
//   B5h, is Meteor Lake's Redwood Cove and Crestmont cores made in Intel 3). Raptor Lake's
//   E-cores are listed by the name Intel's pages use, Gracemont.
// - Raptor Lake-P (BAh) and the Raptor Lake-S C0 die (BFh) are sold as 13th and 14th
//   generation parts, and the dump collections call their P-cores Raptor Cove; their own leaf 4
//   reports 1280 KB of L2 per P-core, Golden Cove's size (Raptor Cove has 2 MB), so they are
//   named Golden Cove here, as the die says.
// - AMD: the Linux kernel's arch/x86/kernel/cpu/amd.c, which groups family 17h models 00h-2Fh
//   and 50h-5Fh as Zen, the rest of 17h as Zen 2, and family 1Ah models 50h-5Fh, 80h-AFh and
//   C0h-CFh as Zen 6; Debian's cpuid tool for 17h 84h (Zen 2); AMD's Software Optimization
//   Guides of families 0Fh to 16h for K8, K10, Bobcat, the four Bulldozer cores (Bulldozer,
//   Piledriver, Steamroller, Excavator) and Jaguar and its refresh Puma; AMD's product pages
//   (Bergamo and Siena are Zen 4c, Turin Dense is Zen 5c; Phoenix 2 pairs Zen 4 with Zen 4c,
//   Strix Point and Krackan Point Zen 5 with Zen 5c). Model 7Ch (Hawk Point 2 in InstLatx64's
//   dumps) pairs Zen 4 with Zen 4c too, but its leaves report every core alike, so every core
//   is named by both.
// - Hygon: family 18h model 00h, Dhyana, is AMD's Zen licensed (Hygon's and AMD's
//   announcements). Its successors (models 01h, 02h, 10h) have no published core name.
// - Centaur and Zhaoxin name each architecture once, die and core alike (Isaiah, CNS,
//   ZhangJiang, WuDaoKou, LuJiaZui, YongFeng, Century Avenue): the core takes the die's name.
// - Wildcat Lake (D5h): Cougar Cove P-cores and Darkmont low-power E-cores, from Intel's
//   announcement of the Core Series 3 as recalled; no source at hand confirms it.
// A model no source names stays out: its core's name is empty.
#include "knowledge/core_names.h"

#include <array>

#include "cpu/processor_query.h"
#include "knowledge/today_processors.h"

namespace {

using enum Vendor;
constexpr std::optional<CoreKind> kP = CoreKind::kPerformance;
constexpr std::optional<CoreKind> kE = CoreKind::kEfficient;
constexpr std::optional<CoreKind> kLp = CoreKind::kLowPowerEfficient;

// vendor, family, models, kind of core, name; the first row that holds wins.
// clang-format off
constexpr std::array kRows{
    CoreNameRow{kIntel, 6, 0x0E, 0x0E, kAnyKind, "Yonah"},
    CoreNameRow{kIntel, 6, 0x0F, 0x0F, kAnyKind, "Merom"},
    CoreNameRow{kIntel, 6, 0x16, 0x16, kAnyKind, "Merom"},
    CoreNameRow{kIntel, 6, 0x17, 0x17, kAnyKind, "Penryn"},
    CoreNameRow{kIntel, 6, 0x1D, 0x1D, kAnyKind, "Penryn"},         // Dunnington
    CoreNameRow{kIntel, 6, 0x1A, 0x1A, kAnyKind, "Nehalem"},
    CoreNameRow{kIntel, 6, 0x1E, 0x1F, kAnyKind, "Nehalem"},
    CoreNameRow{kIntel, 6, 0x2E, 0x2E, kAnyKind, "Nehalem"},
    CoreNameRow{kIntel, 6, 0x25, 0x25, kAnyKind, "Westmere"},
    CoreNameRow{kIntel, 6, 0x2C, 0x2C, kAnyKind, "Westmere"},
    CoreNameRow{kIntel, 6, 0x2F, 0x2F, kAnyKind, "Westmere"},
    CoreNameRow{kIntel, 6, 0x2A, 0x2A, kAnyKind, "Sandy Bridge"},
    CoreNameRow{kIntel, 6, 0x2D, 0x2D, kAnyKind, "Sandy Bridge"},
    CoreNameRow{kIntel, 6, 0x3A, 0x3A, kAnyKind, "Ivy Bridge"},
    CoreNameRow{kIntel, 6, 0x3E, 0x3E, kAnyKind, "Ivy Bridge"},
    CoreNameRow{kIntel, 6, 0x3C, 0x3C, kAnyKind, "Haswell"},
    CoreNameRow{kIntel, 6, 0x3F, 0x3F, kAnyKind, "Haswell"},
    CoreNameRow{kIntel, 6, 0x45, 0x46, kAnyKind, "Haswell"},
    CoreNameRow{kIntel, 6, 0x3D, 0x3D, kAnyKind, "Broadwell"},
    CoreNameRow{kIntel, 6, 0x47, 0x47, kAnyKind, "Broadwell"},
    CoreNameRow{kIntel, 6, 0x4F, 0x4F, kAnyKind, "Broadwell"},
    CoreNameRow{kIntel, 6, 0x56, 0x56, kAnyKind, "Broadwell"},
    CoreNameRow{kIntel, 6, 0x4E, 0x4E, kAnyKind, "Skylake"},
    CoreNameRow{kIntel, 6, 0x5E, 0x5E, kAnyKind, "Skylake"},
    CoreNameRow{kIntel, 6, 0x55, 0x55, kAnyKind, "Skylake"},        // and Cascade, Cooper Lake
    CoreNameRow{kIntel, 6, 0x8E, 0x8E, kAnyKind, "Skylake"},        // Kaby to Comet Lake
    CoreNameRow{kIntel, 6, 0x9E, 0x9E, kAnyKind, "Skylake"},
    CoreNameRow{kIntel, 6, 0xA5, 0xA6, kAnyKind, "Skylake"},
    CoreNameRow{kIntel, 6, 0x66, 0x66, kAnyKind, "Palm Cove"},      // Cannon Lake
    CoreNameRow{kIntel, 6, 0x6A, 0x6A, kAnyKind, "Sunny Cove"},     // Ice Lake-SP
    CoreNameRow{kIntel, 6, 0x6C, 0x6C, kAnyKind, "Sunny Cove"},     // Ice Lake-D
    CoreNameRow{kIntel, 6, 0x7D, 0x7E, kAnyKind, "Sunny Cove"},     // Ice Lake client
    CoreNameRow{kIntel, 6, 0x8A, 0x8A, kP,       "Sunny Cove"},     // Lakefield
    CoreNameRow{kIntel, 6, 0x8A, 0x8A, kE,       "Tremont"},
    CoreNameRow{kIntel, 6, 0x8C, 0x8D, kAnyKind, "Willow Cove"},    // Tiger Lake
    CoreNameRow{kIntel, 6, 0xA7, 0xA7, kAnyKind, "Cypress Cove"},   // Rocket Lake
    CoreNameRow{kIntel, 6, 0x8F, 0x8F, kAnyKind, "Golden Cove"},    // Sapphire Rapids
    CoreNameRow{kIntel, 6, 0xCF, 0xCF, kAnyKind, "Raptor Cove"},    // Emerald Rapids
    CoreNameRow{kIntel, 6, 0xD7, 0xD7, kAnyKind, "Raptor Cove"},    // Bartlett Lake
    CoreNameRow{kIntel, 6, 0xAD, 0xAE, kAnyKind, "Redwood Cove"},   // Granite Rapids
    CoreNameRow{kIntel, 0x13, 0x01, 0x01, kAnyKind, "Panther Cove"}, // Diamond Rapids
    CoreNameRow{kIntel, 6, 0xAF, 0xAF, kAnyKind, "Crestmont"},      // Sierra Forest
    CoreNameRow{kIntel, 6, 0xB6, 0xB6, kAnyKind, "Crestmont"},      // Grand Ridge
    CoreNameRow{kIntel, 6, 0xDD, 0xDD, kAnyKind, "Darkmont"},       // Clearwater Forest
    CoreNameRow{kIntel, 6, 0xBE, 0xBE, kAnyKind, "Gracemont"},      // Alder Lake-N
    CoreNameRow{kIntel, 6, 0x97, 0x97, kP,       "Golden Cove"},    // Alder Lake-S
    CoreNameRow{kIntel, 6, 0x97, 0x97, kE,       "Gracemont"},
    CoreNameRow{kIntel, 6, 0x9A, 0x9A, kP,       "Golden Cove"},    // Alder Lake-P
    CoreNameRow{kIntel, 6, 0x9A, 0x9A, kE,       "Gracemont"},
    CoreNameRow{kIntel, 6, 0xB7, 0xB7, kP,       "Raptor Cove"},    // Raptor Lake-S, Bartlett Lake
    CoreNameRow{kIntel, 6, 0xB7, 0xB7, kE,       "Gracemont"},
    CoreNameRow{kIntel, 6, 0xBA, 0xBA, kP,       "Golden Cove"},    // Raptor Lake-P: see above
    CoreNameRow{kIntel, 6, 0xBA, 0xBA, kE,       "Gracemont"},
    CoreNameRow{kIntel, 6, 0xBF, 0xBF, kP,       "Golden Cove"},    // Raptor Lake-S C0 die: see above
    CoreNameRow{kIntel, 6, 0xBF, 0xBF, kE,       "Gracemont"},
    CoreNameRow{kIntel, 6, 0xAA, 0xAA, kP,       "Redwood Cove"},   // Meteor Lake-H/U
    CoreNameRow{kIntel, 6, 0xAA, 0xAA, kE,       "Crestmont"},
    CoreNameRow{kIntel, 6, 0xAA, 0xAA, kLp,      "Crestmont"},
    CoreNameRow{kIntel, 6, 0xAC, 0xAC, kP,       "Redwood Cove"},   // Meteor Lake-S
    CoreNameRow{kIntel, 6, 0xAC, 0xAC, kE,       "Crestmont"},
    CoreNameRow{kIntel, 6, 0xAC, 0xAC, kLp,      "Crestmont"},
    CoreNameRow{kIntel, 6, 0xB5, 0xB5, kP,       "Redwood Cove"},   // Arrow Lake-U
    CoreNameRow{kIntel, 6, 0xB5, 0xB5, kE,       "Crestmont"},
    CoreNameRow{kIntel, 6, 0xB5, 0xB5, kLp,      "Crestmont"},
    CoreNameRow{kIntel, 6, 0xC5, 0xC6, kP,       "Lion Cove"},      // Arrow Lake-H, -S
    CoreNameRow{kIntel, 6, 0xC5, 0xC6, kE,       "Skymont"},
    CoreNameRow{kIntel, 6, 0xBD, 0xBD, kP,       "Lion Cove"},      // Lunar Lake
    CoreNameRow{kIntel, 6, 0xBD, 0xBD, kE,       "Skymont"},
    CoreNameRow{kIntel, 6, 0xBD, 0xBD, kLp,      "Skymont"},
    CoreNameRow{kIntel, 6, 0xCC, 0xCC, kP,       "Cougar Cove"},    // Panther Lake
    CoreNameRow{kIntel, 6, 0xCC, 0xCC, kE,       "Darkmont"},
    CoreNameRow{kIntel, 6, 0xCC, 0xCC, kLp,      "Darkmont"},
    CoreNameRow{kIntel, 6, 0xE5, 0xE5, kP,       "Cougar Cove"},    // Panther Lake-R
    CoreNameRow{kIntel, 6, 0xE5, 0xE5, kE,       "Darkmont"},
    CoreNameRow{kIntel, 6, 0xE5, 0xE5, kLp,      "Darkmont"},
    CoreNameRow{kIntel, 6, 0xD5, 0xD5, kP,       "Cougar Cove"},    // Wildcat Lake: from memory
    CoreNameRow{kIntel, 6, 0xD5, 0xD5, kE,       "Darkmont"},
    CoreNameRow{kIntel, 6, 0xD5, 0xD5, kLp,      "Darkmont"},
    CoreNameRow{kIntel, 0x12, 0x01, 0x01, kP,    "Coyote Cove"},    // Nova Lake
    CoreNameRow{kIntel, 0x12, 0x01, 0x01, kE,    "Arctic Wolf"},
    CoreNameRow{kIntel, 0x12, 0x01, 0x01, kLp,   "Arctic Wolf"},
    CoreNameRow{kIntel, 0x12, 0x03, 0x03, kP,    "Coyote Cove"},
    CoreNameRow{kIntel, 0x12, 0x03, 0x03, kE,    "Arctic Wolf"},
    CoreNameRow{kIntel, 0x12, 0x03, 0x03, kLp,   "Arctic Wolf"},
    CoreNameRow{kIntel, 6, 0x1C, 0x1C, kAnyKind, "Bonnell"},
    CoreNameRow{kIntel, 6, 0x26, 0x26, kAnyKind, "Bonnell"},
    CoreNameRow{kIntel, 6, 0x27, 0x27, kAnyKind, "Saltwell"},
    CoreNameRow{kIntel, 6, 0x35, 0x36, kAnyKind, "Saltwell"},
    CoreNameRow{kIntel, 6, 0x37, 0x37, kAnyKind, "Silvermont"},
    CoreNameRow{kIntel, 6, 0x4A, 0x4A, kAnyKind, "Silvermont"},
    CoreNameRow{kIntel, 6, 0x4D, 0x4D, kAnyKind, "Silvermont"},
    CoreNameRow{kIntel, 6, 0x5A, 0x5A, kAnyKind, "Silvermont"},
    CoreNameRow{kIntel, 6, 0x4C, 0x4C, kAnyKind, "Airmont"},
    CoreNameRow{kIntel, 6, 0x75, 0x75, kAnyKind, "Airmont"},
    CoreNameRow{kIntel, 6, 0x5C, 0x5C, kAnyKind, "Goldmont"},
    CoreNameRow{kIntel, 6, 0x5F, 0x5F, kAnyKind, "Goldmont"},
    CoreNameRow{kIntel, 6, 0x7A, 0x7A, kAnyKind, "Goldmont Plus"},
    CoreNameRow{kIntel, 6, 0x86, 0x86, kAnyKind, "Tremont"},
    CoreNameRow{kIntel, 6, 0x96, 0x96, kAnyKind, "Tremont"},
    CoreNameRow{kIntel, 6, 0x9C, 0x9C, kAnyKind, "Tremont"},
    // K8 from revision F on (the earlier models are the period's).
    CoreNameRow{kAmd, 0x0F, 0x40, 0xFF, kAnyKind, "K8"},
    CoreNameRow{kAmd, 0x10, 0x00, 0xFF, kAnyKind, "K10"},
    CoreNameRow{kAmd, 0x11, 0x00, 0xFF, kAnyKind, "K8"},            // Griffin
    CoreNameRow{kAmd, 0x12, 0x00, 0xFF, kAnyKind, "K10"},           // Llano
    CoreNameRow{kAmd, 0x14, 0x00, 0xFF, kAnyKind, "Bobcat"},
    CoreNameRow{kAmd, 0x15, 0x00, 0x01, kAnyKind, "Bulldozer"},
    CoreNameRow{kAmd, 0x15, 0x02, 0x1F, kAnyKind, "Piledriver"},
    CoreNameRow{kAmd, 0x15, 0x30, 0x3F, kAnyKind, "Steamroller"},
    CoreNameRow{kAmd, 0x15, 0x60, 0x7F, kAnyKind, "Excavator"},
    CoreNameRow{kAmd, 0x16, 0x00, 0x2F, kAnyKind, "Jaguar"},
    CoreNameRow{kAmd, 0x16, 0x30, 0x3F, kAnyKind, "Puma"},
    CoreNameRow{kAmd, 0x17, 0x00, 0x07, kAnyKind, "Zen"},
    CoreNameRow{kAmd, 0x17, 0x08, 0x0F, kAnyKind, "Zen+"},
    CoreNameRow{kAmd, 0x17, 0x10, 0x17, kAnyKind, "Zen"},
    CoreNameRow{kAmd, 0x17, 0x18, 0x1F, kAnyKind, "Zen+"},
    CoreNameRow{kAmd, 0x17, 0x20, 0x2F, kAnyKind, "Zen"},
    CoreNameRow{kAmd, 0x17, 0x50, 0x5F, kAnyKind, "Zen"},           // Subor Z+
    CoreNameRow{kAmd, 0x17, 0x30, 0x4F, kAnyKind, "Zen 2"},
    CoreNameRow{kAmd, 0x17, 0x60, 0x7F, kAnyKind, "Zen 2"},
    CoreNameRow{kAmd, 0x17, 0x84, 0x84, kAnyKind, "Zen 2"},         // 4800S desktop kit
    CoreNameRow{kAmd, 0x17, 0x90, 0x91, kAnyKind, "Zen 2"},
    CoreNameRow{kAmd, 0x17, 0xA0, 0xAF, kAnyKind, "Zen 2"},
    CoreNameRow{kAmd, 0x19, 0x00, 0x0F, kAnyKind, "Zen 3"},
    CoreNameRow{kAmd, 0x19, 0x10, 0x1F, kAnyKind, "Zen 4"},         // Genoa
    CoreNameRow{kAmd, 0x19, 0x20, 0x5F, kAnyKind, "Zen 3"},
    CoreNameRow{kAmd, 0x19, 0x78, 0x78, kE,       "Zen 4c"},        // Phoenix 2
    CoreNameRow{kAmd, 0x19, 0x7C, 0x7C, kAnyKind, "Zen 4 / Zen 4c"}, // Hawk Point 2: see above
    CoreNameRow{kAmd, 0x19, 0xA0, 0xAF, kAnyKind, "Zen 4c"},        // Bergamo, Siena
    CoreNameRow{kAmd, 0x19, 0x60, 0x9F, kAnyKind, "Zen 4"},
    CoreNameRow{kAmd, 0x1A, 0x00, 0x0F, kAnyKind, "Zen 5"},         // Turin
    CoreNameRow{kAmd, 0x1A, 0x10, 0x1F, kAnyKind, "Zen 5c"},        // Turin Dense
    CoreNameRow{kAmd, 0x1A, 0x20, 0x2F, kP,       "Zen 5"},         // Strix Point, Gorgon Point
    CoreNameRow{kAmd, 0x1A, 0x20, 0x2F, kE,       "Zen 5c"},
    CoreNameRow{kAmd, 0x1A, 0x40, 0x4F, kAnyKind, "Zen 5"},         // Granite Ridge
    CoreNameRow{kAmd, 0x1A, 0x60, 0x6F, kP,       "Zen 5"},         // Krackan Point
    CoreNameRow{kAmd, 0x1A, 0x60, 0x6F, kE,       "Zen 5c"},
    CoreNameRow{kAmd, 0x1A, 0x70, 0x7F, kAnyKind, "Zen 5"},         // Strix Halo
    CoreNameRow{kAmd, 0x1A, 0x50, 0x5F, kAnyKind, "Zen 6"},
    CoreNameRow{kAmd, 0x1A, 0x80, 0xAF, kAnyKind, "Zen 6"},
    CoreNameRow{kAmd, 0x1A, 0xC0, 0xCF, kAnyKind, "Zen 6"},
    CoreNameRow{kHygon,   0x18, 0x00, 0x00, kAnyKind, "Zen"},   // Dhyana
    CoreNameRow{kCentaur, 6,    0x0F, 0x0F, kAnyKind, kDieName},
    CoreNameRow{kCentaur, 6,    0x47, 0x47, kAnyKind, kDieName},
    CoreNameRow{kCentaur, 7,    0x00, 0xFF, kAnyKind, kDieName},
    CoreNameRow{kZhaoxin, 7,    0x00, 0xFF, kAnyKind, kDieName},
};
// clang-format on

}  // namespace

std::span<const CoreNameRow> CoreNameRows() {
  return kRows;
}

std::string_view CoreName(const CpuidState& cpu, CoreKind kind, const ProcessorIdentity& identity) {
  if (!identity.of_today) return {};
  const Vendor vendor = ReadVendor(cpu);
  const DisplaySignature s = ReadDisplaySignature(cpu);
  const auto family = static_cast<uint32_t>(s.family);
  const auto model = static_cast<uint32_t>(s.model);
  for (const CoreNameRow& row : kRows) {
    if (row.vendor == vendor && row.family == family && model >= row.first_model &&
        model <= row.last_model && (row.kind == kAnyKind || row.kind == kind)) {
      return row.name == kDieName ? identity.codename.value_or("") : row.name;
    }
  }
  return {};
}

ProcessorTopology NameCoreKinds(ProcessorTopology topology, const Machine& machine,
                                const ProcessorIdentity& identity) {
  if (machine.cpus.empty()) return topology;
  for (CoreKindGroup& group : topology.core_types) {
    const CpuidState& cpu = machine.cpus[group.cpu.value_or(0)];
    group.core = CoreName(cpu, group.type, identity);
  }
  return topology;
}
