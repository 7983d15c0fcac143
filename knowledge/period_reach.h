// The one rule that says whether the period tables may name a processor.
#pragma once

#include <cstdint>
#include <string_view>

#include "cpu/processor_query.h"

// True for a processor made after the period tables: Core Duo and later Intel, K8 from
// revision F and every later AMD family, Nano and Zhaoxin, every Hygon. The period tables
// give such a processor no value at all.
bool IsOfToday(std::string_view vendor, uint32_t leaf1_eax);
