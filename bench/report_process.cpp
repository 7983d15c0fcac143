// Whole runs of halvane-report as a user starts it: wall time and peak memory per process,
// and the same against lscpu, the system's own processor report, started in turn with it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

// What a user may wait for and what the program may hold at its peak.
constexpr double kWallLimitMs = 150.0;
constexpr double kRssLimitMb = 80.0;
constexpr int kDefaultRuns = 20;
// A report on the processor starts about as fast as lscpu, the tool it stands beside: half
// as long again at most, and its memory twice over. Against the same machine's figures,
// taken in the same minute, not fixed numbers.
constexpr double kLscpuWallRatio = 1.5;
constexpr double kLscpuRssRatio = 2.0;
constexpr char kLscpu[] = "lscpu";

struct Scenario {
  // The report binary when null.
  const char* program = nullptr;
  const char* name;
  std::vector<std::string> arguments;
  // Refused input ends with 2; its one line on stderr is not part of the figure either.
  int exit_status = 0;
};

struct Run {
  double wall_ms;
  double max_rss_mb;
  // Pages the process touched for the first time: the loader's relocated tables, the heap.
  long minor_faults;
};

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One process from spawn to reaped; the report goes to /dev/null so that a
// terminal's speed is not part of the figure. False when the run failed.
bool RunOnce(const Scenario& scenario, Run& run) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(scenario.program ? scenario.program : HALVANE_REPORT_BINARY));
  for (const std::string& argument : scenario.arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (scenario.exit_status != 0) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }

  const double start = NowMs();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawned));
    return false;
  }
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) == -1) {
    if (errno != EINTR) {
      std::perror("wait4");
      return false;
    }
  }
  run.wall_ms = NowMs() - start;
  // Linux reports ru_maxrss in kilobytes.
  run.max_rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.minor_faults = usage.ru_minflt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != scenario.exit_status) {
    std::fprintf(stderr, "%s ended with status 0x%x\n", argv[0], static_cast<unsigned>(status));
    return false;
  }
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

struct Series {
  std::vector<double> walls;
  std::vector<double> rss;
  std::vector<double> minor_faults;
  double PeakRss() const { return *std::max_element(rss.begin(), rss.end()); }
};

// The report and lscpu started in turn, so that both meet the same load of
// the machine; the report goes first in every other pair.
bool AgainstLscpu(int runs) {
  const Scenario report{nullptr,
                        "halvane-report",
                        {"--json", "--cpuid-dump",
                         std::string(HALVANE_DATA_DIR) + "/intel/pentium-4-1.60-northwood.txt",
                         "--clock-mhz", "3400"}};
  const Scenario lscpu{kLscpu, "lscpu -J", {"-J"}};
  Series report_series;
  Series lscpu_series;
  for (int i = 0; i < runs; ++i) {
    Run first{};
    Run second{};
    const bool report_first = i % 2 == 0;
    if (!RunOnce(report_first ? report : lscpu, first) ||
        !RunOnce(report_first ? lscpu : report, second)) {
      std::printf("%s\n", "against lscpu: FAILED TO RUN");
      return false;
    }
    const Run& report_run = report_first ? first : second;
    const Run& lscpu_run = report_first ? second : first;
    report_series.walls.push_back(report_run.wall_ms);
    report_series.rss.push_back(report_run.max_rss_mb);
    report_series.minor_faults.push_back(static_cast<double>(report_run.minor_faults));
    lscpu_series.walls.push_back(lscpu_run.wall_ms);
    lscpu_series.rss.push_back(lscpu_run.max_rss_mb);
    lscpu_series.minor_faults.push_back(static_cast<double>(lscpu_run.minor_faults));
  }

  std::printf(
      "\nagainst lscpu, %d pairs started in turn (report: recorded dump, --clock-mhz 3400)\n",
      runs);
  std::printf("%-15s %12s %12s %14s %14s\n", "program", "wall med ms", "wall max ms", "peak RSS MB",
              "minor flt med");
  for (const auto& [name, series] :
       {std::pair{report.name, &report_series}, std::pair{lscpu.name, &lscpu_series}}) {
    std::printf("%-15s %12.1f %12.1f %14.1f %14.0f\n", name, Median(series->walls),
                *std::max_element(series->walls.begin(), series->walls.end()), series->PeakRss(),
                Median(series->minor_faults));
  }
  const double wall_ratio = Median(report_series.walls) / Median(lscpu_series.walls);
  const double rss_ratio = report_series.PeakRss() / lscpu_series.PeakRss();
  const bool wall_held = wall_ratio <= kLscpuWallRatio;
  const bool rss_held = rss_ratio <= kLscpuRssRatio;
  std::printf("median wall, report / lscpu: %5.2f (limit %.1f)  %s\n", wall_ratio, kLscpuWallRatio,
              wall_held ? "ok" : "MISSED");
  std::printf("peak RSS,    report / lscpu: %5.2f (limit %.1f)  %s\n", rss_ratio, kLscpuRssRatio,
              rss_held ? "ok" : "MISSED");
  return wall_held && rss_held;
}

}  // namespace

