// Activation step: cache clocks; rated speed, bus clock and overclock from the brand or leaf 16h.
#include "form/clock_details_step.h"

#include <array>
#include <string>
#include <string_view>

#include "clock/clock_details.h"
#include "form/form_state.h"
#include "form/processor_clock_step.h"

namespace {

// The speed box's extra lines and their labels, in the order they are enabled;
// the form creates all of them disabled but Panel21.
constexpr std::array<std::string_view, 12> kSpeedBoxLines{
    "Panel24",  "Label141", "Panel20",  "Label143", "Panel22",  "Panel23",
    "Label144", "Panel21",  "Label142", "Label157", "Label158", "Label23"};

void ShowRatedSpeed(FormState& form, const ClockDetails& details) {
  const RatedSpeedRow& row = *details.rated_speed;
  SetCaption(form, "Panel24", std::string(row.rated_speed_text));
  SetCaption(form, "Panel20", details.SysClockText);
  SetCaption(form, "Panel21", details.BusClockText);
  SetCaption(form, "Panel22", std::string(row.multiplier_text));
  SetCaption(form, "Panel23", details.overclock_caption);
}

// Leaf 16h fills the lines it has figures for; Sysclock has none and stays disabled.
constexpr std::array<std::string_view, 4> kBaseSpeedLines{"Label23", "Panel24", "Label144",
                                                          "Panel23"};
constexpr std::array<std::string_view, 5> kBusClockLines{"Label142", "Panel21", "Label158",
                                                         "Label143", "Panel22"};

void ShowFrequencyLeaf(FormState& form, const ClockDetails& details) {
  for (std::string_view line : kBaseSpeedLines) SetControlEnabled(form, line, true);
  SetCaption(form, "Panel24", details.base_speed_text);
  SetCaption(form, "Panel23", details.overclock_caption);
  if (details.multiplier_text.empty()) return;
  for (std::string_view line : kBusClockLines) SetControlEnabled(form, line, true);
  SetCaption(form, "Panel21", details.BusClockText);
  SetCaption(form, "Panel22", details.multiplier_text);
}

void ShowL2Speed(FormState& form, const ProcessorFacts& facts, char decimal_separator) {
  switch (facts.clock_details.l2_speed) {
    case L2Speed::NotApplicable:
      SetCaption(form, "Panel28", "N/A");
      SetCaption(form, "Panel31", "N/A");
      return;
    case L2Speed::HalfClock:
      SetCaption(form, "Panel31", facts.clock_details.HalfClockText);
      return;
    case L2Speed::FullClock:
      SetCaption(form, "Panel31", ProcessorClockText(facts.clock, decimal_separator));
      return;
  }
}

}  // namespace

void ShowClockDetails(FormState& form, const ProcessorFacts& facts, char decimal_separator) {
  SetCaption(form, "Panel30", ProcessorClockText(facts.clock, decimal_separator));
  const ClockDetails& details = facts.clock_details;
  // "KµOP": the L1 code cache of family 15 holds thousands of micro-ops.
  if (details.micro_op_unit) SetCaption(form, "Label27", "K\xB5OP");
  if (details.rated_from_brand) {
    for (std::string_view line : kSpeedBoxLines) SetControlEnabled(form, line, true);
    if (details.rated_speed != nullptr) ShowRatedSpeed(form, details);
  }
  if (!details.base_speed_text.empty()) ShowFrequencyLeaf(form, details);
  ShowL2Speed(form, facts, decimal_separator);
}
