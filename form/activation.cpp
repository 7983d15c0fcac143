// The activation sequence: every run recomputes the processor's facts and rewrites every page,
// the leaves' part and the clock's part each on its own controls.
#include "form/activation.h"

#include <array>
#include <future>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

#include "clock/core_clock.h"
#include "clock/float_text.h"
#include "form/cache_page_step.h"
#include "form/clock_details_step.h"
#include "form/control_names.h"
#include "form/cores_step.h"
#include "form/featureset_step.h"
#include "form/flag_labels.h"
#include "form/machine_detail_step.h"
#include "form/main_form.h"
#include "form/processor_clock_step.h"
#include "form/signature_step.h"
#include "form/system_lines.h"
#include "program/program_version.h"

namespace {

using S = FeatureFlags;

// clang-format off
// The instruction-extension labels of the Summary page, in the order they are coloured.
constexpr std::array<FlagLabel, 7> kSummaryFlagLabels{{
    {control::kMmxLabel,  Leaf1(&S::FlagMMX)},
    {control::kSseLabel,  Leaf1(&S::FlagSSE)},
    {control::kSse2Label,  Leaf1(&S::FlagSSE2)},
    {control::kSse3Label, Leaf1(&S::FlagSSE3)},
    {control::kMmxPlusLabel,  Ext(9)},  // leaf 80000001h EDX bit 22
    {control::k3DNowLabel,  Ext(0)},  // bit 31
    {control::k3DNowPlusLabel,  Ext(1)},  // bit 30
}};

struct CoreDetailMemo {
  std::string_view memo;
  std::string CoreDetails::*text;
};

constexpr std::array<CoreDetailMemo, 7> kCoreDetailMemos{{
    {control::kGenericDetail, &CoreDetails::GenericDetail},
    {control::kSpecificDetails, &CoreDetails::SpecificDetails},
    {control::kRegisters, &CoreDetails::Registers},
    {control::kPipelineDepth, &CoreDetails::PipelineDepth},
    {control::kInstructionDecode, &CoreDetails::InstructionDecode},
    {control::kExecutionUnits, &CoreDetails::ExecutionUnits},
    {control::kExecutionSpeed, &CoreDetails::ExecutionSpeed},
}};
// clang-format on

std::string Decimal(int32_t value) {
  return std::to_string(value);
}

// The date alone, in the locale's short format; blank for a recorded machine.
void ShowToday(FormState& form, const std::string& today) {
  SetCaption(form, control::kDateLine, today);
}

void ShowHints(FormState& form) {
  SetHint(form, control::kCapturePicture, "Screen capture");
  SetHint(form, control::kExitPicture, "Exit program");
}

void ShowSummaryFlags(FormState& form, const ProcessorFacts& facts) {
  for (const FlagLabel& row : kSummaryFlagLabels) {
    ApplySummaryFlagRule(form, row.label, row.flag.Value(facts.flags, facts.extended));
  }
}

void ShowCoreDetails(FormState& form, const CoreDetails& details) {
  for (const CoreDetailMemo& row : kCoreDetailMemos) {
    SetMemoText(form, row.memo, details.*row.text);
  }
}

}  // namespace

ActivationInputs MakeActivationInputs(CpuidState cpu, TimeSource& time, SystemReading system) {
  ActivationInputs inputs;
  inputs.cpu = std::move(cpu);
  inputs.time = &time;
  inputs.decimal_separator = LocaleDecimalSeparator();
  inputs.system = std::move(system);
  return inputs;
}

ActivationInputs MakeActivationInputs(std::shared_ptr<const Machine> machine, TimeSource& time) {
  CpuidState first = machine->cpus.empty() ? CpuidState() : machine->cpus.front();
  ActivationInputs inputs = MakeActivationInputs(std::move(first), time);
  std::promise<std::shared_ptr<const Machine>> read;
  read.set_value(std::move(machine));
  inputs.machine = read.get_future().share();
  return inputs;
}

// The pages describe the CPU this thread runs on, as they always have; the machine's other
// CPUs are read beside it for their counts and kinds.
ActivationInputs ThisMachineInputs(TimeSource& time) {
  ActivationInputs inputs = MakeActivationInputs(ReadThisProcessor(), time, ReadSystem());
  // Pinning a thread to every CPU in turn takes milliseconds of every CPU: the reading waits
  // for its first reader, the activation's cores' clock (StartCoreClocks), which starts with the
  // clock's interval, so those milliseconds pass inside it and never delay its start.
  inputs.machine = std::async(std::launch::deferred, [] {
                     return std::shared_ptr<const Machine>(
                         std::make_shared<const Machine>(ReadLiveMachine()));
                   }).share();
  inputs.this_machine = true;
  return inputs;
}

ActivationInputs ThisMachineInputs() {
  ActivationInputs inputs = ThisMachineInputs(SystemTime());
  inputs.live = true;
  return inputs;
}

