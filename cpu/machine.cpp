// Building the machine from a dump, or from the processor with a small pool of pinned threads.
#include "cpu/machine.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// The CPUs this process may run on, from its affinity mask; empty where it cannot be read.
std::vector<uint32_t> AllowedCpus() {
  std::vector<uint32_t> allowed;
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return allowed;
  for (uint32_t n = 0; n < CPU_SETSIZE; ++n) {
    if (CPU_ISSET(n, &set)) allowed.push_back(n);
  }
  return allowed;
}

bool PinTo(uint32_t cpu) {
  if (cpu >= CPU_SETSIZE) return false;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  // On return the calling thread runs on that CPU (sched_setaffinity(2) migrates it first).
  return pthread_setaffinity_np(pthread_self(), sizeof(set), &set) == 0;
}

// What the pool shares; held by every worker, so one left behind at the deadline stays valid.
struct Pool {
  std::vector<uint32_t> targets;
  KernelTreeRoots roots;
  // The kernel's view of each target, filled by the worker that reads it (the files of 384
  // CPUs take tens of milliseconds one after another).
  std::vector<std::optional<KernelCpu>> kernel;
  std::shared_ptr<CpuidSource> source;
  std::atomic<size_t> next{0};
  std::mutex mutex;
  std::condition_variable done_signal;
  std::vector<std::optional<CpuidState>> results;
  size_t finished_workers = 0;
};

void Work(const std::shared_ptr<Pool>& pool) {
  for (;;) {
    const size_t at = pool->next.fetch_add(1);
    if (at >= pool->targets.size()) break;
    std::optional<CpuidState> state;
    if (PinTo(pool->targets[at])) {
      if (pool->source) {
        state = ReadCpuidState(*pool->source);
      } else {
        ProcessorCpuidSource processor;
        state = ReadCpuidState(processor);
      }
    }
    std::optional<KernelCpu> kernel = pool->kernel[at];
    if (kernel) ReadKernelCpuFiles(pool->roots, *kernel);
    std::lock_guard lock(pool->mutex);
    pool->results[at] = std::move(state);
    pool->kernel[at] = std::move(kernel);
  }
  std::lock_guard lock(pool->mutex);
  ++pool->finished_workers;
  pool->done_signal.notify_all();
}

}  // namespace

Machine MachineFromDump(std::vector<DumpedCpu> dump) {
  if (dump.empty()) throw DumpError("no CPUID lines: not a CPUID dump");
  Machine machine;
  machine.cpus.reserve(dump.size());
  machine.numbers.reserve(dump.size());
  for (DumpedCpu& cpu : dump) {
    machine.cpus.push_back(CpuidStateFromDump(cpu));
    machine.numbers.push_back(cpu.number);
    std::vector<DumpedLeaf>().swap(cpu.leaves);
  }
  machine.whole = dump.size() > 1;
  return machine;
}

bool RunPinned(uint32_t cpu, const std::function<void()>& work) {
  bool pinned = false;
  std::thread thread([&] {
    pinned = PinTo(cpu);
    if (pinned) work();
  });
  thread.join();
  return pinned;
}

Machine ReadMachineDump(const std::string& path) {
  return MachineFromDump(ReadMachineDumpFile(path));
}

std::vector<DumpedCpu> DumpedCpus(const Machine& machine, DumpedLeaves which) {
  constexpr uint32_t kSerialNumberLeaf = 3;
  std::vector<DumpedCpu> cpus;
  cpus.reserve(machine.cpus.size());
  for (size_t i = 0; i < machine.cpus.size(); ++i) {
    DumpedCpu& cpu = cpus.emplace_back();
    cpu.number = i < machine.numbers.size() ? machine.numbers[i] : static_cast<uint32_t>(i);
    cpu.leaves.reserve(machine.cpus[i].Leaves().size());
    for (const CpuidLeaf& leaf : machine.cpus[i].Leaves()) {
      if (which == DumpedLeaves::kWithoutSerialNumber && leaf.leaf == kSerialNumberLeaf) continue;
      cpu.leaves.push_back({leaf.leaf, leaf.subleaf, leaf.regs});
    }
  }
  return cpus;
}

Machine ReadLiveMachine(const LiveReadOptions& options) {
  Machine machine;
  machine.kernel = ReadKernelCpuLists(options.roots);
  auto pool = std::make_shared<Pool>();
  pool->source = options.source;
  pool->roots = options.roots;
  for (uint32_t cpu : AllowedCpus()) {
    const KernelCpu* known = machine.kernel->Find(cpu);
    // Without a kernel tree, every CPU the process may run on is taken to be online.
    if (machine.kernel->cpus.empty() || (known != nullptr && known->online)) {
      pool->targets.push_back(cpu);
      pool->kernel.push_back(known ? std::optional<KernelCpu>(*known) : std::nullopt);
    }
  }
  pool->results.resize(pool->targets.size());
  const size_t workers =
      std::clamp<size_t>(options.max_threads, 1, std::max<size_t>(pool->targets.size(), 1));

  std::vector<std::thread> threads;
  threads.reserve(workers);
  for (size_t i = 0; i < workers; ++i) threads.emplace_back(Work, pool);
  // Meanwhile the CPUs no worker goes to: offline, or not this process's to run on.
  for (KernelCpu& cpu : machine.kernel->cpus) {
    if (!std::binary_search(pool->targets.begin(), pool->targets.end(), cpu.number)) {
      ReadKernelCpuFiles(options.roots, cpu);
    }
  }
  {
    std::unique_lock lock(pool->mutex);
    pool->done_signal.wait_for(lock, options.deadline,
                               [&] { return pool->finished_workers == workers; });
  }
  for (std::thread& thread : threads) {
    // A worker still held on a CPU finishes on its own later; it owns its share of the pool.
    std::unique_lock lock(pool->mutex);
    const bool all_done = pool->finished_workers == workers;
    lock.unlock();
    if (all_done) {
      thread.join();
    } else {
      thread.detach();
    }
  }
  std::lock_guard lock(pool->mutex);
  for (size_t i = 0; i < pool->targets.size(); ++i) {
    auto& cpus = machine.kernel->cpus;
    auto kernel = std::lower_bound(cpus.begin(), cpus.end(), pool->targets[i],
                                   [](const KernelCpu& cpu, uint32_t n) { return cpu.number < n; });
    const bool in_tree = kernel != cpus.end() && kernel->number == pool->targets[i];
    if (!pool->results[i]) {
      // Not read by the deadline (or not to be pinned): the kernel's files still count it.
      if (in_tree) ReadKernelCpuFiles(options.roots, *kernel);
      continue;
    }
    if (in_tree && pool->kernel[i]) *kernel = *pool->kernel[i];
    machine.cpuid_executions += pool->results[i]->Leaves().size();
    machine.cpus.push_back(std::move(*pool->results[i]));
    machine.numbers.push_back(pool->targets[i]);
  }
  return machine;
}
