// Today's table rows for Hygon, VIA/Centaur and Zhaoxin processors of today.
#include "knowledge/today_processors.h"

// Sources: (to be cited here)

const TodayTables kOtherToday{};
