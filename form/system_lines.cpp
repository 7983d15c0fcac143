// Filling the memory and operating-system lines.
#include "form/system_lines.h"

#include <optional>

namespace {

// The lines count in units of 1024417 bytes (0xFA1A1), not 2^20, so a
// 512 MiB machine reads "524 mb" as it always has.
constexpr uint64_t kBytesPerShownMegabyte = 1024417;

}  // namespace

std::string MemoryLineText(uint64_t bytes) {
  return std::to_string(bytes / kBytesPerShownMegabyte) + " mb";
}

std::string OperatingSystemLineText(const std::string& product, const std::string& build) {
  return product + " Build " + build;
}

void ShowMemoryLines(FormState& form, const MemoryFigures& memory) {
  SetCaption(form, "Label188", MemoryLineText(memory.total_bytes));
  SetCaption(form, "Label189", MemoryLineText(memory.available_bytes));
}

void ShowOperatingSystemLine(FormState& form, std::string_view platform, const std::string& product,
                             const std::string& build) {
  if (platform != kOperatingSystemLinePlatform) return;
  SetCaption(form, "Label192", OperatingSystemLineText(product, build));
}

void ShowOperatingSystemLine(FormState& form) {
  const std::optional<KernelFacts> kernel = ReadKernelFacts();
  const std::string platform = kernel ? FromSystemText(kernel->system) : std::string();
  if (platform != kOperatingSystemLinePlatform) return;
  ShowOperatingSystemLine(form, platform, FromSystemText(ReadOsReleaseValue("PRETTY_NAME")),
                          FromSystemText(kernel->release));
}
