// Which processors the period tables were written for, as a table of signature ranges.
#include "knowledge/period_reach.h"

#include "cpu/processor_query.h"

namespace {

constexpr int kNoLowerModel = 0;

struct TodayRange {
  std::string_view vendor;
  int base_family_min, base_family_max;          // leaf 1 EAX bits 11..8
  int extended_family_min, extended_family_max;  // bits 27..20
  int display_model_min;
};

// A processor is of today when any row holds. Family 6 model 0Eh is Yonah, the first
// Core; Intel family 15 with extended family 1 is the Itanium 2 row of the period
// tables. AMD display model 40h in family 0Fh is the first K8 of revision F (socket AM2).
// Centaur family 6 model 0Fh is the Nano (Isaiah); family 7 is Zhaoxin.
// clang-format off
constexpr TodayRange kTodayRanges[] = {
  // vendor          base family  extended family  display model from
  {kVendorIntel,     6,   6,      0,   255,        0x0E},
  {kVendorIntel,     0,   14,     1,   255,        kNoLowerModel},
  {kVendorIntel,     15,  15,     2,   255,        kNoLowerModel},
  {kVendorAmd,       15,  15,     1,   255,        kNoLowerModel},
  {kVendorAmd,       15,  15,     0,   0,          0x40},
  {kVendorCentaur,   7,   15,     0,   255,        kNoLowerModel},
  {kVendorCentaur,   6,   6,      0,   255,        0x0F},
  {kVendorHygon,     0,   15,     0,   255,        kNoLowerModel},
  {kVendorZhaoxin,   0,   15,     0,   255,        kNoLowerModel},
};
// clang-format on

}  // namespace

bool IsOfToday(std::string_view vendor, uint32_t leaf1_eax) {
  const DisplaySignature s = DecodeDisplaySignature(leaf1_eax);
  for (const TodayRange& row : kTodayRanges) {
    if (row.vendor != vendor) continue;
    if (s.base_family < row.base_family_min || s.base_family > row.base_family_max) continue;
    if (s.extended_family < row.extended_family_min || s.extended_family > row.extended_family_max)
      continue;
    if (s.model < row.display_model_min) continue;
    return true;
  }
  return false;
}
