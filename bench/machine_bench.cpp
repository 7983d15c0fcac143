// Cost of reading a whole machine: a 384-thread dump beside a one-CPU dump, and this machine
// live with a pinned thread per CPU, counting the CPUID instructions executed.
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sched.h>

#include <string>
#include <thread>

#include "cpu/machine.h"
#include "cpu/topology.h"
#include "knowledge/core_names.h"
#include "platform/cpuid_source.h"

namespace {

// Read, snapshot every CPU, count and name: what a report adds for the topology of a dump.
void ReadDumpWhole(benchmark::State& state, const std::string& relative) {
  const std::string path = std::string(HALVANE_DATA_DIR) + "/" + relative;
  for (auto _ : state) {
    const Machine machine = ReadMachineDump(path);
    ProcessorTopology topology =
        NameCoreKinds(ComputeTopology(machine), machine, Identify(machine.cpus.front()));
    benchmark::DoNotOptimize(topology);
  }
}

void BM_DumpOneCpu(benchmark::State& state) {
  ReadDumpWhole(state, "intel/core-i7-13700k.txt");
}
BENCHMARK(BM_DumpOneCpu)->Unit(benchmark::kMillisecond);

void BM_Dump384Threads(benchmark::State& state) {
  ReadDumpWhole(state, "whole-machine/epyc-genoa-384t.txt");
}
BENCHMARK(BM_Dump384Threads)->Unit(benchmark::kMillisecond);

// Every online CPU read side by side, with the kernel's files; CPUID executions per reading.
void BM_LiveMachine(benchmark::State& state) {
  size_t executions = 0;
  size_t cpus = 0;
  for (auto _ : state) {
    const Machine machine = ReadLiveMachine();
    executions = machine.cpuid_executions;
    cpus = machine.cpus.size();
    benchmark::DoNotOptimize(ComputeTopology(machine));
  }
  state.counters["cpus"] = static_cast<double>(cpus);
  state.counters["cpuid_per_cpu"] = cpus ? static_cast<double>(executions) / cpus : 0;
}
BENCHMARK(BM_LiveMachine)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts of the live figure: the kernel's files, one CPU's leaves on the calling thread, and one
// move of a thread to another CPU and back.
void BM_KernelCpuTree(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadKernelCpuTree());
}
BENCHMARK(BM_KernelCpuTree)->Unit(benchmark::kMicrosecond);

void BM_OneCpuSnapshot(benchmark::State& state) {
  ProcessorCpuidSource processor;
  size_t leaves = 0;
  for (auto _ : state) {
    const CpuidState cpu = ReadCpuidState(processor);
    leaves = cpu.Leaves().size();
    benchmark::DoNotOptimize(cpu);
  }
  state.counters["cpuid"] = static_cast<double>(leaves);
}
BENCHMARK(BM_OneCpuSnapshot)->Unit(benchmark::kMicrosecond);

void BM_MoveThreadToAnotherCpu(benchmark::State& state) {
  if (std::thread::hardware_concurrency() < 2) {
    state.SkipWithError("one CPU");
    return;
  }
  cpu_set_t saved;
  sched_getaffinity(0, sizeof(saved), &saved);
  uint32_t cpu = 0;
  for (auto _ : state) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    pthread_setaffinity_np(pthread_self(), sizeof(one), &one);
    cpu ^= 1;
  }
  sched_setaffinity(0, sizeof(saved), &saved);
}
BENCHMARK(BM_MoveThreadToAnotherCpu)->Unit(benchmark::kMicrosecond);

}  // namespace
