// A machine's leaves as a dump file, as both programs write one: `halvane-report --save-dump`
// and the support mail's attachment.
#pragma once

#include <string>
#include <string_view>

#include "cpu/machine.h"

// Every read CPU's leaves in the layout --cpuid-dump reads back, under a first line naming
// `program` and its build.
std::string DumpFileText(const Machine& machine, std::string_view program,
                         DumpedLeaves which = DumpedLeaves::kAll);
