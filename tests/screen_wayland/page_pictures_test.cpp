// The window on a Wayland compositor (weston, headless): filled without ever being activated, and
// its page pictures drawn as the compositor shows it, the title bar Qt draws included.
#include "form/control_names.h"
#include "window/page_pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "support/clicks.h"
#include "support/jpeg_layout.h"
#include "window/controls.h"
#include "window/window_fixture.h"

namespace {

constexpr int kSettleMs = 30000;
constexpr double kJpegTolerance = 3.0;
// Qt's default decoration on weston: 3 pixels of border, a 30-pixel title bar.
constexpr QMargins kFrame(3, 30, 3, 3);

class WaylandWindow : public WindowTest {
 protected:
  WaylandWindow() { QDir::setCurrent(folder.path()); }
  ~WaylandWindow() override { QDir::setCurrent(home_); }

  // The compositor's whole output, read with weston-screenshooter (weston
  // was started with --debug by scripts/with-weston).
  static QImage CompositorOutput() {
    QTemporaryDir shots;
    QProcess shooter;
    shooter.setWorkingDirectory(shots.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(kSettleMs) || shooter.exitCode() != 0) return {};
    const QStringList files = QDir(shots.path()).entryList({QStringLiteral("*.png")});
    return files.isEmpty() ? QImage()
                           : QImage(shots.filePath(files.first())).convertToFormat(QImage::Format_RGB32);
  }

  // Where `part` (the client area as the window draws it) lies in `output`.
  static std::optional<QPoint> Find(const QImage& output, const QImage& part) {
    const QImage needle = part.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + needle.height() <= output.height(); ++y) {
      for (int x = 0; x + needle.width() <= output.width(); ++x) {
        if (output.pixel(x, y) != needle.pixel(0, 0)) continue;
        if (output.copy(x, y, needle.width(), needle.height()) == needle) return QPoint(x, y);
      }
    }
    return std::nullopt;
  }

  QTemporaryDir folder;

 private:
  QString home_ = QDir::currentPath();
};

TEST_F(WaylandWindow, IsFilledWhenShownWithoutAnyActivation) {
  ASSERT_TRUE(QGuiApplication::platformName().startsWith("wayland"));
  Open("intel/pentium-4-1.60-northwood.txt");
  form().show();
  // Nothing has reached the event loop yet, so no activation can have come.
  EXPECT_EQ(Text(control::kVendor), "GenuineIntel");
  EXPECT_NE(Text(control::kTotalMemory), control::kTotalMemory);
  EXPECT_NE(Text(control::kDateLine), "date");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form(), kSettleMs));
  EXPECT_EQ(Text(control::kVendor), "GenuineIntel");
}

TEST_F(WaylandWindow, APagePictureIsTheWindowAsTheCompositorShowsItTitleBarIncluded) {
  Open("intel/pentium-4-1.60-northwood.txt");
  form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form(), kSettleMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return form().frameGeometry().size() == QSize(365, 613); },
                              kSettleMs));
  QTest::qWait(500);  // the first frames reach the compositor

  Click(Control(form(), control::kCapturePicture));
  ASSERT_TRUE(dialogs().shown.empty());
  const QImage picture("summary.jpg");
  ASSERT_EQ(picture.size(), QSize(361, 613));

  // The compositor's own account of the window: find the client area, then
  // take the picture's rectangle from the frame's outer corner.
  const QImage client = form().grab().toImage();
  QImage output;
  std::optional<QPoint> at;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        output = CompositorOutput();
        at = output.isNull() ? std::nullopt : Find(output, client.copy(0, 0, 64, 64));
        return at.has_value();
      },
      kSettleMs))
      << "the window never showed on the compositor's output";
  const QRect outer(*at - QPoint(kFrame.left(), kFrame.top()), QSize(361, 613));
  ASSERT_TRUE(output.rect().contains(outer));
  const QImage shown = output.copy(outer);
  EXPECT_LT(MeanDifference(picture, shown), kJpegTolerance);

  // The title bar on its own: the icon, the title and the buttons, not a
  // plain strip.
  const QRect title(0, 0, 361, kFrame.top());
  EXPECT_LT(MeanDifference(picture.copy(title), shown.copy(title)), 2 * kJpegTolerance);
  QImage plain(title.size(), QImage::Format_RGB32);
  plain.fill(form().palette().color(QPalette::Window));
  EXPECT_GT(MeanDifference(shown.copy(title), plain), kJpegTolerance)
      << "the compositor shows no title bar";
  if (HasFailure()) {
    picture.save(QDir::temp().filePath("halvane-wayland-picture.png"));
    shown.save(QDir::temp().filePath("halvane-wayland-screen.png"));
  }
}

}  // namespace
