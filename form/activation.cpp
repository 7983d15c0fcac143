// The activation sequence: every run recomputes the processor's facts and rewrites every page.
#include "form/activation.h"

#include <array>
#include <string>
#include <string_view>

#include "form/cache_page_step.h"
#include "form/clock_details_step.h"
#include "form/processor_clock_step.h"
#include "cpu/cpuid.h"
#include "cpu/cpuid_state.h"
#include "knowledge/codename.h"
#include "knowledge/core_details.h"
#include "knowledge/package.h"
#include "knowledge/processor_name.h"
#include "knowledge/stepping_name.h"
#include "knowledge/technology.h"
#include "form/featureset_step.h"
#include "form/flag_labels.h"
#include "form/main_form.h"
#include "form/system_lines.h"
#include "platform/short_date.h"
#include "program/program_version.h"

namespace {

using S = TCpuidState;

// clang-format off
// The instruction-extension labels of the Summary page, in the order they are coloured.
constexpr std::array<FlagLabel, 7> kSummaryFlagLabels{{
    {"Label19",  Leaf1(&S::FlagMMX)},
    {"Label21",  Leaf1(&S::FlagSSE)},
    {"Label22",  Leaf1(&S::FlagSSE2)},
    {"Label196", Leaf1(&S::FlagSSE3)},
    {"Label20",  Ext(9)},  // leaf 80000001h EDX bit 22
    {"Label17",  Ext(0)},  // bit 31
    {"Label18",  Ext(1)},  // bit 30
}};

struct CoreDetailMemo {
  std::string_view memo;
  std::string TCpuidState::*text;
};

constexpr std::array<CoreDetailMemo, 7> kCoreDetailMemos{{
    {"Memo2", &S::GenericDetail},
    {"Memo3", &S::SpecificDetails},
    {"Memo4", &S::Registers},
    {"Memo5", &S::PipelineDepth},
    {"Memo6", &S::InstructionDecode},
    {"Memo7", &S::ExecutionUnits},
    {"Memo8", &S::ExecutionSpeed},
}};
// clang-format on

std::string Decimal(int32_t value) {
  return std::to_string(value);
}

// The date alone, in the locale's short format.
void ShowToday(FormState& form) {
  SetCaption(form, "Label185", TodayShortDate());
}

void ShowHints(FormState& form) {
  SetHint(form, "Image1", "Screen capture");
  SetHint(form, "Image2", "Exit program");
}

void ShowSummaryFlags(FormState& form) {
  for (const FlagLabel& row : kSummaryFlagLabels) {
    ApplySummaryFlagRule(form, row.label, row.flag.Value());
  }
}

void ShowCoreDetails(FormState& form) {
  for (const CoreDetailMemo& row : kCoreDetailMemos) {
    SetMemoText(form, row.memo, Record.*row.text);
  }
}

}  // namespace

// Every run repeats every step; the order matters where a step reads what an
// earlier one left in the record or on the window (the signature before any
// table, the codename's keys before the technology, the measured clock and the
// cache rows before the clock details).
void RunActivationSequence(FormState& form) {
  form.BuildNumber = kBuildNumber;
  ReadMaxStandardLeaf();
  SetCaption(form, "Panel33", Decimal(Record.MaxStandardLeaf));
  ShowToday(form);
  ShowHints(form);
  ReadSignature();
  SetCaption(form, "Panel2", GetInstructionSet());
  SetCaption(form, "Panel3", ReadVendorString());
  SetCaption(form, "Panel4", GetProcessorName());
  SetCaption(form, "Panel5", GetCodename());
  FillPackageInfo();
  SetCaption(form, "Panel6", Record.Platform);
  SetCaption(form, "Panel7", Record.FormFactor);
  SetCaption(form, "Panel8", GetTechnology());
  SetCaption(form, "Panel9", Decimal(Record.ProcessorType));
  SetCaption(form, "Panel10", Decimal(Record.Family));
  SetCaption(form, "Panel11", Decimal(Record.Model));
  SetCaption(form, "Panel12", GetSteppingName());
  ShowProcessorClock(form);
  ReadExtendedFeatures();
  SetCaption(form, "Panel13", Decimal(Record.ExtFamily));
  SetCaption(form, "Panel14", Decimal(Record.ExtModel));
  SetCaption(form, "Panel15", Decimal(Record.ExtStepping));
  SetCaption(form, "Panel16", ReadBrandString());
  ReadFeatureFlags();
  ShowSummaryFlags(form);
  ShowCacheInfo(form);
  ShowFeaturesetPage(form);
  ShowClockDetails(form);
  FillCoreDetails();
  ShowCoreDetails(form);
  ShowMemoryLines(form);
  ShowOperatingSystemLine(form);
}

FormState ActivatedMainFormState() {
  FormState form = MainFormState();
  RunActivationSequence(form);
  return form;
}
