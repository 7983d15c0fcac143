// Cost of one activation of the main window on a recorded processor, the clock simulated.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "cpu/snapshot.h"
#include "platform/cpuid_dump.h"
#include "platform/time_source.h"
#include "window/form1.h"
#include "window/window_services.h"

namespace {

// The simulated clock makes the one-second measurements free, so what is left
// is the decoding, the state and showing what changed on the widgets.
void BM_Activation(benchmark::State& state, const char* dump, double mhz) {
  const CpuidState cpu =
      CpuidStateFromDump(DumpCpuidSource::FromFile(std::string(HALVANE_DATA_DIR) + "/" + dump));
  SimulatedTimeSource clock(mhz);
  SystemWindowServices services;
  TForm1 form(MakeActivationInputs(cpu, clock), services.Services());
  // Every page shows the activation, as once the window has painted.
  form.BuildAllPages();
  for (auto _ : state) form.FormActivate();
}

BENCHMARK_CAPTURE(BM_Activation, pentium_4_northwood, "intel/pentium-4-1.60-northwood.txt", 1700)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Activation, athlon_xp_thoroughbred, "amd/athlon-xp-2200-thoroughbred-a.txt",
                  1800)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
