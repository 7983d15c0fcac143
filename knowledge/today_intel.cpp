// Today's table rows for Intel's processors from Core Duo (2006) on.
#include "knowledge/today_processors.h"

// Sources: (to be cited here)

const TodayTables kIntelToday{};
