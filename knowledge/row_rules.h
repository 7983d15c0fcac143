// The behaviour a period table row carries by name: how the clock details treat its processor.
#pragma once

#include <optional>
#include <string_view>

// Where the L2 cache runs: on a board with no speed of its own to show, on a cartridge at half
// the core clock, or on the die with the cores.
enum class L2Speed { NotApplicable, HalfClock, FullClock };

// Where the rated speed comes from: nowhere, or (the Pentium 4a) the GHz figure at a fixed place
// in the brand string, looked up in the rated-speed table.
enum class RatedSpeedRule { kNone, kBrandGhzFigure };

// A name the tables give. Empty where no table speaks of the processor's maker; std::nullopt
// where a table covers it and no row names it (the period pages mark that "??").
using TableName = std::optional<std::string_view>;
