// The core codename ("Thunderbird", "Northwood") of an AMD or Intel processor.
#pragma once

#include <string>

// Rebuilds the lookup keys first, so the technology table can read them after. A processor of
// today is named by today's tables ("Raptor Lake-S"), empty where they know no name.
std::string GetCodename();
