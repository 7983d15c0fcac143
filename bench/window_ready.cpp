// Time from process start to the main window's first flushed paint, and to the window filled
// (the clock's controls showing the measured figures) less the clock's measuring interval, each
// against a bare widgets program's start to its first flushed paint.
//
// Run without arguments (or with a run count) it is the launcher: it starts
// itself again for each run, noting the moment of the spawn, so the figure
// covers exec, loading and static set-up as a user's start does. The started
// copy does what the window program does, reports its timeline on stdout (a
// pipe to the launcher) and quits after the window is filled. Each run also
// starts the bare program (bare_window.cpp), alone and linked with the network
// library, timed the same way, so all three share the machine's load of that
// moment.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cpu/processor_query.h"
#include "platform/time_source.h"
#include "program/program_version.h"
#include "window/font_warm_up.h"
#include "window/form1.h"
#include "window/form2.h"
#include "window/form3.h"
#include "window/window_services.h"

extern char** environ;

namespace {

// What the window may add to the clock's own measuring interval.
constexpr double kOverheadLimitMs = 150.0;
// The filled window, less the clock's interval, against the bare first paint:
// what a window of this many controls may cost beyond the toolkit's own start.
constexpr double kBareRatioLimit = 1.15;
// The window's first paint, what the leaves decide on it, against the bare first paint.
constexpr double kFirstPaintRatioLimit = 1.3;
constexpr int kDefaultRuns = 5;
// A window that is not filled by then never will be.
constexpr int kGiveUpMs = 20'000;
constexpr const char* kSpawnedAtVariable = "HALVANE_WINDOW_READY_SPAWNED_NS";

int64_t NowNs(clockid_t clock = CLOCK_MONOTONIC) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

double Ms(int64_t ns) {
  return static_cast<double>(ns) / 1e6;
}

// The system clock, with a note of every wait the clock measurement asks for.
// The sleeps are counted as asked (the nominal interval); the tick-counter
// measurement busy-waits, so its span is taken as it ran.
class RecordingTimeSource final : public TimeSource {
 public:
  uint32_t TickCount() override {
    const int64_t now = NowNs();
    if (first_tick_ns_ == 0) first_tick_ns_ = now;
    last_tick_ns_ = now;
    return system_.TickCount();
  }
  int64_t PerformanceCounter() override { return system_.PerformanceCounter(); }
  int64_t PerformanceFrequency() override { return system_.PerformanceFrequency(); }
  void Sleep(uint32_t milliseconds) override {
    asked_sleep_ms_ += milliseconds;
    system_.Sleep(milliseconds);
  }
  uint64_t TimeStampCounter() override { return system_.TimeStampCounter(); }

  double MeasuringIntervalMs() const {
    return static_cast<double>(asked_sleep_ms_) + Ms(last_tick_ns_ - first_tick_ns_);
  }

 private:
  SystemTimeSource system_;
  uint64_t asked_sleep_ms_ = 0;
  int64_t first_tick_ns_ = 0;
  int64_t last_tick_ns_ = 0;
};

// The moments of one start, in CLOCK_MONOTONIC nanoseconds.
struct Timeline {
  int64_t spawned = 0;
  int64_t main_entered = 0;
  int64_t shown = 0;
  // The fill that an unfilled window runs as it is first shown; nothing when
  // the window was filled by then.
  int64_t show_fill_start = 0;
  int64_t show_fill_end = 0;
  int64_t activation_start = 0;
  int64_t activation_end = 0;
  // The window's first paint pass, and when the window system had caught up with it.
  int64_t first_paint = 0;
  int64_t first_flushed = 0;
  int64_t paint_after_activation = 0;
  int64_t filled = 0;
  // From /proc/self/stat: exec to main, in steps of the kernel's clock tick.
  double proc_exec_to_main_ms = -1;
};

// Watches every event of the main window's widgets: the first show and the
// first activation are timed around their delivery, the first paint of any of
// them marks the window's first paint, and the first paint once the clock's
// controls show the measured figures marks the moment it shows the results. A
// paint counts once that paint pass has been flushed, i.e. when the next queued
// call runs, and the window system has caught up with it.
class WatchingApplication final : public QApplication {
 public:
  WatchingApplication(int& argc, char** argv, Timeline& timeline)
      : QApplication(argc, argv), timeline_(timeline) {}

  void Watch(TForm1& form) { form_ = &form; }

