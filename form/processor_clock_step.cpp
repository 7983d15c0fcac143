// Activation step: the measured core clock on the Summary page.
#include "form/processor_clock_step.h"

#include "clock/float_text.h"
#include "form/control_names.h"

namespace {

constexpr size_t kClockTextWidth = 7;

}  // namespace

std::string ProcessorClockText(const ProcessorClock& clock, char decimal_separator) {
  const std::string text = clock.TickMHz ? FixedText(*clock.TickMHz, 1, decimal_separator)
                                         : FloatText(clock.ClockMHz, decimal_separator);
  return CutToWidth(text, kClockTextWidth);
}

void ShowProcessorClock(FormState& form, const ProcessorClock& clock, char decimal_separator) {
  SetCaption(form, control::kProcessorSpeed, ProcessorClockText(clock, decimal_separator) + " MHz");
}