int main(int argc, char** argv) {
  // Lines in order with the started programs' complaints on stderr.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  int runs = kDefaultRuns;
  if (argc > 1) runs = std::atoi(argv[1]);
  if (runs < 1 || argc > 2) {
    std::fprintf(stderr, "usage: %s [RUNS]   (default %d)\n", argv[0], kDefaultRuns);
    return 2;
  }

  const std::vector<Scenario> scenarios{
      {nullptr, "this machine", {"--json", "--clock-mhz", "1700"}},
      {nullptr,
       "recorded dump",
       {"--json", "--clock-mhz", "1700", "--cpuid-dump",
        std::string(HALVANE_DATA_DIR) + "/intel/pentium-4-1.60-northwood.txt"}},
      // Endless input: refused at the line or size cap, before the window is built.
      {nullptr, "/dev/zero dump", {"--cpuid-dump", "/dev/zero"}, 2},
      {nullptr, "/dev/urandom", {"--cpuid-dump", "/dev/urandom"}, 2},
  };

  std::printf("%s, %d runs each, no warm-up run (the first, coldest run counts)\n",
              HALVANE_REPORT_BINARY, runs);
  std::printf("limits: wall <= %.0f ms, max RSS <= %.0f MB\n\n", kWallLimitMs, kRssLimitMb);
  std::printf("%-15s %12s %12s %12s %14s  %s\n", "scenario", "wall min ms", "wall med ms",
              "wall max ms", "max RSS MB", "result");

  bool all_held = true;
  for (const Scenario& scenario : scenarios) {
    std::vector<double> walls;
    double max_rss_mb = 0.0;
    bool failed = false;
    for (int i = 0; i < runs; ++i) {
      Run run{};
      if (!RunOnce(scenario, run)) {
        failed = true;
        break;
      }
      walls.push_back(run.wall_ms);
      max_rss_mb = std::max(max_rss_mb, run.max_rss_mb);
    }
    if (failed) {
      std::printf("%-15s %12s %12s %12s %14s  %s\n", scenario.name, "-", "-", "-", "-",
                  "FAILED TO RUN");
      all_held = false;
      continue;
    }
    const double max_wall = *std::max_element(walls.begin(), walls.end());
    const bool held = max_wall <= kWallLimitMs && max_rss_mb <= kRssLimitMb;
    all_held = all_held && held;
    std::printf("%-15s %12.1f %12.1f %12.1f %14.1f  %s\n", scenario.name,
                *std::min_element(walls.begin(), walls.end()), Median(walls), max_wall, max_rss_mb,
                held ? "ok" : "MISSED");
  }
  all_held = AgainstLscpu(runs) && all_held;
  return all_held ? 0 : 1;
}
