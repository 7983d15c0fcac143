// The codename table: the core codename of an AMD or Intel processor from its lookup keys.
#include "knowledge/codename.h"

#include <span>
#include <string_view>

#include "cpu/processor_query.h"
#include "knowledge/key_rows.h"
#include "knowledge/lookup_keys.h"

namespace {

constexpr int kAnyFamily = 0x7FFFFFFF;  // the AMD list serves every family

// The L2 column: cartridge cores (Argon, Pluto, Katmai and the Pentium II steppings) run their
// L2 at half the core clock; the Socket 7 K6 family has its L2 on the board, with no speed of
// its own; every other core has it on the die.
constexpr L2Speed kHalf = L2Speed::HalfClock;
constexpr L2Speed kNoL2 = L2Speed::NotApplicable;
constexpr L2Speed kFull = L2Speed::FullClock;

struct CodenameRow {
  KeyTest test;
  std::string_view text;
  L2Speed l2_speed;
};

// Rows 15 and 16 test the family once through its copy and once directly; both hold one value.
// clang-format off
constexpr CodenameRow kAmdRows[] = {
  {SignatureKeyIs("611"),     "Argon",                  kHalf},
  {SignatureKeyIs("612"),     "Argon",                  kHalf},
  {SignatureKeyIs("620"),     "Pluto",                  kHalf},
  {SignatureKeyIs("621"),     "Pluto",                  kHalf},
  {SignatureKeyIs("622"),     "Pluto",                  kHalf},
  {SignatureKeyIs("642"),     "Thunderbird",            kFull},
  {SignatureKeyIs("643"),     "Thunderbird",            kFull},
  {SignatureKeyIs("644"),     "Thunderbird",            kFull},
  {SignatureKeyIs("660"),     "Palomino",               kFull},
  {SignatureKeyIs("661"),     "Palomino",               kFull},
  {SignatureKeyIs("662"),     "Palomino",               kFull},
  {FamilyModelKeyIs("66"),    "Palomino",               kFull},
  {SignatureKeyIs("680"),     "Thoroughbred A",         kFull},
  {SignatureKeyIs("681"),     "Thoroughbred B",         kFull},
  {FamilyIs(15),              "Clawhammer",             kFull},
  {FamilyIs(7),               "Clawhammer",             kFull},
  {FamilyModelKeyIs("63"),    "Spitfire",               kFull},
  {FamilyModelKeyIs("57"),    "Little Foot",            kNoL2},
  {ModelIs(7),                "Morgan",                 kFull},
  {ModelIs(10),               "Barton",                 kFull},
  {FamilyModelKeyIs("50"),    "K5",                     kFull},
  {FamilyModelKeyIs("51"),    "K5",                     kFull},
  {FamilyModelKeyIs("52"),    "K5",                     kFull},
  {FamilyModelKeyIs("53"),    "K5",                     kFull},
  {FamilyModelKeyIs("56"),    "K6 (nexgen)",            kNoL2},
  {FamilyModelKeyIs("58"),    "Chomper",                kNoL2},
  {FamilyModelKeyIs("59"),    "Sharptooth",             kFull},
  {FamilyModelKeyIs("513"),   "Sharptooth",             kFull},
};

constexpr CodenameRow kIntelFamily5Rows[] = {
  {ModelIs(0),                "A80501, P5",             kFull},
  {ModelIs(2),                "A80502, P54",            kFull},
  {ModelIs(3),                "PODP5V, OD",             kFull},
  {ModelIs(4),                "A80503, P55",            kFull},
  {ModelIs(8),                "A80503, P55 0.25 micron", kFull},
};

// Left out: "DA0" under "650" and "dB0" under "652" sit behind earlier rows with the same keys
// and never result. They were the Pentium II (Deschutes) steppings dA0 (6/5/0) and dB0 (6/5/2),
// whose L2 runs at half clock; as the rows before them win, those two signatures have always
// shown the L2 at full clock, and their rows keep that.
constexpr CodenameRow kIntelFamily6Rows[] = {
  {SignatureKeyIs("650"),     "mdA0",                   kFull},
  {SignatureKeyIs("632"),     "TdB0",                   kFull},
  {SignatureKeyIs("633"),     "C0",                     kHalf},
  {SignatureKeyIs("652"),     "A80523 Deschutes",       kFull},
  {SignatureKeyIs("653"),     "dB1",                    kHalf},
  {SignatureKeyIs("634"),     "C1",                     kHalf},
  {SignatureKeyIs("651"),     "dA1",                    kHalf},
  {SignatureKeyIs("660"),     "mA0",                    kFull},
  {SignatureKeyIs("665"),     "mB0",                    kFull},
  {SignatureKeyIs("672"),     "KB0",                    kHalf},
  {SignatureKeyIs("673"),     "Katmai",                 kHalf},
  {SignatureKeyIs("681"),     "Coppermine",             kFull},
  {SignatureKeyIs("683"),     "Coppermine",             kFull},
  {SignatureKeyIs("686"),     "Coppermine",             kFull},
  {SignatureKeyIs("6810"),    "Coppermine",             kFull},
  {SignatureKeyIs("6111"),    "Tualatin",               kFull},
  {ModelIs(6),                "P3!!!",                  kFull},
};

// Left out: the "Merced" and "McKinley" rows after the fallback, which therefore never apply.
constexpr CodenameRow kIntelFamily15Rows[] = {
  {SignatureKeyIs("1507"),    "Williamette",            kFull},
  {SignatureKeyIs("15010"),   "Williamette",            kFull},
  {SignatureKeyIs("1512"),    "Williamette",            kFull},
  {SignatureKeyIs("1524"),    "Northwood",              kFull},
  {SignatureKeyIs("1527"),    "Northwood",              kFull},
  {SignatureKeyIs("1529"),    "Northwood",              kFull},
  {SignatureKeyIs("1513"),    "Williamette-C",          kFull},
  {ModelIs(3),                "Prescott",               kFull},
};
// clang-format on

static_assert(EveryRowReachable(kAmdRows) && EveryRowReachable(kIntelFamily5Rows) &&
              EveryRowReachable(kIntelFamily6Rows) && EveryRowReachable(kIntelFamily15Rows));

struct CodenameList {
  std::string_view vendor;
  int key_family;
  std::span<const CodenameRow> rows;
  TableName fallback;
};

constexpr TableName kUnnamed = std::nullopt;

// The first list whose vendor and family apply decides; other Intel families have no list.
// clang-format off
constexpr CodenameList kCodenameLists[] = {
  // vendor       family       rows                 no row applied
  {kVendorAmd,    kAnyFamily,  kAmdRows,            kUnnamed},
  {kVendorIntel,  5,           kIntelFamily5Rows,   kUnnamed},
  {kVendorIntel,  6,           kIntelFamily6Rows,   kUnnamed},
  {kVendorIntel,  15,          kIntelFamily15Rows,  "P4!!!"},
};
// clang-format on

}  // namespace

CodenameAnswer PeriodCodename(std::string_view vendor, const LookupKeys& keys) {
  for (const CodenameList& list : kCodenameLists) {
    if (list.key_family != kAnyFamily && list.key_family != keys.KeyFamily) continue;
    if (vendor != list.vendor) continue;
    if (const CodenameRow* row = FirstPassing(list.rows, keys)) return {row->text, row->l2_speed};
    return {list.fallback, L2Speed::FullClock};
  }
  return {"", L2Speed::FullClock};
}
