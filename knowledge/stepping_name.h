// The stepping in a period vendor's own designation ("2 (dB0)").
#pragma once

#include <string_view>

#include "knowledge/lookup_keys.h"
#include "knowledge/row_rules.h"

// The row's whole text; std::nullopt where AMD's or Intel's list has no row (the page shows the
// plain number then); empty for other makers.
TableName PeriodSteppingName(std::string_view vendor, const LookupKeys& keys);
