// Measuring the core clock with the time-stamp counter against the system timers.
#pragma once

#include <cstdint>

#include "platform/time_source.h"

uint64_t ReadTimeStampCounter(TimeSource& time);
// Whole MHz over one second of the millisecond tick counter.
double MeasureClockByTicks(TimeSource& time);
// MHz over a sleep of `milliseconds`, timed by the performance counter.
float MeasureClockByPerfCounter(TimeSource& time, int32_t milliseconds);
