// The total and free memory lines and the operating-system line at the foot of the Summary page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "form/form_state.h"
#include "platform/system_facts.h"

// The system family whose product name and kernel build make the line.
inline constexpr std::string_view kOperatingSystemLinePlatform = "Linux";

// A byte count as the memory labels show it: "524 mb" for 512 MiB.
std::string MemoryLineText(uint64_t bytes);
// "<product> Build <build>", with nothing else between them.
std::string OperatingSystemLineText(const std::string& product, const std::string& build);

// Label188 and Label189 from the given figures.
void ShowMemoryLines(FormState& form, const MemoryFigures& memory);

// Label192, only when `platform` is exactly kOperatingSystemLinePlatform; without figures, the
// platform is the kernel's system name, the product os-release's PRETTY_NAME and the build the
// kernel release.
void ShowOperatingSystemLine(FormState& form, std::string_view platform, const std::string& product,
                             const std::string& build);
void ShowOperatingSystemLine(FormState& form);
