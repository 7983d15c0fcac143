// The whole machine as values: a snapshot per logical CPU, from a dump or read live by a thread
// pinned to each CPU, and (live) the kernel's view of every CPU, read or not.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cpu/kernel_cpu_tree.h"
#include "cpu/snapshot.h"
#include "platform/cpuid_dump.h"

struct Machine {
  // Every CPU read, in the dump's order or by number; the first is the one the window describes.
  std::vector<CpuidState> cpus;
  // Each read CPU's number: the kernel's, or the dump's block number.
  std::vector<uint32_t> numbers;
  // Live only: every present CPU as the kernel sees it, those not read included.
  std::optional<KernelCpuTree> kernel;
  // False for a dump of one CPU: its leaves speak for its package, not for the machine.
  bool whole = true;
  // Live only: CPUID instructions executed in reading (each leaf and sub-leaf once per CPU).
  size_t cpuid_executions = 0;
};

// A dump's CPUs as read by ParseMachineDump, taken over: each CPU's lines are let go as soon as
// its snapshot is made, so a large machine's memory is reused rather than touched anew. Throws
// DumpError where there is none.
Machine MachineFromDump(std::vector<DumpedCpu> dump);
// A dump file, within kDumpLimits. Throws DumpError.
Machine ReadMachineDump(const std::string& path);

// What a dump written of a machine holds: every leaf read, or all but leaf 3, the processor
// serial number of the few processors that have one, for a dump that leaves the machine.
enum class DumpedLeaves { kAll, kWithoutSerialNumber };
// Every read CPU under its number, each leaf and sub-leaf as read, for DumpText: written out and
// read back by ReadMachineDump, it answers as the machine did.
std::vector<DumpedCpu> DumpedCpus(const Machine& machine, DumpedLeaves which = DumpedLeaves::kAll);

struct LiveReadOptions {
  KernelTreeRoots roots;
  // Where the pinned threads' CPUID answers come from; empty: the processor. Shared, since a
  // thread still waiting on a CPU past the deadline keeps it.
  std::shared_ptr<CpuidSource> source;
  // Threads reading side by side; each moves from CPU to CPU.
  size_t max_threads = 16;
  // CPUs not read by then (one held by a busy real-time task) are counted from the kernel alone.
  std::chrono::milliseconds deadline{2000};
};

// Reads every online CPU this process may run on (its affinity mask), each by a thread pinned
// to that CPU; the calling thread's own affinity is never changed. CPUs the process may not run
// on, and offline ones, are in `kernel` only.
Machine ReadLiveMachine(const LiveReadOptions& options = {});

// Runs `work` on a thread of its own pinned to `cpu` and waits for it; false, without running
// it, where the process may not run there. The calling thread's affinity is left as it was.
bool RunPinned(uint32_t cpu, const std::function<void()>& work);
