// The text report: which controls pair up into rows, and the page sections.
#include "form/control_names.h"
#include "report/text_report.h"

#include <gtest/gtest.h>

namespace {

// Captions are literals: the facts only view their texts, as they view a window's state.
ControlFacts At(std::string_view name, ControlKind kind, std::string_view caption, int left, int top,
                int width = 40, int parent = 1) {
  ControlFacts control;
  control.name = name;
  control.kind = kind;
  control.caption = caption;
  control.left = left;
  control.top = top;
  control.width = width;
  control.height = 17;
  control.parent = parent;
  control.page = 0;
  return control;
}

ControlFacts Named(ControlFacts value, std::string_view caption, CaptionPlace place,
                   std::string_view unit = {}) {
  value.named_by = {caption, place, unit, {}};
  return value;
}

TEST(TextRows, ReadsEachValueWithTheCaptionItsRowNames) {
  using K = ControlKind;
  using enum CaptionPlace;
  ControlFacts greyed = At(control::kSseLabel, K::Label, "SSE", 224, 48);
  greyed.enabled = false;
  ControlFacts hidden = At("Panel90", K::Panel, "hidden", 80, 300);
  hidden.shown = false;
  ControlFacts memo = At(control::kGenericDetail, K::Memo, "", 96, 400, 257);
  const std::vector<std::string> lines = {"first", "second"};
  memo.lines = lines;
  const std::vector<ControlFacts> page = {
      At(control::kInstructionSetCaption, K::Label, "Instruction set:", 8, 8, 70),
      At(control::kTechCaption, K::Label, "Tech:", 208, 8, 30),
      Named(At(control::kInstructionSet, K::Panel, "X86-(IA32)", 80, 8, 113), control::kInstructionSetCaption, kBeside),
      Named(At(control::kTech, K::Panel, "0.13 \xB5m", 240, 8, 33), control::kTechCaption, kBeside),
      At(control::kSysclockCaption, K::Label, "Sysclock:", 8, 40, 50),
      // A value a little below its caption's line, its unit far off: still one row.
      Named(At(control::kSysclock, K::Panel, "100", 80, 44, 41), control::kSysclockCaption, kBeside, control::kSysclockUnit),
      At(control::kSysclockUnit, K::Label, "Mhz", 200, 42, 20),
      At(control::kFamilyHeading, K::Label, "Family:", 8, 160),
      At(control::kModelHeading, K::Label, "Model:", 64, 160),
      Named(At(control::kStandardFamily, K::Panel, "15", 40, 176, 17), control::kFamilyHeading, kColumn),
      At(control::kStandardHeading, K::Label, "[Standard]", 216, 176),
      At(control::kBrandCaption, K::Label, "Brand:", 208, 128),
      Named(At(control::kBrand, K::Panel, "", 240, 128), control::kBrandCaption, kBeside),
      greyed,
      hidden,
      At(control::kL1LargeDataTlbCaption, K::Label, "Data TLB:", 8, 24, 60, 2),
      Named(At(control::kL1LargeDataTlb, K::Label, "4-Way", 88, 24, 60, 2), control::kL1LargeDataTlbCaption, kBeside),
      // Beside one another but unrelated: one line, not a caption and its value.
      At(control::kL1LargeCodeTlbCaption, K::Label, "Unrelated:", 8, 200, 60, 3),
      At(control::kL1LargeCodeTlb, K::Label, "beside it", 88, 200, 60, 3),
      At(control::kEmailCaption, K::Label, "Email adr:", 8, 74, 60, 4),
      Named(At(control::kEmailEdit, K::Edit, "", 8, 88, 153, 4), control::kEmailCaption, kAbove),
      At(control::kNameCaption, K::Label, "Name:", 168, 74, 60, 4),
      At(control::kGenericDetailCaption, K::Label, "Generic Detail:", 0, 400, 80),
      Named(memo, control::kGenericDetailCaption, kBeside),
      At(control::kExtendedFrame, K::Shape, "", 0, 500),
  };
  EXPECT_EQ(TextRows(page), (std::vector<std::string>{
                                "Instruction set:  X86-(IA32)",
                                "Tech:  0.13 \xB5m",
                                "Sysclock:  100 Mhz",
                                "Family:  Model:",
                                "15  [Standard]",
                                "Brand:",
                                "SSE (disabled)",
                                "Data TLB:  4-Way",
                                "Unrelated:  beside it",
                                "Email adr:  Name:",
                                "Generic Detail:  first",
                                "                 second",
                            }));
}

TEST(TextReport, PagesInOrderThenTheStripInUtf8) {
  ControlFacts summary = At(control::kSummaryPage, ControlKind::Page, "Summary", 0, 0);
  summary.page = -1;
  ControlFacts cache = At(control::kCachePage, ControlKind::Page, "Cache", 0, 0);
  cache.page = -1;
  ControlFacts on_cache = At(control::kL1CacheHeading, ControlKind::Label, "L1 cache:", 160, 0);
  on_cache.page = 3;
  ControlFacts value = At(control::kTech, ControlKind::Panel, "0.13 \xB5m", 80, 8);
  ControlFacts build = At(control::kBuildLine, ControlKind::Label, "Build108", 248, 552);
  build.page = -1;
  EXPECT_EQ(TextReport({summary, At(control::kTechCaption, ControlKind::Label, "Tech:", 8, 8), value, cache,
                        on_cache, build}),
            "Summary\n"
            "  Tech:  0.13 \xC2\xB5m\n"
            "\n"
            "Cache\n"
            "  L1 cache:\n"
            "\n"
            "Build108\n");
}

}  // namespace
