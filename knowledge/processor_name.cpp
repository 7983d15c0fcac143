// The processor name table: vendor, family, model and brand index to a short name.
#include "knowledge/processor_name.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "cpu/processor_query.h"
#include "platform/fixed_text.h"

namespace {

constexpr int kAny = 0x7FFFFFFF;  // matches every value of its column

struct NameRow {
  FixedText<12> vendor;
  int family;
  int extended_family;
  int model;
  int brand;
  std::optional<FixedText<29>> name;  // the longest name
  RatedSpeedRule rated_speed;
};

constexpr std::nullopt_t kUnnamed = std::nullopt;
constexpr RatedSpeedRule kNoRule = RatedSpeedRule::kNone;
// The Pentium 4a's brand string states its rated speed, which its clock details look up.
constexpr RatedSpeedRule kBrandGhz = RatedSpeedRule::kBrandGhzFigure;

// Consecutive rows with the same vendor, family and extended family form a block. Blocks are
// applied in order, each replacing the name; within a block the model picks the row and a kAny
// model stands for every model the block does not list. A listed model whose brand index no row
// names leaves the name as it was (Intel family 15, model 2).
// The UMC block is left out: its 11-character vendor text never equals the 12-character vendor.
// clang-format off
constexpr NameRow kNameRows[] = {
  // vendor          family ext.fam model  brand  name                             rated speed
  {kVendorIntel,     4,     kAny,   0,     kAny,  "80486DX-25/33",                  kNoRule},
  {kVendorIntel,     4,     kAny,   1,     kAny,  "80486DX-50",                     kNoRule},
  {kVendorIntel,     4,     kAny,   2,     kAny,  "80486SX",                        kNoRule},
  {kVendorIntel,     4,     kAny,   3,     kAny,  "80486DX2",                       kNoRule},
  {kVendorIntel,     4,     kAny,   4,     kAny,  "80486SL",                        kNoRule},
  {kVendorIntel,     4,     kAny,   5,     kAny,  "i80486SX2",                      kNoRule},
  {kVendorIntel,     4,     kAny,   7,     kAny,  "80486DX2WB",                     kNoRule},
  {kVendorIntel,     4,     kAny,   8,     kAny,  "80486DX4",                       kNoRule},
  {kVendorIntel,     4,     kAny,   9,     kAny,  "80486DX4WB",                     kNoRule},
  {kVendorIntel,     4,     kAny,   kAny,  kAny,  "486 class",                      kNoRule},
  {kVendorIntel,     5,     kAny,   0,     kAny,  "P5 A-step",                      kNoRule},
  {kVendorIntel,     5,     kAny,   1,     kAny,  "P5",                             kNoRule},
  {kVendorIntel,     5,     kAny,   2,     kAny,  "P54C",                           kNoRule},
  {kVendorIntel,     5,     kAny,   3,     kAny,  "P24T Overdrive",                 kNoRule},
  {kVendorIntel,     5,     kAny,   4,     kAny,  "P55C",                           kNoRule},
  {kVendorIntel,     5,     kAny,   7,     kAny,  "P54C",                           kNoRule},
  {kVendorIntel,     5,     kAny,   8,     kAny,  "P55C (0.25\xB5" "m)",           kNoRule},
  {kVendorIntel,     5,     kAny,   kAny,  kAny,  "Pentium class",                  kNoRule},
  {kVendorIntel,     6,     kAny,   0,     kAny,  "P6 A",                           kNoRule},
  {kVendorIntel,     6,     kAny,   1,     kAny,  "P6",                             kNoRule},
  {kVendorIntel,     6,     kAny,   3,     kAny,  "P2",                             kNoRule},
  {kVendorIntel,     6,     kAny,   5,     1,     "Celeron (Model 5)",              kNoRule},
  {kVendorIntel,     6,     kAny,   5,     kAny,  "P2 (Model 5)",                   kNoRule},
  {kVendorIntel,     6,     kAny,   6,     kAny,  "Celeron",                        kNoRule},
  {kVendorIntel,     6,     kAny,   7,     kAny,  "P III",                          kNoRule},
  {kVendorIntel,     6,     kAny,   8,     1,     "Celeron",                        kNoRule},
  {kVendorIntel,     6,     kAny,   8,     2,     "Pentium III",                    kNoRule},
  {kVendorIntel,     6,     kAny,   8,     3,     "Pentium III Xeon",               kNoRule},
  {kVendorIntel,     6,     kAny,   8,     kAny,  "Pentium III class",              kNoRule},
  {kVendorIntel,     6,     kAny,   10,    kAny,  "Pentium III Xeon",               kNoRule},
  {kVendorIntel,     6,     kAny,   11,    4,     "P3",                             kNoRule},
  {kVendorIntel,     6,     kAny,   11,    6,     "P3 mobile",                      kNoRule},
  {kVendorIntel,     6,     kAny,   11,    kAny,  "Pentium III class",              kNoRule},
  {kVendorIntel,     6,     kAny,   kAny,  kAny,  "Pentium II/III class",           kNoRule},
  {kVendorIntel,     7,     kAny,   kAny,  kAny,  "Itanium1",                       kNoRule},
  {kVendorIntel,     kAny,  1,      kAny,  kAny,  "Itanium2",                       kNoRule},
  {kVendorIntel,     15,    kAny,   1,     8,     "Pentium 4",                      kNoRule},
  {kVendorIntel,     15,    kAny,   1,     10,    "Celeron 4",                      kNoRule},
  {kVendorIntel,     15,    kAny,   1,     11,    "Pentium 4 Xeon MP",              kNoRule},
  {kVendorIntel,     15,    kAny,   1,     14,    "Pentium 4 Xeon",                 kNoRule},
  {kVendorIntel,     15,    kAny,   1,     kAny,  "Pentium 4 class",                kNoRule},
  {kVendorIntel,     15,    kAny,   2,     8,     "Celeron 4 mobile",               kNoRule},
  {kVendorIntel,     15,    kAny,   2,     9,     "Pentium 4a",                     kBrandGhz},
  {kVendorIntel,     15,    kAny,   2,     10,    "Celeron 4",                      kNoRule},
  {kVendorIntel,     15,    kAny,   2,     11,    "Pentium 4 Xeon ",                kNoRule},
  {kVendorIntel,     15,    kAny,   2,     12,    "Pentium 4 Xeon MP ",             kNoRule},
  {kVendorIntel,     15,    kAny,   2,     14,    "Pentium 4 mobile (production)",  kNoRule},
  {kVendorIntel,     15,    kAny,   2,     15,    "Pentium 4 mobile (samples)",     kNoRule},
  {kVendorIntel,     15,    kAny,   3,     kAny,  "{Pentium 4b}",                   kNoRule},
  {kVendorIntel,     15,    kAny,   kAny,  kAny,  "Pentium 4 class",                kNoRule},

  {kVendorRise,      5,     kAny,   0,     kAny,  "mP6",                            kNoRule},
  {kVendorRise,      5,     kAny,   2,     kAny,  "mP6",                            kNoRule},
  {kVendorRise,      5,     kAny,   kAny,  kAny,  "Pentium class",                  kNoRule},

  {kVendorCentaur,   5,     kAny,   4,     kAny,  "C6",                             kNoRule},
  {kVendorCentaur,   5,     kAny,   8,     kAny,  "C2",                             kNoRule},
  {kVendorCentaur,   5,     kAny,   9,     kAny,  "C3",                             kNoRule},
  {kVendorCentaur,   5,     kAny,   kAny,  kAny,  "Pentium class",                  kNoRule},
  {kVendorCentaur,   6,     kAny,   7,     kAny,  "VIA C3 Samuel 2",                kNoRule},
  {kVendorCentaur,   6,     kAny,   kAny,  kAny,  "Pentium class",                  kNoRule},

  {kVendorNexGen,    5,     kAny,   0,     kAny,  "Nx586",                          kNoRule},
  {kVendorNexGen,    5,     kAny,   kAny,  kAny,  "Pentium class",                  kNoRule},

  {kVendorCyrix,     4,     kAny,   4,     kAny,  "Media GX",                       kNoRule},
  {kVendorCyrix,     4,     kAny,   9,     kAny,  "Cx5x86",                         kNoRule},
  {kVendorCyrix,     4,     kAny,   kAny,  kAny,  "486 class",                      kNoRule},
  {kVendorCyrix,     5,     kAny,   2,     kAny,  "6x86",                           kNoRule},
  {kVendorCyrix,     5,     kAny,   4,     kAny,  "GXm",                            kNoRule},
  {kVendorCyrix,     5,     kAny,   kAny,  kAny,  "Pentium class",                  kNoRule},
  {kVendorCyrix,     6,     kAny,   0,     kAny,  "6x86MX",                         kNoRule},
  {kVendorCyrix,     6,     kAny,   5,     kAny,  "Cyrix M2 core",                  kNoRule},
  {kVendorCyrix,     6,     kAny,   6,     kAny,  "WinChip C5A core",               kNoRule},
  {kVendorCyrix,     6,     kAny,   7,     kAny,  "WinChip C5",                     kNoRule},
  {kVendorCyrix,     6,     kAny,   8,     kAny,  "WinChip C5C ",                   kNoRule},
  {kVendorCyrix,     6,     kAny,   kAny,  kAny,  "Pentium II class",               kNoRule},

  {kVendorAmd,       4,     kAny,   3,     kAny,  "Am486",                          kNoRule},
  {kVendorAmd,       4,     kAny,   7,     kAny,  "Am486",                          kNoRule},
  {kVendorAmd,       4,     kAny,   8,     kAny,  "Am486",                          kNoRule},
  {kVendorAmd,       4,     kAny,   9,     kAny,  "Am486",                          kNoRule},
  {kVendorAmd,       4,     kAny,   14,    kAny,  "Am5x86",                         kNoRule},
  {kVendorAmd,       4,     kAny,   15,    kAny,  "Am5x86",                         kNoRule},
  {kVendorAmd,       4,     kAny,   kAny,  kAny,  "486 class",                      kNoRule},
  {kVendorAmd,       5,     kAny,   0,     kAny,  "K5 (Model 0)",                   kNoRule},
  {kVendorAmd,       5,     kAny,   1,     kAny,  "K5 (Model 1)",                   kNoRule},
  {kVendorAmd,       5,     kAny,   2,     kAny,  "K5 (Model 2)",                   kNoRule},
  {kVendorAmd,       5,     kAny,   3,     kAny,  "K5 (Model 3)",                   kNoRule},
  {kVendorAmd,       5,     kAny,   6,     kAny,  "K6 (Model 6)",                   kNoRule},
  {kVendorAmd,       5,     kAny,   7,     kAny,  "K6 (Model 7)",                   kNoRule},
  {kVendorAmd,       5,     kAny,   8,     kAny,  "K6-2",                           kNoRule},
  {kVendorAmd,       5,     kAny,   9,     kAny,  "K6-III",                         kNoRule},
  {kVendorAmd,       5,     kAny,   13,    kAny,  "K6-2+/K6-III+",                  kNoRule},
  {kVendorAmd,       5,     kAny,   kAny,  kAny,  "Pentium class",                  kNoRule},
  {kVendorAmd,       6,     kAny,   1,     kAny,  "Athlon (0.25 \xB5" "m)",        kNoRule},
  {kVendorAmd,       6,     kAny,   2,     kAny,  "Athlon (0.18 \xB5" "m)",        kNoRule},
  {kVendorAmd,       6,     kAny,   3,     kAny,  "Duron (SF core)",                kNoRule},
  {kVendorAmd,       6,     kAny,   4,     kAny,  "Athlon (TB core)",               kNoRule},
  {kVendorAmd,       6,     kAny,   6,     kAny,  "Athlon XP/MP (PM core)",         kNoRule},
  {kVendorAmd,       6,     kAny,   7,     kAny,  "Duron (MG core)",                kNoRule},
  {kVendorAmd,       6,     kAny,   8,     kAny,  "Athlon XP (TH core)",            kNoRule},
  {kVendorAmd,       6,     kAny,   10,    kAny,  "Athlon XP (BT core)",            kNoRule},
  {kVendorAmd,       6,     kAny,   kAny,  kAny,  "Athlon class",                   kNoRule},
  {kVendorAmd,       15,    kAny,   0,     kAny,  "Athlon ST",                      kNoRule},
  {kVendorAmd,       15,    kAny,   1,     kAny,  "Athlon ST",                      kNoRule},
  {kVendorAmd,       15,    kAny,   kAny,  kAny,  kUnnamed,                         kNoRule},
  {kVendorAmd,       7,     kAny,   0,     kAny,  "Athlon",                         kNoRule},
  {kVendorAmd,       7,     kAny,   1,     kAny,  "Athlon",                         kNoRule},
  {kVendorAmd,       7,     kAny,   kAny,  kAny,  kUnnamed,                         kNoRule},
};
// clang-format on

constexpr bool Fits(int column, int value) {
  return column == kAny || column == value;
}

constexpr bool SameBlock(const NameRow& a, const NameRow& b) {
  return a.vendor == b.vendor && a.family == b.family && a.extended_family == b.extended_family;
}

// Within a block, a row behind an earlier one with the same model and the same or any brand
// index could never be picked.
constexpr bool EveryRowReachable(std::span<const NameRow> rows) {
  for (std::size_t later = 0; later < rows.size(); ++later) {
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      const NameRow& a = rows[earlier];
      const NameRow& b = rows[later];
      if (SameBlock(a, b) && a.model == b.model && Fits(a.brand, b.brand)) return false;
    }
  }
  return true;
}
static_assert(EveryRowReachable(kNameRows));

