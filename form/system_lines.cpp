// Filling the memory and operating-system lines.
#include "form/system_lines.h"
#include "form/control_names.h"

namespace {

// The lines count in units of 1024417 bytes (0xFA1A1), not 2^20, so a
// 512 MiB machine reads "524 mb" as it always has.
constexpr uint64_t kBytesPerShownMegabyte = 1024417;

}  // namespace

std::string MemoryLineText(uint64_t bytes) {
  return std::to_string(bytes / kBytesPerShownMegabyte) + " mb";
}

std::string OperatingSystemLine(const SystemReading& system) {
  if (system.system != kOperatingSystemLinePlatform) return {};
  return system.product + " Build " + system.release;
}

void ShowSystemLines(FormState& form, const SystemReading& system) {
  const std::optional<MemoryFigures>& memory = system.memory;
  SetCaption(form, control::kTotalMemory, memory ? MemoryLineText(memory->total_bytes) : std::string());
  SetCaption(form, control::kFreeMemory, memory ? MemoryLineText(memory->available_bytes) : std::string());
  SetCaption(form, control::kOperatingSystemLine, OperatingSystemLine(system));
}
