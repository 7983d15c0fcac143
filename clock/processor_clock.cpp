// The core clock of one activation: measured and written into the processor record.
#include "clock/processor_clock.h"

#include "clock/float_text.h"
#include "clock/tsc_clock.h"
#include "cpu/cpuid.h"

namespace {

constexpr size_t kClockTextWidth = 7;

}  // namespace

void MeasureProcessorClock() {
  Record.ClockMHz = MeasureClockByPerfCounter(1000);
  if (VendorIs(kVendorAmd)) {
    if (Record.Family == 5) {
      // The text comes from a second, tick-counter measurement while ClockMHz
      // keeps the first: the L2 speed is halved from ClockMHz, not from this.
      Record.ClockText = FixedText(MeasureClockByTicks(), 1);
    } else {
      Record.ClockMHz = MeasureClockByPerfCounter(100);
      Record.ClockText = FloatText(Record.ClockMHz);
    }
  } else {
    Record.ClockText = FloatText(Record.ClockMHz);
  }
  Record.ClockText = CutToWidth(Record.ClockText, kClockTextWidth);
}
