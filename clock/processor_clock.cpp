// The core clock of one activation, measured with the time-stamp counter.
#include "clock/processor_clock.h"

#include "clock/float_text.h"
#include "clock/tsc_clock.h"
#include "cpu/cpuid.h"

namespace {

constexpr size_t kClockTextWidth = 7;

}  // namespace

ProcessorClock MeasureProcessorClock(const CpuidState& cpu, TimeSource& time,
                                     char decimal_separator) {
  ProcessorClock clock;
  clock.ClockMHz = MeasureClockByPerfCounter(time, 1000);
  if (VendorIs(cpu, kVendorAmd)) {
    if (ReadSignature(cpu).Family == 5) {
      // The text comes from a second, tick-counter measurement while ClockMHz
      // keeps the first: the L2 speed is halved from ClockMHz, not from this.
      clock.ClockText = FixedText(MeasureClockByTicks(time), 1, decimal_separator);
    } else {
      clock.ClockMHz = MeasureClockByPerfCounter(time, 100);
      clock.ClockText = FloatText(clock.ClockMHz, decimal_separator);
    }
  } else {
    clock.ClockText = FloatText(clock.ClockMHz, decimal_separator);
  }
  clock.ClockText = CutToWidth(clock.ClockText, kClockTextWidth);
  return clock;
}

ProcessorClock ClockReading(double mhz, char decimal_separator) {
  return {mhz, CutToWidth(FloatText(mhz, decimal_separator), kClockTextWidth)};
}
