// Socket or slot and package of the processor, as the Summary shows them.
#pragma once

#include <string>
#include <string_view>

#include "cpu/processor_query.h"
#include "knowledge/lookup_keys.h"

struct PackageInfo {
  std::string Platform;
  std::string FormFactor;
};

// The period's rows, every applying one in order; a processor of today gets exactly what today's
// tables decide instead.
PackageInfo PeriodPackage(std::string_view vendor, const Signature& signature,
                          const LookupKeys& keys);