namespace {

// This machine's cores' clock, each kind timed on a thread pinned to a CPU of that kind. It is
// started before the counter's interval and read after it: the chain runs on other threads while
// the activation's own thread sleeps, so it adds nothing to the wait, and the counter's interval
// is timed by its own clock readings, which the chain does not touch. The system's clock times
// it, as it times every live activation; it keeps no state, so another thread may read it.
// This machine timed by another clock has its CPUs read on that thread all the same, so that
// the reading's milliseconds pass inside the interval, not in a window's first fill.
std::future<std::vector<std::optional<double>>> StartCoreClocks(const ActivationInputs& inputs) {
  if (!inputs.machine.valid() || !(inputs.live || inputs.this_machine)) return {};
  return std::async(std::launch::async, [reading = inputs.machine, live = inputs.live] {
    const Machine& machine = *reading.get();
    if (!live) return std::vector<std::optional<double>>{};
    return MeasureCoreClockPerKind(ComputeTopology(machine), machine, SystemTime(),
                                   RunAdditionChainOnCore);
  });
}

// The machine's facts: a recorded machine's as its dump says, this machine's with the clock
// each kind of core runs at once measured.
MachineFacts MachineFactsOf(const ActivationInputs& inputs, const ProcessorIdentity& identity,
                            const std::vector<std::optional<double>>& core_clocks) {
  if (!inputs.machine.valid()) {
    const Machine one{{inputs.cpu}, {0}, std::nullopt, false, 0};
    return ComputeMachineFacts(one, identity, {});
  }
  return ComputeMachineFacts(*inputs.machine.get(), identity, core_clocks);
}

}  // namespace

ClockReading MeasureClocks(const ActivationInputs& inputs) {
  auto core_clocks = StartCoreClocks(inputs);
  ClockReading reading;
  reading.counter = MeasureProcessorClock(inputs.cpu, *inputs.time);
  if (core_clocks.valid()) reading.core_mhz = core_clocks.get();
  return reading;
}

ProcessorFacts ActivationFacts(const ActivationInputs& inputs, const ClockReading& clocks) {
  const CpuidState& cpu = inputs.cpu;
  const ProcessorClock clock = clocks.counter.value_or(ProcessorClock{});
  ProcessorFacts facts = ComputeProcessorFacts(cpu, clock);
  facts.machine = MachineFactsOf(inputs, facts.identity, clocks.core_mhz);
  UseCoreClock(facts);
  return facts;
}

// The steps in the order the pages were always filled, less the clock's, whose controls no
// other step writes but for the L2 speed, which the clock details write after the cache step.
void ShowLeaves(FormState& form, const ProcessorFacts& facts, const ActivationInputs& inputs) {
  form.BuildNumber = kBuildNumber;
  SetCaption(form, control::kLevel, Decimal(facts.MaxStandardLeaf));
  ShowToday(form, inputs.system.today);
  ShowHints(form);
  SetCaption(form, control::kInstructionSet, facts.InstructionSet);
  SetCaption(form, control::kVendor, facts.Vendor);
  SetCaption(form, control::kProcessor, facts.Name);
  SetCaption(form, control::kCodename, facts.Codename);
  ShowCoresAndThreads(form, facts);
  SetCaption(form, control::kPlatform, facts.identity.package.Platform);
  SetCaption(form, control::kFormFactor, facts.identity.package.FormFactor);
  SetCaption(form, control::kTech, facts.Technology);
  SetCaption(form, control::kType, Decimal(facts.signature.ProcessorType));
  SetCaption(form, control::kStandardFamily, Decimal(facts.signature.Family));
  SetCaption(form, control::kStandardModel, Decimal(facts.signature.Model));
  SetCaption(form, control::kStandardStepping, facts.SteppingName);
  SetCaption(form, control::kExtendedFamily, Decimal(facts.extended.ExtFamily));
  SetCaption(form, control::kExtendedModel, Decimal(facts.extended.ExtModel));
  SetCaption(form, control::kExtendedStepping, Decimal(facts.extended.ExtStepping));
  SetCaption(form, control::kBrandString, facts.identity.brand);
  ShowSummaryFlags(form, facts);
  ShowCacheInfo(form, facts);
  ShowSignatureOfToday(form, facts);
  ShowFeaturesetPage(form, facts);
  ShowCoreDetails(form, facts.identity.core_details);
  ShowMachineDetail(form, facts);
  ShowSystemLines(form, inputs.system);
}

void ShowClocks(FormState& form, const ProcessorFacts& facts, char decimal_separator) {
  ShowProcessorClock(form, facts.clock, decimal_separator);
  ShowClockDetails(form, facts, decimal_separator);
  // Each kind of core's clock is among the machine's lines and the cores' hint.
  ShowCoresAndThreads(form, facts);
  ShowMachineDetail(form, facts);
}

// The clocks are measured first and everything else is computed from the leaves and those
// readings at once.
ProcessorFacts RunActivationSequence(FormState& form, const ActivationInputs& inputs) {
  const ProcessorFacts facts = ActivationFacts(inputs, MeasureClocks(inputs));
  ShowLeaves(form, facts, inputs);
  ShowClocks(form, facts, inputs.decimal_separator);
  return facts;
}

FormState ActivatedMainFormState(const ActivationInputs& inputs) {
  FormState form = MainFormState();
  RunActivationSequence(form, inputs);
  return form;
}
