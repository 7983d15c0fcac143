// Cost of one page picture on a real X screen: grab, encode and write; beside it Qt's own JPEG
// writer on the same picture. Run it on a display: scripts/with-xvfb --
// build/bench/halvane_picture_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "components/jpeg_file.h"
#include "components/screen_capture.h"
#include "cpu/processor_query.h"
#include "form/control_names.h"
#include "platform/cpuid_dump.h"
#include "platform/cpuid_source.h"
#include "platform/time_source.h"
#include "window/controls.h"
#include "window/form1.h"
#include "window/page_pictures.h"
#include "window/window_services.h"

namespace {

TForm1* window = nullptr;
// The window's pages pictured as its capture picture does it.
std::optional<PagePictureTaker> taker;

QImage ThePicture() {
  return QtScreenSource().Grab(PagePictureRect(window->frameGeometry().topLeft()));
}

void BM_PagePicture(benchmark::State& state) {
  QWidget& summary = Control(*window, control::kSummaryPage);
  for (auto _ : state) SavePagePicture(*taker, summary);
}

void BM_ScreenGrab(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ThePicture());
}

void BM_EncodeAndWrite(benchmark::State& state) {
  const QImage picture = ThePicture();
  for (auto _ : state) WriteJpegFile(picture, QStringLiteral("ours.jpg"));
}

void BM_QtWriterEncodeAndWrite(benchmark::State& state) {
  const QImage picture = ThePicture();
  for (auto _ : state) {
    QImageWriter writer(QStringLiteral("qt.jpg"), "jpeg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(picture)) state.SkipWithError("Qt could not write the picture");
  }
}

BENCHMARK(BM_PagePicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenGrab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeAndWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtWriterEncodeAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "needs an X display: scripts/with-xvfb -- %s\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const CpuidState cpu = CpuidStateFromDump(DumpCpuidSource::FromFile(
      std::string(HALVANE_DATA_DIR) + "/intel/pentium-4-1.60-northwood.txt"));
  SimulatedTimeSource clock(1600);
  QTemporaryDir folder;
  QDir::setCurrent(folder.path());
  SystemWindowServices services;
  auto form = std::make_unique<TForm1>(MakeActivationInputs(cpu, clock), services.Services());
  window = form.get();
  taker.emplace(PagePictureTaker{*form, form->ScreenCapture1(), services.Services().dialogs});
  form->show();
  form->activateWindow();
  // Until the window is mapped, framed and painted.
  for (QElapsedTimer t; !t.isValid() || t.elapsed() < 3000;) {
    if (!t.isValid()) t.start();
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
