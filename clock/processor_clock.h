// The core clock of one activation, measured with the time-stamp counter.
#pragma once

#include <string>

#include "cpu/snapshot.h"
#include "platform/time_source.h"

struct ProcessorClock {
  double ClockMHz = 0;
  std::string ClockText;  // at most 7 characters
};

// Blocks for about 1 s; about 1.1 s on AMD processors and up to 2 s on AMD family 5,
// which are measured twice.
ProcessorClock MeasureProcessorClock(const CpuidState& cpu, TimeSource& time,
                                     char decimal_separator);

// A clock measured another way (the cores' own), written as a measured one is.
ProcessorClock ClockReading(double mhz, char decimal_separator);
