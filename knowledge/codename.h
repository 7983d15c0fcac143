// The core codename ("Thunderbird", "Northwood") of a period AMD or Intel processor.
#pragma once

#include <string_view>

#include "knowledge/lookup_keys.h"
#include "knowledge/row_rules.h"

struct CodenameAnswer {
  TableName name;
  L2Speed l2_speed = L2Speed::FullClock;  // the row's, full clock where no row applies
};

// The codename lists of the period; a processor of today is named by today's tables instead.
CodenameAnswer PeriodCodename(std::string_view vendor, const LookupKeys& keys);
