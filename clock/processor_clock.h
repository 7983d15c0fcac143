// The core clock of one activation, measured with the time-stamp counter.
#pragma once

#include <optional>

#include "cpu/snapshot.h"
#include "platform/time_source.h"

// Figures only: the pages write them in the user's number format.
struct ProcessorClock {
  double ClockMHz = 0;
  // AMD family 5's shown figure, a second measurement by the tick counter; ClockMHz keeps the
  // first, since the L2 speed is halved from it. None for every other processor.
  std::optional<double> TickMHz;
};

// Blocks for about 1 s; about 1.1 s on AMD processors and up to 2 s on AMD family 5,
// which are measured twice.
ProcessorClock MeasureProcessorClock(const CpuidState& cpu, TimeSource& time);
