// A chain of dependent additions: each waits for the one before, so the core retires one per
// clock cycle, whatever else it could do in parallel.
#pragma once

#include <cstdint>

// Runs `additions` dependent additions (rounded up to a whole number of 16) and returns their
// sum, so the work cannot be left out.
uint64_t RunDependentAdditions(uint64_t additions);
