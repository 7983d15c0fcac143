// The core clock of one activation, measured with the time-stamp counter.
#include "clock/processor_clock.h"

#include "clock/tsc_clock.h"
#include "cpu/processor_query.h"

ProcessorClock MeasureProcessorClock(const CpuidState& cpu, TimeSource& time) {
  ProcessorClock clock;
  clock.ClockMHz = MeasureClockByPerfCounter(time, 1000);
  if (VendorIs(cpu, kVendorAmd)) {
    if (ReadSignature(cpu).Family == 5) {
      clock.TickMHz = MeasureClockByTicks(time);
    } else {
      clock.ClockMHz = MeasureClockByPerfCounter(time, 100);
    }
  }
  return clock;
}
