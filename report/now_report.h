// The machine now in the report: one reading of the kernel's files, or two an interval apart,
// as the JSON member facts.now and as the text report's "Now" section.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "now/now_reading.h"

struct NowFacts {
  // The figures shown: the only reading, or the later of two.
  NowReading reading;
  // The earlier of two, when an interval was asked for: load and watts come from both.
  std::optional<NowReading> earlier;
};

// Reads the kernel's files under `root` once, or twice `interval` apart.
NowFacts TakeNowFacts(const std::string& root, NowCoreKinds kinds,
                      std::optional<std::chrono::milliseconds> interval);

// {"cpus": [...], "temperatures": [...], "power": [...]}, its rows at `indent`.
std::string NowJson(const NowFacts& now, const std::string& indent);

// "Now" and a line per CPU, sensor and package; every missing figure with its reason.
std::string NowSection(const NowFacts& now);
