// The short name ("Pentium III", "Athlon XP (TH core)") of a period processor.
#pragma once

#include <string_view>

#include "cpu/processor_query.h"
#include "knowledge/row_rules.h"

struct NameAnswer {
  TableName name = "";
  RatedSpeedRule rated_speed = RatedSpeedRule::kNone;  // the named row's
};

// From vendor and signature; a processor of today takes its product line ("Core i7") from
// today's tables instead.
NameAnswer PeriodProcessorName(std::string_view vendor, const Signature& signature);
