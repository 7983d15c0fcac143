// The floor for the window program's start: a widgets program with nothing in
// it but one plain window of the main window's size, timed from its spawn to
// its first paint having reached the window system. Built a second time with
// the network library linked and never used, which is what the window program
// carries at start before its first update check.
//
// Started by halvane_window_ready, which passes the moment of the spawn in the
// environment and reads one line from stdout: milliseconds since the spawn to
// main, to the first paint and to the flushed first paint.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifdef HALVANE_BARE_WITH_NETWORK
#include <QNetworkAccessManager>
#endif

namespace {

// The main window's outer size; the toolkit's cost of a paint grows with it.
constexpr int kWidth = 365;
constexpr int kHeight = 613;
constexpr int kGiveUpMs = 20'000;
constexpr const char* kSpawnedAtVariable = "HALVANE_WINDOW_READY_SPAWNED_NS";

int64_t NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The first paint of the window, then the same flush and round trip the
// filled main window is timed by.
class FirstPaint final : public QWidget {
 public:
  int64_t painted = 0;
  int64_t flushed = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::Paint && painted == 0) {
      painted = NowNs();
      QMetaObject::invokeMethod(
          this,
          [this] {
            QApplication::sync();
            flushed = NowNs();
            QApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return QWidget::event(event);
  }
};

}  // namespace

int main(int /*argc*/, char** argv) {
  const int64_t main_entered = NowNs();
  const char* spawned_text = std::getenv(kSpawnedAtVariable);
  if (!spawned_text) {
    std::fprintf(stderr, "%s is started by halvane_window_ready\n", argv[0]);
    return 2;
  }
  const int64_t spawned = std::strtoll(spawned_text, nullptr, 10);
#ifdef HALVANE_BARE_WITH_NETWORK
  // One reference keeps the library among those loaded, even where the linker drops unused ones.
  static const QMetaObject* volatile network = &QNetworkAccessManager::staticMetaObject;
  (void)network;
#endif
  int toolkit_argc = 1;
  QApplication app(toolkit_argc, argv);
  FirstPaint window;
  window.resize(kWidth, kHeight);
  window.show();
  window.activateWindow();
  QTimer::singleShot(kGiveUpMs, &app, [] { QApplication::exit(3); });
  if (QApplication::exec() != 0 || window.flushed == 0) {
    std::fprintf(stderr, "bare window not painted within %d ms\n", kGiveUpMs);
    return 3;
  }
  const auto since = [spawned](int64_t moment) {
    return static_cast<double>(moment - spawned) / 1e6;
  };
  std::printf("%.2f %.2f %.2f\n", since(main_entered), since(window.painted),
              since(window.flushed));
  return 0;
}
