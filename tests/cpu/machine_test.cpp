// The machine read live: the kernel's files (a fake tree, and this machine's), one pinned thread
// per CPU, CPUs the process may not run on counted from the kernel, and this machine against
// lscpu, also under taskset.
#include "cpu/machine.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "cpu/topology.h"
#include "support/dump_fixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

TEST(KernelCpuTree, CpuListsAsTheKernelWritesThem) {
  EXPECT_EQ(ParseCpuList("0-3,8,10-11\n"), (std::vector<uint32_t>{0, 1, 2, 3, 8, 10, 11}));
  EXPECT_EQ(ParseCpuList("5"), (std::vector<uint32_t>{5}));
  EXPECT_EQ(ParseCpuList("\n"), (std::vector<uint32_t>{}));
  for (const char* bad : {"3-1", "0-", "a", "0,,1", "1,", "0-8192", "-1"}) {
    EXPECT_FALSE(ParseCpuList(bad).has_value()) << bad;
  }
}

// A /sys/devices/system/cpu and a /sys/devices of our own, in a fresh temporary folder.
class FakeTree {
 public:
  FakeTree()
      : root_(fs::temp_directory_path() /
              ("halvane-sys-" + std::to_string(getpid()) + "-" + std::to_string(count_++))) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "cpu");
    fs::create_directories(root_ / "devices");
  }
  ~FakeTree() { fs::remove_all(root_); }

  FakeTree& Lists(const std::string& present, const std::string& online) {
    Write("cpu/present", present + "\n");
    Write("cpu/online", online + "\n");
    return *this;
  }
  FakeTree& Cpu(int n, int package, int core, std::optional<int> max_khz = std::nullopt,
                int die = 0) {
    const std::string folder = "cpu/cpu" + std::to_string(n);
    Write(folder + "/topology/physical_package_id", std::to_string(package) + "\n");
    Write(folder + "/topology/die_id", std::to_string(die) + "\n");
    Write(folder + "/topology/core_id", std::to_string(core) + "\n");
    Write(folder + "/topology/cluster_id", "65535\n");
    if (max_khz) Write(folder + "/cpufreq/cpuinfo_max_freq", std::to_string(*max_khz) + "\n");
    return *this;
  }
  FakeTree& Kinds(const std::string& core_cpus, const std::string& atom_cpus) {
    Write("devices/cpu_core/cpus", core_cpus + "\n");
    Write("devices/cpu_atom/cpus", atom_cpus + "\n");
    return *this;
  }
  void Write(const std::string& relative, const std::string& text) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative) << text;
  }
  KernelTreeRoots Roots() const { return {(root_ / "cpu").string(), (root_ / "devices").string()}; }

 private:
  static inline int count_ = 0;
  fs::path root_;
};

// What the kernel alone says, with no CPU read (the process may run on none of them).
ProcessorTopology KernelOnly(const FakeTree& tree) {
  Machine machine;
  machine.kernel = ReadKernelCpuTree(tree.Roots());
  return ComputeTopology(machine);
}

TEST(KernelCpuTree, FakeTreesCountAsLscpuWould) {
  {
    SCOPED_TRACE("hybrid: two P-cores of two threads, four E-cores");
    FakeTree tree;
    tree.Lists("0-7", "0-7").Kinds("0-3", "4-7");
    for (int n = 0; n < 4; ++n) tree.Cpu(n, 0, n / 2 * 4, 5'000'000);
    for (int n = 4; n < 8; ++n) tree.Cpu(n, 0, 8 + n, 3'800'000);
    const ProcessorTopology topology = KernelOnly(tree);
    EXPECT_EQ(topology.packages, 1);
    EXPECT_EQ(topology.cores, 6);
    EXPECT_EQ(topology.threads, 8);
    ASSERT_EQ(topology.core_types.size(), 2u);
    EXPECT_EQ(topology.core_types[0].type, CoreKind::kPerformance);
    EXPECT_EQ(topology.core_types[0].cores, 2);
    EXPECT_EQ(topology.core_types[0].threads, 4);
    EXPECT_EQ(topology.core_types[0].max_mhz, 5000u);
    EXPECT_FALSE(topology.core_types[0].cpu.has_value());
    EXPECT_EQ(topology.core_types[1].type, CoreKind::kEfficient);
    EXPECT_EQ(topology.core_types[1].cores, 4);
    EXPECT_EQ(topology.core_types[1].max_mhz, 3800u);
  }
  {
    SCOPED_TRACE("two packages of two dies, core ids repeating in each");
    FakeTree tree;
    tree.Lists("0-7", "0-7");
    for (int n = 0; n < 8; ++n) tree.Cpu(n, n / 4, n % 2, std::nullopt, n / 2 % 2);
    const ProcessorTopology topology = KernelOnly(tree);
    EXPECT_EQ(topology.packages, 2);
    EXPECT_EQ(topology.dies, 4);
    EXPECT_EQ(topology.cores, 4);
    EXPECT_EQ(topology.threads, 8);
    ASSERT_EQ(topology.core_types.size(), 1u);
    EXPECT_EQ(topology.core_types[0].type, CoreKind::kGeneral);
    EXPECT_FALSE(topology.core_types[0].max_mhz.has_value());
  }
  {
    SCOPED_TRACE("an offline CPU: a thread, its core unknown; the kernel gives it no topology");
    FakeTree tree;
    tree.Lists("0-3", "0-2");
    for (int n = 0; n < 3; ++n) tree.Cpu(n, 0, n);
    const KernelCpuTree kernel = ReadKernelCpuTree(tree.Roots());
    ASSERT_EQ(kernel.cpus.size(), 4u);
    EXPECT_FALSE(kernel.cpus[3].online);
    EXPECT_FALSE(kernel.cpus[3].package.has_value());
    const ProcessorTopology topology = KernelOnly(tree);
    EXPECT_EQ(topology.threads, 4);
    EXPECT_EQ(topology.cores, 3);
    EXPECT_EQ(topology.packages, 1);
  }
  {
    SCOPED_TRACE("no tree at all");
    FakeTree tree;
    EXPECT_TRUE(ReadKernelCpuTree(tree.Roots()).cpus.empty());
  }
}