  bool notify(QObject* receiver, QEvent* event) override {
    if (form_ && receiver == form_ && event->type() == QEvent::Show &&
        timeline_.show_fill_start == 0) {
      timeline_.show_fill_start = NowNs();
      const bool handled = QApplication::notify(receiver, event);
      timeline_.show_fill_end = NowNs();
      return handled;
    }
    if (form_ && receiver == form_ && event->type() == QEvent::WindowActivate &&
        timeline_.activation_start == 0) {
      timeline_.activation_start = NowNs();
      const bool handled = QApplication::notify(receiver, event);
      timeline_.activation_end = NowNs();
      return handled;
    }
    const bool form_paint = form_ && event->type() == QEvent::Paint && receiver->isWidgetType() &&
                            static_cast<QWidget*>(receiver)->window() == form_;
    if (form_paint && timeline_.first_paint == 0) {
      timeline_.first_paint = NowNs();
      MarkWhenFlushed(timeline_.first_flushed, false);
    }
    // The first paint of the filled window, whichever event filled it.
    if (form_paint && timeline_.paint_after_activation == 0 && form_->ClockShown() &&
        form_->BuildNumber() == kBuildNumber) {
      timeline_.paint_after_activation = NowNs();
      MarkWhenFlushed(timeline_.filled, true);
    }
    return QApplication::notify(receiver, event);
  }

  // Notes the moment the paint pass under way has been flushed and the window system has caught
  // up with it (a round trip: its server has the pixels too).
  void MarkWhenFlushed(int64_t& moment, bool then_quit) {
    QMetaObject::invokeMethod(
        this,
        [this, &moment, then_quit] {
          sync();
          moment = NowNs();
          if (then_quit) quit();
        },
        Qt::QueuedConnection);
  }

 private:
  Timeline& timeline_;
  TForm1* form_ = nullptr;
};

// Exec to now by the kernel's record of the process start (field 22 of
// /proc/self/stat, clock ticks since boot) against the boot clock.
double ProcExecToNowMs() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1;
  const size_t name_end = line.rfind(')');
  if (name_end == std::string::npos) return -1;
  std::istringstream fields(line.substr(name_end + 2));
  std::string field;
  // After the name: state is field 3, start time field 22.
  for (int number = 3; number < 22; ++number) fields >> field;
  unsigned long long start_ticks = 0;
  if (!(fields >> start_ticks)) return -1;
  const double start_ms =
      static_cast<double>(start_ticks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  return Ms(NowNs(CLOCK_BOOTTIME)) - start_ms;
}

// The started copy: the window program's start, watched.
int RunWindow(int argc, char** argv, int64_t spawned_ns, int64_t main_entered_ns) {
  Timeline timeline;
  timeline.spawned = spawned_ns;
  timeline.main_entered = main_entered_ns;
  timeline.proc_exec_to_main_ms = ProcExecToNowMs() - Ms(NowNs() - main_entered_ns);

  RecordingTimeSource clock;
  std::setlocale(LC_ALL, "");
  // As the window program does: every CPU of this machine, read inside the clock's interval.
  const ActivationInputs inputs = ThisMachineInputs(clock);
  ClockMeasurement first_clock = BeginClockMeasurement(inputs);
  FontConfigWarmUp fonts;
  WatchingApplication app(argc, argv, timeline);
  QApplication::setStyle(QStringLiteral("Windows"));
  SystemWindowServices services;
  fonts.Wait();
  TForm1 form1(inputs, services.Services());
  form1.ExpectClock(std::move(first_clock));
  TForm2 form2;
  TForm3 form3;
  app.Watch(form1);
  form1.show();
  form1.activateWindow();
  timeline.shown = NowNs();

  QTimer::singleShot(kGiveUpMs, &app, [&app] { app.exit(3); });
  const int status = QApplication::exec();
  if (status != 0 || timeline.filled == 0) {
    std::fprintf(stderr, "window not filled within %d ms (activation %s)\n", kGiveUpMs,
                 timeline.activation_end ? "ran" : "never ran");
    return 3;
  }

  const auto since = [&](int64_t moment) { return Ms(moment - timeline.spawned); };
  const double interval = clock.MeasuringIntervalMs();
  // One line for the launcher: milliseconds since spawn, then family and vendor.
  std::printf("%.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %d %s\n",
              since(timeline.main_entered), since(timeline.shown), since(timeline.show_fill_start),
              since(timeline.show_fill_end), since(timeline.activation_start),
              since(timeline.activation_end), since(timeline.first_paint),
              since(timeline.first_flushed), since(timeline.paint_after_activation),
              since(timeline.filled), interval, timeline.proc_exec_to_main_ms,
              timeline.proc_exec_to_main_ms < 0
                  ? -1.0
                  : timeline.proc_exec_to_main_ms + Ms(timeline.filled - timeline.main_entered),
              ReadSignature(inputs.cpu).Family, ReadVendorString(inputs.cpu).c_str());
  return 0;
}

struct RunFigures {
  std::string vendor;
  int family = 0;
  double main_entered, shown, show_fill_start, show_fill_end, activation_start, activation_end,
      first_paint, first_flushed, paint, filled, interval, proc_exec_to_main, proc_total;
  double Overhead() const { return filled - interval; }
  double ShowFill() const { return show_fill_end - show_fill_start; }
};

// The bare program's moments, in milliseconds since its spawn.
struct BareFigures {
  double main_entered, painted, flushed;
};

// Starts `path` with the moment of its spawn in the environment and returns
// what it wrote on stdout; false when it could not start or did not end well.
bool SpawnAndRead(const char* path, char* argv0, std::string& output) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) {
    std::perror("pipe");
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);

  char* child_argv[] = {argv0, nullptr};
  const int64_t spawned = NowNs();
  setenv(kSpawnedAtVariable, std::to_string(spawned).c_str(), 1);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, path, &actions, nullptr, child_argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  unsetenv(kSpawnedAtVariable);
  close(pipe_ends[1]);
  if (error != 0) {
    close(pipe_ends[0]);
    std::fprintf(stderr, "cannot start %s: %s\n", path, std::strerror(error));
    return false;
  }

  output.clear();
  char buffer[512];
  ssize_t got;
  while ((got = read(pipe_ends[0], buffer, sizeof buffer)) != 0) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    output.append(buffer, static_cast<size_t>(got));
  }
  close(pipe_ends[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s ended with status 0x%x\n", path, static_cast<unsigned>(status));
    return false;
  }
  return true;
}

