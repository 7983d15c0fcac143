// The Featureset page step: every leaf-1 and extended feature flag as a coloured label; for a
// processor of today, every flag the feature table names there and today's extensions.
#include "form/featureset_step.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "cpu/processor_query.h"
#include "facts/processor_facts.h"
#include "form/control_names.h"
#include "form/flag_labels.h"
#include "form/form_state.h"
#include "form/today_flag_labels.h"

namespace {

using S = FeatureFlags;

// clang-format off
// Leaf 1 ECX, in the order the page walks it.
constexpr std::array<FlagLabel, 11> kEcxColumn{{
    {control::kLeaf1EcxBit0,  Leaf1(&S::FlagSSE3)},
    {control::kLeaf1EcxBit10, Leaf1(&S::FlagCID)},
    {control::kLeaf1EcxBit8, Leaf1(&S::FlagTM2)},
    {control::kLeaf1EcxBit9, Leaf1(&S::FlagEcx9)},
    {control::kLeaf1EcxBit7, Leaf1(&S::FlagEcx7)},
    {control::kLeaf1EcxBit6, Leaf1(&S::FlagEcx6)},
    {control::kLeaf1EcxBit5, Leaf1(&S::FlagEcx5)},
    {control::kLeaf1EcxBit4, Leaf1(&S::FlagDSCPL)},
    {control::kLeaf1EcxBit3, Leaf1(&S::FlagMON)},
    {control::kLeaf1EcxBit2, Leaf1(&S::FlagEcx2)},
    {control::kLeaf1EcxBit1, Leaf1(&S::FlagEcx1)},
}};

// Leaf 1 EDX, bit 31 down to bit 0.
constexpr std::array<FlagLabel, 32> kEdxColumn{{
    {control::kLeaf1EdxBit31, Leaf1(&S::FlagPBE)},
    {control::kLeaf1EdxBit30, Leaf1(&S::FlagIA64)},
    {control::kLeaf1EdxBit29, Leaf1(&S::FlagTM)},
    {control::kLeaf1EdxBit28, Leaf1(&S::FlagHTT)},
    {control::kLeaf1EdxBit27, Leaf1(&S::FlagSS)},
    {control::kLeaf1EdxBit26, Leaf1(&S::FlagSSE2)},
    {control::kLeaf1EdxBit25, Leaf1(&S::FlagSSE)},
    {control::kLeaf1EdxBit24, Leaf1(&S::FlagFXSR)},
    {control::kLeaf1EdxBit23, Leaf1(&S::FlagMMX)},
    {control::kLeaf1EdxBit22, Leaf1(&S::FlagACPI)},
    {control::kLeaf1EdxBit21, Leaf1(&S::FlagDTES)},
    {control::kLeaf1EdxBit20, Leaf1(&S::FlagEdx20)},
    {control::kLeaf1EdxBit19, Leaf1(&S::FlagCLFL)},
    {control::kLeaf1EdxBit18, Leaf1(&S::FlagPSN)},
    {control::kLeaf1EdxBit17, Leaf1(&S::FlagPSE36)},
    {control::kLeaf1EdxBit16, Leaf1(&S::FlagPAT)},
    {control::kLeaf1EdxBit15, Leaf1(&S::FlagCMOV)},
    {control::kLeaf1EdxBit14, Leaf1(&S::FlagMCA)},
    {control::kLeaf1EdxBit13, Leaf1(&S::FlagPGE)},
    {control::kLeaf1EdxBit12, Leaf1(&S::FlagMTRR)},
    {control::kLeaf1EdxBit11, Leaf1(&S::FlagSEP)},
    {control::kLeaf1EdxBit10, Leaf1(&S::FlagEdx10)},
    {control::kLeaf1EdxBit9, Leaf1(&S::FlagAPIC)},
    {control::kLeaf1EdxBit8, Leaf1(&S::FlagCX8)},
    {control::kLeaf1EdxBit7, Leaf1(&S::FlagMCE)},
    {control::kLeaf1EdxBit6, Leaf1(&S::FlagPAE)},
    {control::kLeaf1EdxBit5, Leaf1(&S::FlagMSR)},
    {control::kLeaf1EdxBit4, Leaf1(&S::FlagTSC)},
    {control::kLeaf1EdxBit3, Leaf1(&S::FlagPSE)},
    {control::kLeaf1EdxBit2, Leaf1(&S::FlagDE)},
    {control::kLeaf1EdxBit1, Leaf1(&S::FlagVME)},
    {control::kLeaf1EdxBit0, Leaf1(&S::FlagFPU)},
}};

// Extended column: row i shows ExtFlags entry i (leaf 80000001h EDX bit 31 - i)
// under a caption written at run time.
struct ExtendedRow {
  std::string_view label;
  std::string_view caption;
};

// The bit-24 row belongs to no vendor but the ones named in kVendorCaptions.
constexpr std::string_view kVendorRowOnly = {};

constexpr std::array<ExtendedRow, 32> kExtendedColumn{{
    {control::kExtendedEdxBit31,  "3DNow"},           // bit 31
    {control::kExtendedEdxBit30,  "3DNow+"},
    {control::kExtendedEdxBit29,  "AA-64 long mode"},
    {control::kExtendedEdxBit28,  "reserved"},
    {control::kExtendedEdxBit27,  "reserved"},
    {control::kExtendedEdxBit26,  "reserved"},
    {control::kExtendedEdxBit25,  "reserved"},
    {control::kExtendedEdxBit24,  kVendorRowOnly},    // bit 24
    {control::kExtendedEdxBit23, "mmx"},
    {control::kExtendedEdxBit22, "mmx+"},
    {control::kExtendedEdxBit21, "reserved"},
    {control::kExtendedEdxBit20, "nx"},
    {control::kExtendedEdxBit19, "mp"},
    {control::kExtendedEdxBit18, "reserved"},
    {control::kExtendedEdxBit17, "pse36"},
    {control::kExtendedEdxBit16, "fcmov"},           // bit 16
    {control::kExtendedEdxBit15, "cmov"},
    {control::kExtendedEdxBit14, "mca"},
    {control::kExtendedEdxBit13, "pge"},
    {control::kExtendedEdxBit12, "mtrr"},
    {control::kExtendedEdxBit11, "sep"},
    {control::kExtendedEdxBit10, "reserved"},
    {control::kExtendedEdxBit9, "apic"},
    {control::kExtendedEdxBit8, "cx8"},
    {control::kExtendedEdxBit7, "mce"},
    {control::kExtendedEdxBit6, "pae"},
    {control::kExtendedEdxBit5, "msr"},
    {control::kExtendedEdxBit4, "tsc"},
    {control::kExtendedEdxBit3, "pse"},
    {control::kExtendedEdxBit2, "de"},
    {control::kExtendedEdxBit1, "vme"},
    {control::kExtendedEdxBit0, "fpu"},             // bit 0
}};

// Captions that replace or stand in for a row's own, for one vendor each, in
// the order they are tested. `apply_rule` colours the row by its flag first.
struct VendorCaption {
  int entry;
  std::string_view vendor;
  bool apply_rule;
  std::string_view caption;
};

constexpr std::array<VendorCaption, 3> kVendorCaptions{{
    { 7, kVendorAmd,   true,  "fxsr"},
    { 7, kVendorCyrix, true,  "mmx+"},
    {15, kVendorAmd,   false, "pat"},
}};
// clang-format on

void ShowExtendedRow(FormState& form, const ProcessorFacts& facts, int entry) {
  const ExtendedRow& row = kExtendedColumn[entry];
  const int32_t flag = facts.extended.ExtFlags[entry];
  if (row.caption != kVendorRowOnly) {
    ApplyFeaturesetFlagRule(form, row.label, flag);
    SetCaption(form, row.label, std::string(row.caption));
  }
  for (const VendorCaption& special : kVendorCaptions) {
    if (special.entry != entry || facts.Vendor != special.vendor) continue;
    if (special.apply_rule) ApplyFeaturesetFlagRule(form, row.label, flag);
    SetCaption(form, row.label, std::string(special.caption));
  }
}

// Today's frames in place of the period's boxes, or every control of the page as the layout
// laid it out; today's labels lie on the page too, and ShowTodayFlags shows them.
void ShowTodayFrames(FormState& form, bool today) {
  const int page = form.At(kTodayFlagFrames[0]).parent;
  for (const ControlState& control : form.Controls()) {
    if (control.parent != page) continue;
    const bool laid_out_shown = (control.look & look::kHidden) == 0;
    SetControlVisible(form, control.name, !today && laid_out_shown);
  }
  for (std::string_view frame : kTodayFlagFrames) SetControlVisible(form, frame, today);
}

// A processor of today: each label lit where the processor has the flag the label names.
void ShowTodayFlags(FormState& form, const ProcessorFacts& facts) {
  const std::vector<std::string_view>& names = facts.feature_names;
  for (const TodayFlagLabel& label : TodayFlagLabels()) {
    SetControlVisible(form, label.control, true);
    const bool set = std::find(names.begin(), names.end(), label.name) != names.end();
    ApplyFeaturesetFlagRule(form, label.control, set ? 1 : 0);
    if (label.name == kVersionedFlag) {
      const bool versioned = set && facts.avx10_version > 0;
      SetCaption(form, label.control,
                 std::string(label.name) +
                     (versioned ? "." + std::to_string(facts.avx10_version) : ""));
    }
  }
}

}  // namespace

void ShowFeaturesetPage(FormState& form, const ProcessorFacts& facts) {
  ShowTodayFrames(form, facts.identity.of_today);
  for (const FlagLabel& row : kEcxColumn) {
    ApplyFeaturesetFlagRule(form, row.label, row.flag.Value(facts.flags, facts.extended));
  }
  for (const FlagLabel& row : kEdxColumn) {
    ApplyFeaturesetFlagRule(form, row.label, row.flag.Value(facts.flags, facts.extended));
  }
  for (int entry = 0; entry < static_cast<int>(kExtendedColumn.size()); ++entry) {
    ShowExtendedRow(form, facts, entry);
  }
  if (facts.identity.of_today) ShowTodayFlags(form, facts);
}