// Answers as a processor whose leaf 0Bh names the CPU the reading thread runs on.
class WhereAmISource final : public CpuidSource {
 public:
  CpuidRegisters Execute(uint32_t leaf, uint32_t subleaf) override {
    if (leaf == 0) return {0xB, 0x756E6547, 0x6C65746E, 0x49656E69};
    if (leaf == 0xB && subleaf == 0) {
      return {1, 1, 0x100, static_cast<uint32_t>(sched_getcpu())};
    }
    return {};
  }
  bool IdFlagToggles() override { return true; }
};

std::vector<uint32_t> Affinity() {
  cpu_set_t set;
  CPU_ZERO(&set);
  EXPECT_EQ(sched_getaffinity(0, sizeof(set), &set), 0);
  std::vector<uint32_t> cpus;
  for (uint32_t n = 0; n < CPU_SETSIZE; ++n) {
    if (CPU_ISSET(n, &set)) cpus.push_back(n);
  }
  return cpus;
}

// Pins the calling thread for the guard's life.
class ScopedAffinity {
 public:
  explicit ScopedAffinity(uint32_t cpu) {
    CPU_ZERO(&saved_);
    sched_getaffinity(0, sizeof(saved_), &saved_);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    EXPECT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
  }
  ~ScopedAffinity() { sched_setaffinity(0, sizeof(saved_), &saved_); }

 private:
  cpu_set_t saved_;
};

TEST(LiveMachine, EachCpuIsReadOnItselfAndTheCallerStaysWhereItWas) {
  const std::vector<uint32_t> before = Affinity();
  LiveReadOptions options;
  options.source = std::make_shared<WhereAmISource>();
  const Machine machine = ReadLiveMachine(options);
  EXPECT_EQ(Affinity(), before);
  ASSERT_EQ(machine.cpus.size(), before.size());
  size_t leaves = 0;
  for (size_t i = 0; i < machine.cpus.size(); ++i) {
    EXPECT_EQ(machine.numbers[i], before[i]);
    EXPECT_EQ(machine.cpus[i].Leaf(0xB).edx, machine.numbers[i]);
    leaves += machine.cpus[i].Leaves().size();
  }
  EXPECT_EQ(machine.cpuid_executions, leaves);
}

// The process may run on CPU 0 alone (as under taskset -c 0): the others are still counted.
TEST(LiveMachine, CpusThisProcessMayNotRunOnAreCountedFromTheKernel) {
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  FakeTree tree;
  tree.Lists("0-" + std::to_string(online), "0-" + std::to_string(online - 1));
  for (int n = 0; n < online; ++n) tree.Cpu(n, 0, n);
  LiveReadOptions options;
  options.roots = tree.Roots();
  options.source = std::make_shared<WhereAmISource>();
  ScopedAffinity only_cpu0(0);
  const Machine machine = ReadLiveMachine(options);
  ASSERT_EQ(machine.cpus.size(), 1u);
  EXPECT_EQ(machine.numbers[0], 0u);
  const ProcessorTopology topology = ComputeTopology(machine);
  EXPECT_EQ(topology.threads, online + 1);  // the offline one too
  EXPECT_EQ(topology.cores, online);
  ASSERT_EQ(topology.core_types.size(), 1u);
  EXPECT_EQ(topology.core_types[0].cpu, 0u);
}