// Starts one watched copy and reads its line; false when it failed.
bool StartOnce(char** argv, RunFigures& figures) {
  std::string output;
  if (!SpawnAndRead("/proc/self/exe", argv[0], output)) return false;
  std::istringstream line(output);
  if (!(line >> figures.main_entered >> figures.shown >> figures.show_fill_start >>
        figures.show_fill_end >> figures.activation_start >> figures.activation_end >>
        figures.first_paint >> figures.first_flushed >> figures.paint >> figures.filled >> figures.interval >> figures.proc_exec_to_main >>
        figures.proc_total >> figures.family)) {
    std::fprintf(stderr, "unreadable figures: %s\n", output.c_str());
    return false;
  }
  std::getline(line >> std::ws, figures.vendor);
  return true;
}

bool StartBare(const char* path, BareFigures& figures) {
  std::string output;
  char name[] = "halvane_bare_window";
  if (!SpawnAndRead(path, name, output)) return false;
  std::istringstream line(output);
  if (!(line >> figures.main_entered >> figures.painted >> figures.flushed)) {
    std::fprintf(stderr, "unreadable figures from %s: %s\n", path, output.c_str());
    return false;
  }
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

int Launch(int argc, char** argv) {
  // Lines in order with the started programs' complaints on stderr.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  int runs = kDefaultRuns;
  if (argc > 1) runs = std::atoi(argv[1]);
  if (runs < 1 || argc > 2) {
    std::fprintf(stderr, "usage: %s [RUNS]   (default %d; needs a display or QT_QPA_PLATFORM)\n",
                 argv[0], kDefaultRuns);
    return 2;
  }
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* display = std::getenv("DISPLAY");
  std::printf("platform %s, DISPLAY %s, %d runs; milliseconds since spawn\n",
              platform ? platform : "(default)", display ? display : "(none)", runs);
  std::printf("show fill: the fill run by the first Show; act.: the one run by the activation\n");
  std::printf("bare: %s; +net: the same linked with the network library\n",
              HALVANE_BARE_WINDOW_BINARY);
  std::printf("first: the window's first flushed paint; filled: the first with the clock's figures\n");
  std::printf("%4s %7s %7s %9s %9s %8s %7s %8s %9s %9s %10s %7s %7s\n", "run", "main", "shown",
              "show fill", "act.start", "act.end", "first", "filled", "interval", "overhead",
              "/proc total", "bare", "+net");

  std::vector<double> overheads;
  std::vector<double> firsts;
  std::vector<double> totals;
  std::vector<double> show_fills;
  std::vector<double> activations;
  std::vector<double> bares;
  std::vector<double> networked;
  RunFigures figures;
  for (int run = 1; run <= runs; ++run) {
    BareFigures bare{};
    BareFigures bare_network{};
    // Every other run takes the three in the reverse order, so that none
    // always follows the same one (into a page cache, a server, a scheduler
    // that one left behind).
    const bool started =
        run % 2 ? StartOnce(argv, figures) && StartBare(HALVANE_BARE_WINDOW_BINARY, bare) &&
                      StartBare(HALVANE_BARE_NETWORK_WINDOW_BINARY, bare_network)
                : StartBare(HALVANE_BARE_NETWORK_WINDOW_BINARY, bare_network) &&
                      StartBare(HALVANE_BARE_WINDOW_BINARY, bare) && StartOnce(argv, figures);
    if (!started) return 1;
    overheads.push_back(figures.Overhead());
    firsts.push_back(figures.first_flushed);
    totals.push_back(figures.filled);
    show_fills.push_back(figures.ShowFill());
    activations.push_back(figures.activation_end - figures.activation_start);
    bares.push_back(bare.flushed);
    networked.push_back(bare_network.flushed);
    std::printf("%4d %7.1f %7.1f %9.1f %9.1f %8.1f %7.1f %8.1f %9.1f %9.1f %10.1f %7.1f %7.1f\n",
                run, figures.main_entered, figures.shown, figures.ShowFill(),
                figures.activation_start, figures.activation_end, figures.first_flushed, figures.filled,
                figures.interval, figures.Overhead(), figures.proc_total, bare.flushed,
                bare_network.flushed);
  }
  const double worst = *std::max_element(overheads.begin(), overheads.end());
  const bool overhead_held = worst <= kOverheadLimitMs;
  std::printf("\nprocessor %s, family field %d\n", figures.vendor.c_str(), figures.family);
  std::printf("start to filled window: median %.1f ms, max %.1f ms\n", Median(totals),
              *std::max_element(totals.begin(), totals.end()));
  std::printf("fills at start: on first show median %.1f ms, on activation median %.1f ms\n",
              Median(show_fills), Median(activations));
  std::printf("over the measuring interval: median %.1f ms, max %.1f ms (limit %.0f ms): %s\n",
              Median(overheads), worst, kOverheadLimitMs, overhead_held ? "ok" : "MISSED");
  const double ratio = Median(overheads) / Median(bares);
  const bool ratio_held = ratio <= kBareRatioLimit;
  std::vector<double> network_costs;
  for (size_t i = 0; i < bares.size(); ++i) network_costs.push_back(networked[i] - bares[i]);
  std::printf(
      "bare first paint: median %.1f ms; linked with the network library %.1f ms, "
      "%+.1f ms by the median of the runs' differences\n",
      Median(bares), Median(networked), Median(network_costs));
  std::printf("filled window over the interval / bare first paint: %.2f (limit %.2f): %s\n", ratio,
              kBareRatioLimit, ratio_held ? "ok" : "MISSED");
  // Paired: each run's first paint against the bare first paint of the same run.
  std::vector<double> first_ratios;
  for (size_t i = 0; i < bares.size(); ++i) first_ratios.push_back(firsts[i] / bares[i]);
  const double first_ratio = Median(first_ratios);
  const bool first_held = first_ratio <= kFirstPaintRatioLimit;
  std::printf("first paint: median %.1f ms; / bare first paint, median of the runs: %.2f "
              "(limit %.2f): %s\n",
              Median(firsts), first_ratio, kFirstPaintRatioLimit, first_held ? "ok" : "MISSED");
  return overhead_held && ratio_held && first_held ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const int64_t main_entered_ns = NowNs();
  if (const char* spawned = std::getenv(kSpawnedAtVariable)) {
    const int64_t spawned_ns = std::strtoll(spawned, nullptr, 10);
    // Children of the window (none today) should not take the mark for theirs.
    unsetenv(kSpawnedAtVariable);
    int toolkit_argc = 1;
    return RunWindow(toolkit_argc, argv, spawned_ns, main_entered_ns);
  }
  return Launch(argc, argv);
}
