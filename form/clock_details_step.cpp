// Activation step: cache clocks; rated speed, bus clock and overclock from the brand or leaf 16h.
#include "form/clock_details_step.h"

#include <array>
#include <string>
#include <string_view>

#include "clock/clock_details.h"
#include "clock/float_text.h"
#include "form/control_names.h"
#include "form/form_state.h"
#include "form/processor_clock_step.h"

namespace {

// The panels' widths in characters: a longer figure is cut, not rounded.
constexpr size_t kSysClockWidth = 6;
constexpr size_t kBusClockWidth = 6;
constexpr size_t kOverclockWidth = 5;
constexpr size_t kHalfClockWidth = 7;

// The figures of one processor's clock details in the user's number format.
class DetailTexts {
 public:
  DetailTexts(const ClockDetails& details, char separator) : d_(details), separator_(separator) {}

  std::string SysClock() const { return Cut(d_.sys_clock_mhz, kSysClockWidth); }
  std::string BusClock() const { return Cut(d_.bus_clock_mhz, kBusClockWidth); }
  std::string HalfClock() const { return Cut(d_.half_clock_mhz, kHalfClockWidth); }
  // "Yes 6.25%" or "no"; empty where nothing rated was there to judge against.
  std::string OverclockCaption() const {
    if (!d_.overclock) return {};
    if (!d_.overclock->over) return "no";
    return "Yes " + CutToWidth(FloatText(d_.overclock->percent, separator_), kOverclockWidth) + "%";
  }
  std::string BaseSpeed() const { return FixedText(*d_.base_mhz, 2, separator_) + " MHz"; }
  std::string Multiplier() const { return "x " + FloatText(*d_.multiplier, separator_); }

 private:
  std::string Cut(std::optional<double> mhz, size_t width) const {
    return mhz ? CutToWidth(FloatText(*mhz, separator_), width) : std::string();
  }

  const ClockDetails& d_;
  char separator_;
};

// The speed box's extra lines and their labels, in the order they are enabled;
// the form creates all of them disabled but Panel21.
constexpr std::array<std::string_view, 12> kSpeedBoxLines{
    control::kOriginalSpeed,  control::kSysclockCaption, control::kSysclock,  control::kMultiplierCaption, control::kMultiplier,  control::kOverclock,
    control::kOverclockCaption, control::kBusClock,  control::kBusClockCaption, control::kSysclockUnit, control::kBusClockUnit, control::kOriginalSpeedCaption};

void ShowRatedSpeed(FormState& form, const RatedSpeedRow& row, const DetailTexts& texts) {
  SetCaption(form, control::kOriginalSpeed, std::string(row.rated_speed_text));
  SetCaption(form, control::kSysclock, texts.SysClock());
  SetCaption(form, control::kBusClock, texts.BusClock());
  SetCaption(form, control::kMultiplier, std::string(row.multiplier_text));
  SetCaption(form, control::kOverclock, texts.OverclockCaption());
}

// Leaf 16h fills the lines it has figures for; Sysclock has none and stays disabled.
constexpr std::array<std::string_view, 4> kBaseSpeedLines{control::kOriginalSpeedCaption, control::kOriginalSpeed, control::kOverclockCaption,
                                                          control::kOverclock};
constexpr std::array<std::string_view, 5> kBusClockLines{control::kBusClockCaption, control::kBusClock, control::kBusClockUnit,
                                                         control::kMultiplierCaption, control::kMultiplier};

void ShowFrequencyLeaf(FormState& form, const ClockDetails& details, const DetailTexts& texts) {
  for (std::string_view line : kBaseSpeedLines) SetControlEnabled(form, line, true);
  SetCaption(form, control::kOriginalSpeed, texts.BaseSpeed());
  SetCaption(form, control::kOverclock, texts.OverclockCaption());
  if (!details.multiplier) return;
  for (std::string_view line : kBusClockLines) SetControlEnabled(form, line, true);
  SetCaption(form, control::kBusClock, texts.BusClock());
  SetCaption(form, control::kMultiplier, texts.Multiplier());
}

void ShowL2Speed(FormState& form, const ProcessorFacts& facts, const DetailTexts& texts,
                 char decimal_separator) {
  switch (facts.clock_details.l2_speed) {
    case L2Speed::NotApplicable:
      SetCaption(form, control::kL2CacheSize, "N/A");
      SetCaption(form, control::kL2CacheSpeed, "N/A");
      return;
    case L2Speed::HalfClock:
      SetCaption(form, control::kL2CacheSpeed, texts.HalfClock());
      return;
    case L2Speed::FullClock:
      SetCaption(form, control::kL2CacheSpeed, ProcessorClockText(facts.clock, decimal_separator));
      return;
  }
}

}  // namespace

void ShowClockDetails(FormState& form, const ProcessorFacts& facts, char decimal_separator) {
  SetCaption(form, control::kL1CacheSpeed, ProcessorClockText(facts.clock, decimal_separator));
  const ClockDetails& details = facts.clock_details;
  const DetailTexts texts(details, decimal_separator);
  // "KµOP": the L1 code cache of family 15 holds thousands of micro-ops.
  if (details.micro_op_unit) SetCaption(form, control::kL1CodeCacheUnit, "K\xB5OP");
  if (details.rated_from_brand) {
    for (std::string_view line : kSpeedBoxLines) SetControlEnabled(form, line, true);
    if (details.rated_speed != nullptr) ShowRatedSpeed(form, *details.rated_speed, texts);
  }
  if (details.base_mhz) ShowFrequencyLeaf(form, details, texts);
  ShowL2Speed(form, facts, texts, decimal_separator);
}
