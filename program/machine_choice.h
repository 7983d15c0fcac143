// The machine a program shows and the clock it measures against, as both command lines choose
// them: this machine on the system's clock, or a recorded one (--cpuid-dump) and a simulated
// clock (--clock-mhz).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cpu/machine.h"
#include "platform/time_source.h"

class MachineChoice {
 public:
  // Reads the recorded machine, if one is named; throws DumpError when it cannot be read.
  MachineChoice(const std::optional<std::string>& cpuid_dump, std::optional<double> clock_mhz);
  MachineChoice(const MachineChoice&) = delete;
  MachineChoice& operator=(const MachineChoice&) = delete;

  // The recorded machine, or null for this one.
  const std::shared_ptr<const Machine>& Recorded() const { return recorded_; }
  // The recorded machine's file name without its folder; empty for this machine.
  const std::string& DumpName() const { return dump_name_; }
  // The simulated clock, or the system's; it lives as long as the choice.
  TimeSource& Time() const;
  // A simulated clock times nothing real: the cores' clock is not measured against it.
  bool Simulated() const { return simulated_ != nullptr; }

 private:
  std::shared_ptr<const Machine> recorded_;
  std::string dump_name_;
  std::unique_ptr<SimulatedTimeSource> simulated_;
};