// The row a block gives for this model and brand index, or nullptr when it gives none.
const NameRow* PickRow(std::span<const NameRow> block, int model, int brand) {
  bool listed = false;
  for (const NameRow& row : block) listed = listed || row.model == model;
  for (const NameRow& row : block) {
    bool model_fits = listed ? row.model == model : row.model == kAny;
    if (model_fits && Fits(row.brand, brand)) return &row;
  }
  return nullptr;
}

}  // namespace

// Blocks that apply replace the answer in turn; before any applies no table speaks.
NameAnswer PeriodProcessorName(std::string_view vendor, const Signature& s) {
  NameAnswer answer;
  std::span<const NameRow> rows(kNameRows);
  while (!rows.empty()) {
    std::size_t length = 1;
    while (length < rows.size() && SameBlock(rows[0], rows[length])) ++length;
    std::span<const NameRow> block = rows.first(length);
    rows = rows.subspan(length);

    const NameRow& head = block.front();
    if (!Fits(head.family, s.Family) || !Fits(head.extended_family, s.ExtendedFamily) ||
        vendor != head.vendor) {
      continue;
    }
    if (const NameRow* row = PickRow(block, s.Model, s.BrandIndex)) {
      answer = {row->name, row->rated_speed};
    }
  }
  return answer;
}
