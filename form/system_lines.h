// The total and free memory lines and the operating-system line at the foot of the Summary page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "form/form_state.h"
#include "platform/system_facts.h"

// The system family whose product name and kernel build make the line.
inline constexpr std::string_view kOperatingSystemLinePlatform = "Linux";

// A byte count as the memory labels show it: "524 mb" for 512 MiB.
std::string MemoryLineText(uint64_t bytes);
// "<product> Build <release>" when the reading's system is exactly kOperatingSystemLinePlatform;
// empty for any other, and for the neutral reading.
std::string OperatingSystemLine(const SystemReading& system);

// Label188 and Label189 from the reading's figures (blank without them), and Label192.
void ShowSystemLines(FormState& form, const SystemReading& system);
