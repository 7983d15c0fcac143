// The matcher over today's processor tables: first holding row of each table wins.
#include "knowledge/today_processors.h"

#include <cstdint>
#include <ostream>

#include "cpu/processor_query.h"

namespace {

// In the order of the blocks: kIntelTexts, kAmdTexts, kOtherTexts.
constexpr const TodayTables* kAllTables[] = {&kIntelToday, &kAmdToday, &kOtherToday};

bool BrandHolds(std::string_view marker, std::string_view brand) {
  return marker.empty() || brand.find(marker) != std::string_view::npos;
}

bool RowHolds(const TodayRow& row, std::string_view vendor, const DisplaySignature& s,
              std::string_view brand) {
  return row.vendor == vendor && row.family == s.family && s.model >= row.first_model &&
         s.model <= row.last_model && s.stepping >= row.first_stepping &&
         s.stepping <= row.last_stepping && BrandHolds(row.brand_marker, brand);
}

}  // namespace

std::string_view TodayText::view() const {
  return TextAt(kAllTables[block]->texts, place);
}

std::ostream& operator<<(std::ostream& out, TodayText text) {
  return out << text.view();
}

const TodayRow* FindTodayRow(std::string_view vendor, uint32_t leaf1_eax, std::string_view brand) {
  const DisplaySignature s = DecodeDisplaySignature(leaf1_eax);
  for (const TodayTables* tables : kAllTables) {
    for (const TodayRow& row : tables->processors) {
      if (RowHolds(row, vendor, s, brand)) return &row;
    }
  }
  return nullptr;
}

TodayProcessor LookUpTodayProcessor(std::string_view vendor, uint32_t leaf1_eax,
                                    std::string_view brand) {
  const DisplaySignature s = DecodeDisplaySignature(leaf1_eax);
  TodayProcessor found;
  const TodayRow* die = FindTodayRow(vendor, leaf1_eax, brand);
  bool line_found = false;
  bool stepping_found = false;
  for (const TodayTables* tables : kAllTables) {
    for (const ProductLineRow& row : tables->product_lines) {
      if (line_found) break;
      if (row.vendor == vendor && BrandHolds(row.brand_marker, brand)) {
        found.product_line = row.product_line;
        line_found = true;
      }
    }
    for (const SteppingNameRow& row : tables->steppings) {
      if (stepping_found) break;
      if (row.vendor == vendor && row.family == s.family && row.model == s.model &&
          row.stepping == s.stepping) {
        found.stepping_name = row.name;
        stepping_found = true;
      }
    }
  }
  if (!die) return found;
  found.codename = die->codename;
  found.known = !die->codename.empty();
  found.technology = die->technology;
  found.platform = die->platform;
  found.form_factor = die->form_factor;
  if (!die->core.empty()) {
    for (const TodayTables* tables : kAllTables) {
      for (const CoreDetailRow& row : tables->cores) {
        if (!found.core && row.core == die->core) found.core = &row;
      }
    }
  }
  return found;
}