// Answers as WhereAmISource, but a reading on the highest CPU hangs for half a second, as one
// held by a busy real-time task would.
class StuckOnLastCpuSource final : public CpuidSource {
 public:
  explicit StuckOnLastCpuSource(uint32_t last) : last_(last) {}
  CpuidRegisters Execute(uint32_t leaf, uint32_t subleaf) override {
    if (leaf == 0 && static_cast<uint32_t>(sched_getcpu()) == last_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return inner_.Execute(leaf, subleaf);
  }
  bool IdFlagToggles() override { return true; }

 private:
  uint32_t last_;
  WhereAmISource inner_;
};

TEST(LiveMachine, ACpuNotReadByTheDeadlineIsStillCounted) {
  const std::vector<uint32_t> allowed = Affinity();
  if (allowed.size() < 2) {
    GTEST_SKIP() << "one CPU";
  }
  FakeTree tree;
  const std::string last = std::to_string(allowed.back());
  tree.Lists("0-" + last, "0-" + last);
  for (uint32_t n = 0; n <= allowed.back(); ++n)
    tree.Cpu(static_cast<int>(n), 0, static_cast<int>(n));
  LiveReadOptions options;
  options.roots = tree.Roots();
  options.source = std::make_shared<StuckOnLastCpuSource>(allowed.back());
  options.deadline = std::chrono::milliseconds(100);
  const auto start = std::chrono::steady_clock::now();
  const Machine machine = ReadLiveMachine(options);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
  EXPECT_EQ(machine.cpus.size(), allowed.size() - 1);
  const ProcessorTopology topology = ComputeTopology(machine);
  EXPECT_EQ(topology.threads, static_cast<int>(allowed.back()) + 1);
  EXPECT_EQ(topology.cores, static_cast<int>(allowed.back()) + 1);
}

// lscpu's summary fields by name, from its JSON (one {"field": ..., "data": ...} per line).
std::map<std::string, std::string> LscpuFields() {
  std::map<std::string, std::string> fields;
  FILE* pipe = popen("lscpu -J 2>/dev/null", "r");
  if (pipe == nullptr) return fields;
  std::string json;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) json.append(buffer.data(), n);
  pclose(pipe);
  auto value_after = [&](size_t at) {
    size_t open = json.find('"', json.find(':', at) + 1);
    return json.substr(open + 1, json.find('"', open + 1) - open - 1);
  };
  for (size_t at = json.find("\"field\""); at != std::string::npos;
       at = json.find("\"field\"", at + 1)) {
    const std::string name = value_after(at);
    fields[name] = value_after(json.find("\"data\"", at));
  }
  return fields;
}

TEST(LiveMachine, ThisMachineCountsAsLscpu) {
  if (system("command -v lscpu >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no lscpu";
  }
  std::map<std::string, std::string> lscpu = LscpuFields();
  ASSERT_TRUE(lscpu.count("CPU(s):")) << "lscpu -J gave no CPU(s)";
  const Machine machine = ReadLiveMachine();
  const ProcessorTopology topology = ComputeTopology(machine);
  ASSERT_TRUE(topology.packages && topology.cores && topology.threads);
  EXPECT_EQ(std::to_string(*topology.threads), lscpu["CPU(s):"]);
  EXPECT_EQ(std::to_string(*topology.packages), lscpu["Socket(s):"]);
  EXPECT_EQ(std::to_string(*topology.cores / *topology.packages), lscpu["Core(s) per socket:"]);
  EXPECT_EQ(std::to_string(*topology.threads / *topology.cores), lscpu["Thread(s) per core:"]);
  // Run under taskset by the test below: only CPU 0 is read, the counts stay.
  if (std::getenv("HALVANE_EXPECT_ONE_CPU")) {
    EXPECT_EQ(machine.cpus.size(), 1u);
  }
}

TEST(LiveMachine, UnderTasksetCountsAsLscpu) {
  if (system("command -v lscpu >/dev/null 2>&1 && command -v taskset >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no lscpu or taskset";
  }
  if (std::getenv("HALVANE_EXPECT_ONE_CPU")) {
    GTEST_SKIP() << "already under taskset";
  }
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::vector<std::string> arguments = {"taskset", "-c", "0", self,
                                        "--gtest_filter=LiveMachine.ThisMachineCountsAsLscpu"};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = {"HALVANE_EXPECT_ONE_CPU=1"};
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  pid_t child = 0;
  ASSERT_EQ(posix_spawnp(&child, "taskset", nullptr, nullptr, argv.data(), envp.data()), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the run under taskset -c 0 failed";
}

}  // namespace
