// Today's Featureset page: which flags stand where. The names are the feature table's; a bit
// it does not name has no label, so nothing on this page reads "reserved".
#include "form/today_flag_labels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "facts/feature_names.h"
#include "form/control_names.h"

namespace {

using K = ControlKind;
using enum Register;

// clang-format off
// Today's extensions beyond leaves 1 and 80000001h, in the order their users group them.
constexpr auto kExtensions = std::to_array<std::string_view>({
    "avx2", "bmi1", "bmi2", "adx", "erms", "rdseed", "sha_ni",
    "avx512f", "avx512dq", "avx512cd", "avx512bw", "avx512vl", "avx512ifma", "avx512vbmi",
    "avx512_vbmi2", "avx512_vnni", "avx512_bitalg", "avx512_vpopcntdq", "avx512_bf16",
    "avx512_fp16", "vaes", "vpclmulqdq", "gfni", "avx_vnni", "amx_tile", "amx_bf16", "amx_int8",
    kVersionedFlag,
});
// clang-format on

constexpr bool InFeatureTable(std::string_view name) {
  for (const FeatureRow& row : feature_names::kRows) {
    if (feature_names::SameName(row.name, name)) return true;
  }
  return false;
}

constexpr bool EveryExtensionNamed() {
  for (std::string_view name : kExtensions) {
    if (!InFeatureTable(name)) return false;
  }
  return true;
}
static_assert(EveryExtensionNamed(), "every extension is a row of the feature table");

// One register's named bits, bit 31 first as on the period's page.
struct RegisterGroup {
  uint32_t leaf;
  Register reg;
};

// clang-format off
// A column: its frame, its place and width within it (room for its widest name in the
// window's font), and the registers it shows, one after the other; no registers: the
// extensions.
struct Column {
  std::string_view frame;
  int x;
  int w;
  std::span<const RegisterGroup> groups;
};

constexpr std::array<RegisterGroup, 1> kLeaf1Edx{{{0x00000001, Edx}}};
constexpr std::array<RegisterGroup, 1> kLeaf1Ecx{{{0x00000001, Ecx}}};
constexpr std::array<RegisterGroup, 2> kExtended{{{0x80000001, Edx}, {0x80000001, Ecx}}};

constexpr std::array<Column, 4> kColumns{{
    {control::kTodayStandardFrame,  6, 38, kLeaf1Edx},
    {control::kTodayStandardFrame, 48, 92, kLeaf1Ecx},
    {control::kTodayExtendedFrame,  6, 74, kExtended},
    {control::kTodayExtendedFrame, 86, 92, {}},
}};

// kind, name, parent, x, y, w, h, caption, look; the labels lie on the page over them, as
// the period's do over theirs
constexpr std::array<LayoutRow, 2> kFrames{{
    {K::Shape, kTodayFlagFrames[0], "",   4, 4, 146, 517, "", look::kHidden},
    {K::Shape, kTodayFlagFrames[1], "", 156, 4, 184, 517, "", look::kHidden},
}};
// clang-format on

constexpr int kFirstRowTop = 4;
constexpr int kRowPitch = 14;
constexpr int kGroupGap = 6;  // between two registers of one column

std::vector<TodayFlagLabel> LayOut() {
  std::vector<TodayFlagLabel> labels;
  auto add = [&](const Column& column, std::string_view name, int y) {
    const LayoutRow& frame =
        *std::find_if(kFrames.begin(), kFrames.end(),
                      [&](const LayoutRow& row) { return row.name == column.frame; });
    labels.push_back({"Flag_" + std::string(name), name, column.frame, frame.x + column.x,
                      frame.y + y, column.w});
  };
  for (const Column& column : kColumns) {
    int y = kFirstRowTop;
    if (column.groups.empty()) {
      for (std::string_view name : kExtensions) {
        add(column, name, y);
        y += kRowPitch;
      }
      continue;
    }
    for (const RegisterGroup& group : column.groups) {
      if (y != kFirstRowTop) y += kGroupGap;
      for (int bit = 31; bit >= 0; --bit) {
        for (const FeatureRow& row : feature_names::kRows) {
          if (row.leaf != group.leaf || row.subleaf != 0 || row.reg != group.reg ||
              row.bit != bit) {
            continue;
          }
          add(column, row.name, y);
          y += kRowPitch;
        }
      }
    }
  }
  return labels;
}

}  // namespace

const std::vector<TodayFlagLabel>& TodayFlagLabels() {
  static const std::vector<TodayFlagLabel> labels = LayOut();
  return labels;
}

void AddTodayFlagRows(FormState& form, std::string_view page) {
  form.AddRows(page, kFrames);
  for (const TodayFlagLabel& label : TodayFlagLabels()) {
    const std::array row{LayoutRow{K::Label, label.control, "", label.x, label.y, label.w,
                                   kAutoSize, label.name, look::kHidden}};
    form.AddRows(page, row);
  }
}
