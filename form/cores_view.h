// The Cores view's contents as data: one row per logical CPU, under a line per package and per
// kind of core, from readings of the machine now; the lowest and highest clock each CPU showed
// since the view opened; and every empty cell's reason. Texts are UTF-8 and take the locale's
// decimal separator; the window shows them as they are.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clock/core_clock.h"
#include "cpu/topology.h"
#include "now/now_reading.h"

enum class CoresColumn : uint8_t {
  kCpu,          // "CPU 3"; a group line's name
  kCore,         // the kernel's core id; a group line's count of cores
  kClock,        // now; a group line's average
  kLowest,       // since the view opened
  kHighest,
  kLoad,         // over the time since the last refresh
  kTemperature,  // of the CPU's core, CCD or package; a group line's hottest sensor
  kPower,        // a package line's
};
inline constexpr size_t kCoresColumns = 8;

// "CPU", "Core", "Clock", ...
std::string_view CoresColumnTitle(CoresColumn column);

struct CoresCell {
  std::string text;  // empty where there is no figure
  // Where the figure came from, or why there is none: never empty.
  std::string hint;
  bool operator==(const CoresCell&) const = default;
};

enum class CoresRowLevel : uint8_t {
  kPackage,  // a package's line
  kKind,     // a kind of core within a package, where a package has more than one
  kOffline,  // the line above the offline CPUs
  kCpu,
};

struct CoresRow {
  CoresRowLevel level = CoresRowLevel::kCpu;
  // 0 for a package or offline line, 1 under it, 2 under a kind line.
  int depth = 0;
  std::optional<int> package;
  CoreKind kind = CoreKind::kGeneral;
  std::optional<uint32_t> cpu;
  std::array<CoresCell, kCoresColumns> cells;

  const CoresCell& Cell(CoresColumn column) const { return cells[static_cast<size_t>(column)]; }
  // Rows of the same place in the view: a refresh that keeps every row's place changes only
  // texts.
  bool SamePlace(const CoresRow& other) const {
    return level == other.level && depth == other.depth && package == other.package &&
           kind == other.kind && cpu == other.cpu;
  }
};

// A kind of core timed with the dependent-add chain, where the kernel reports no clock.
struct MeasuredClock {
  CoreKind kind = CoreKind::kGeneral;
  std::optional<uint32_t> cpu;  // the CPU it ran on
  std::optional<double> mhz;    // empty where it could not be timed there
};

class CoresViewModel {
 public:
  explicit CoresViewModel(char decimal_separator = '.') : separator_(decimal_separator) {}

  // The view opened anew: the lowest and highest clocks and the last reading are forgotten, so
  // that the first load is not an average over the time the view was closed.
  void Restart();
  // The view was minimised: the next load is taken from the reading after next.
  void Pause();
  // A new reading: the rows are made again from it and the one before.
  void Refresh(NowReading reading);
  void SetMeasured(std::vector<MeasuredClock> measured);

  const std::vector<CoresRow>& Rows() const { return rows_; }
  const CoresRow* RowOfCpu(uint32_t cpu) const;
  // No online CPU has a clock from the kernel: the view offers to measure.
  bool ClockMissing() const { return clock_missing_; }
  // One line under the rows: where the clocks come from, or why there are none.
  const std::string& Note() const { return note_; }

 private:
  struct Seen {
    uint32_t lowest_khz = 0;
    uint32_t highest_khz = 0;
  };

  void Build();

  char separator_;
  std::optional<NowReading> previous_;
  std::optional<NowReading> current_;
  std::map<uint32_t, Seen> seen_;
  std::vector<MeasuredClock> measured_;
  std::vector<CoresRow> rows_;
  bool clock_missing_ = false;
  std::string note_;
};

// Times the chain on one CPU of each kind of core of this machine (live only: a recorded
// machine's CPUs are another machine's), as the activation does. Each run loads its core fully
// for about half a millisecond; a few kinds take a few milliseconds in all.
std::vector<MeasuredClock> MeasureKindClocks(const Machine& machine, TimeSource& time,
                                             const AdditionChain& chain);
