// Reading the recorded machine and making the clock both programs start from.
#include "program/machine_choice.h"

#include <filesystem>

MachineChoice::MachineChoice(const std::optional<std::string>& cpuid_dump,
                             std::optional<double> clock_mhz) {
  if (cpuid_dump) {
    recorded_ = std::make_shared<const Machine>(ReadMachineDump(*cpuid_dump));
    dump_name_ = std::filesystem::path(*cpuid_dump).filename().string();
  }
  if (clock_mhz) simulated_ = std::make_unique<SimulatedTimeSource>(*clock_mhz);
}

TimeSource& MachineChoice::Time() const {
  return simulated_ ? static_cast<TimeSource&>(*simulated_) : SystemTime();
}
