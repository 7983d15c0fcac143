// The manufacturing process ("0.18µ", "0.25 µm") of a period processor.
#pragma once

#include <string_view>

#include "knowledge/lookup_keys.h"
#include "knowledge/row_rules.h"

// The period's blocks by maker; a processor of today takes today's style ("Intel 7") from
// today's tables instead.
TableName PeriodTechnology(std::string_view vendor, const LookupKeys& keys);
