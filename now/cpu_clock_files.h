// Each CPU's clock now and its limits from the cpufreq folder, and /proc/cpuinfo's "cpu MHz"
// where cpufreq gives none.
#pragma once

#include <vector>

#include "now/kernel_text.h"
#include "now/now_reading.h"

// The limits, driver and governor of one online CPU: the figures that stay until the machine is
// set up anew.
void ReadCpuClockLimits(const KernelFiles& files, NowCpu& cpu);
// The clocks now of every online CPU: cpuinfo_avg_freq, else scaling_cur_freq, else
// /proc/cpuinfo read once for all. A CPU whose clock came from a file before is read from that
// file first.
void ReadCpuClocks(const KernelFiles& files, std::vector<NowCpu>& cpus);
