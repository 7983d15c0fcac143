// The Cache page: TLB and cache group boxes, with the descriptor memo laid over the L1 half.
#include <array>
#include <string_view>

#include "form/control_names.h"
#include "form/main_form.h"

namespace {

using K = ControlKind;
using namespace control;
using namespace look;
constexpr int A = kAutoSize;

// clang-format off
// kind, name, parent, x, y, w, h, caption, look
constexpr auto kCacheBoxes = std::to_array<LayoutRow>({
    {K::Label,    kL1CacheHeading,    "", 160,   0,   A,  A, "L1 cache:",             kBold},
    {K::GroupBox, kL1LargePageTlbBox, "",   0,  16, 249, 81, "2-Mbyte/4-Mbyte Pages", kPlain},
    {K::GroupBox, kL1SmallPageTlbBox, "",   0,  96, 249, 81, "4-Kbyte Pages",         kPlain},
    {K::GroupBox, kL1CodeCacheBox,    "",   0, 184, 137, 81, "L1 Instruction Cache",  kPlain},
    {K::GroupBox, kL1DataCacheBox,    "", 144, 184, 137, 81, "L1 Data Cache",         kPlain},
    {K::Label,    kL2CacheHeading,    "", 160, 272,   A,  A, "L2 Cache:",             kBold},
    {K::GroupBox, kL2LargePageTlbBox, "",   0, 288, 345, 57, "2-Mbyte/4-Mbyte Pages", kPlain},
    {K::GroupBox, kL2SmallPageTlbBox, "",   0, 352, 345, 57, "4-Kbyte Pages",         kPlain},
    {K::GroupBox, kL2CacheBox,        "",   0, 416, 177, 89, "L2 Cache:",             kPlain},
    // Today's AMD, Hygon and Zhaoxin processors: one L3 instance beside the L2.
    {K::GroupBox, kL3CacheBox,        "", 184, 416, 161, 97, "L3 Cache:",             kHidden},
});

// One line of a group box: a caption label at x = 8 and a value label that
// shows its own name until the cache step fills it.
struct CacheBoxRow {
  std::string_view box;
  std::string_view caption_label;
  std::string_view caption;
  int y;
  std::string_view value_label;
  int value_x;
};

constexpr std::array<CacheBoxRow, 25> kCacheBoxRows{{
    {kL1LargePageTlbBox, kL1LargeDataTlbCaption,      "Data TLB:",                      24, kL1LargeDataTlb,       88},
    {kL1LargePageTlbBox, kL1LargeCodeTlbCaption,      "Instruction TLB:",               48, kL1LargeCodeTlb,       88},
    {kL1SmallPageTlbBox, kL1SmallDataTlbCaption,      "Data TLB:",                      24, kL1SmallDataTlb,       88},
    {kL1SmallPageTlbBox, kL1SmallCodeTlbCaption,      "Instruction TLB:",               48, kL1SmallCodeTlb,       88},
    {kL1DataCacheBox,    kL1DataSizeCaption,          "Size:",                          16, kL1DataSize,           88},
    {kL1DataCacheBox,    kL1DataAssociativityCaption, "Associativity:",                 32, kL1DataAssociativity,  88},
    {kL1DataCacheBox,    kL1DataLinesPerTagCaption,   "Lines per Tag:",                 48, kL1DataLinesPerTag,    88},
    {kL1DataCacheBox,    kL1DataLineSizeCaption,      "Line Size:",                     64, kL1DataLineSize,       88},
    {kL1CodeCacheBox,    kL1CodeSizeCaption,          "Size:",                          16, kL1CodeSize,           88},
    {kL1CodeCacheBox,    kL1CodeAssociativityCaption, "Associativity:",                 32, kL1CodeAssociativity,  88},
    {kL1CodeCacheBox,    kL1CodeLinesPerTagCaption,   "Lines per Tag:",                 48, kL1CodeLinesPerTag,    88},
    {kL1CodeCacheBox,    kL1CodeLineSizeCaption,      "Line Size:",                     64, kL1CodeLineSize,       88},
    {kL2LargePageTlbBox, kL2LargeDataTlbCaption,      "L2 Data TLB:",                   24, kL2LargeDataTlb,       88},
    {kL2LargePageTlbBox, kL2LargeCodeTlbCaption,      "Instruction TLB:",               40, kL2LargeCodeTlb,       88},
    {kL2SmallPageTlbBox, kL2SmallDataTlbCaption,      "L2 Data TLB:",                   24, kL2SmallDataTlb,      152},
    {kL2SmallPageTlbBox, kL2SmallCodeTlbCaption,      "L2 Instruction or Unified TLB:", 40, kL2SmallCodeTlb,      152},
    {kL2CacheBox,        kL2SizeCaption,              "Size:",                          24, kL2Size,               80},
    {kL2CacheBox,        kL2AssociativityCaption,     "Associativity:",                 40, kL2Associativity,      80},
    {kL2CacheBox,        kL2LinesPerTagCaption,       "Lines per Tag:",                 56, kL2LinesPerTag,        80},
    {kL2CacheBox,        kL2LineSizeCaption,          "Line Size:",                     72, kL2LineSize,           80},
    {kL3CacheBox,        kL3SizeCaption,              "Size:",                          16, kL3Size,               80},
    {kL3CacheBox,        kL3AssociativityCaption,     "Associativity:",                 32, kL3Associativity,      80},
    {kL3CacheBox,        kL3LinesPerTagCaption,       "Lines per Tag:",                 48, kL3LinesPerTag,        80},
    {kL3CacheBox,        kL3LineSizeCaption,          "Line Size:",                     64, kL3LineSize,           80},
    {kL3CacheBox,        kL3SharedByCaption,          "Shared by:",                     80, kL3SharedBy,           80},
}};

// Last, so that when shown it lies over the headings and the L1 boxes.
constexpr auto kCacheMemo = std::to_array<LayoutRow>({
    {K::Memo, kDescriptorMemo, "", 0, 0, 313, 289, "", kLightBackground},
});
// clang-format on

// Room for the longest TLB wording, up to the box's inner edge.
constexpr int kBoxInnerMargin = 4;

}  // namespace

void AddCacheRows(FormState& form, std::string_view page) {
  form.AddRows(page, kCacheBoxes);
  for (const CacheBoxRow& row : kCacheBoxRows) {
    int value_width = form.At(row.box).w - row.value_x - kBoxInnerMargin;
    const std::array rows{
        LayoutRow{K::Label, row.caption_label, row.box, 8, row.y, A, A, row.caption, kPlain},
        LayoutRow{K::Label, row.value_label, row.box, row.value_x, row.y, value_width, A,
                  row.value_label, kPlain, {row.caption_label}},
    };
    form.AddRows(page, rows);
  }
  form.AddRows(page, kCacheMemo);
}
