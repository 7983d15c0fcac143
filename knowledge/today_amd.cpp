// Today's table rows for AMD's processors from K8 revision F (2006) on.
#include "knowledge/today_processors.h"

// Sources: (to be cited here)

const TodayTables kAmdToday{};
