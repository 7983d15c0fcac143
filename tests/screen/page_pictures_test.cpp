// Page pictures from the real screen under a window manager: the files show what the screen
// showed, title bar and frame included; where the screen cannot be read, the window draws itself.
#include "form/control_names.h"
#include "window/page_pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "components/screen_capture.h"
#include "support/clicks.h"
#include "support/jpeg_layout.h"
#include "support/shown_window.h"
#include "window/controls.h"

namespace {

// The window's outer corner is at (357, 108); the picture leaves out its rightmost 4 pixels.
const QRect kPicture(357, 108, 361, 613);

// Close enough for JPEG at quality 90, far from any other page or a black picture.
constexpr double kJpegTolerance = 3.0;

// The same rectangle in the screen's device pixels: the tests run unscaled
// and again at QT_SCALE_FACTOR=2, where a picture keeps the screen's detail.
qreal Ratio() {
  return QGuiApplication::primaryScreen()->devicePixelRatio();
}
QRect Device(const QRect& logical) {
  return {(logical.topLeft().toPointF() * Ratio()).toPoint(), DeviceSize(logical.size(), Ratio())};
}

class ScreenPictures : public ShownWindowTest {
 protected:
  ScreenPictures() { QDir::setCurrent(folder.path()); }
  ~ScreenPictures() override { QDir::setCurrent(home_); }

  // What the screen shows over the picture's rectangle, taken from the
  // frame's outer corner as the X server has it. At a scale of 2 that corner
  // can lie on an odd device pixel, halfway between two logical ones.
  QImage ScreenAtTheFrame() {
    const QImage screen = SteadyScreen(QRect(0, 0, 1280, 1024));
    const QRect picture(XFrameCorner(form()), DeviceSize(kPicture.size(), Ratio()));
    return screen.copy(picture);
  }

  void ClickTab(int index) {
    QTabBar& bar = *static_cast<QTabWidget&>(Control(form(), control::kPageTabs)).tabBar();
    Click(bar, bar.tabRect(index).center());
  }
  static QStringList Files() {
    return QDir().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  }
  static void Clear() {
    for (const QString& name : Files()) QFile::remove(name);
  }

  QTemporaryDir folder;

 private:
  QString home_ = QDir::currentPath();
};

TEST_F(ScreenPictures, LeavingAPageAndTheCapturePictureWriteWhatTheScreenShows) {
  Show(true);
  const QImage summary = ScreenAtTheFrame();
  ClickTab(1);
  ASSERT_EQ(Files(), QStringList{"summary.jpg"});
  EXPECT_LT(MeanDifference(QImage("summary.jpg"), summary), kJpegTolerance);

  QFile file("summary.jpg");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const JpegLayout layout = ReadJpegLayout(file.readAll());
  EXPECT_EQ(layout.frame_marker, 0xC0);
  EXPECT_EQ(QSize(layout.width, layout.height), DeviceSize(QSize(361, 613), Ratio()));
  EXPECT_EQ(summary.size(), DeviceSize(QSize(361, 613), Ratio())) << "the screen at full detail";
  EXPECT_EQ(layout.components, 3);
  EXPECT_EQ(layout.tables.at(0), StandardTable(false, 90));
  EXPECT_EQ(layout.tables.at(1), StandardTable(true, 90));

  WaitUntilOnScreen();
  const QImage cache = ScreenAtTheFrame();
  EXPECT_GT(MeanDifference(cache, summary), kJpegTolerance) << "the Cache page never showed";
  Click(Control(form(), control::kCapturePicture));
  EXPECT_EQ(Files(), (QStringList{"cache.jpg", "summary.jpg"}));
  EXPECT_LT(MeanDifference(QImage("cache.jpg"), cache), kJpegTolerance);
  EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(ScreenPictures, OnTheSupportPageOnlyTheCapturePictureWrites) {
  Show(true);
  ClickTab(4);
  WaitUntilOnScreen();
  const QImage support = ScreenAtTheFrame();
  Clear();
  Click(Control(form(), control::kCapturePicture));
  ASSERT_EQ(Files(), QStringList{"Support.jpg"});
  EXPECT_LT(MeanDifference(QImage("Support.jpg"), support), kJpegTolerance);

  Clear();
  ClickTab(0);
  EXPECT_EQ(static_cast<QTabWidget&>(Control(form(), control::kPageTabs)).currentIndex(), 0);
  EXPECT_TRUE(Files().isEmpty());
}

// A screen that refuses to be read, as a Wayland session does.
class UnreadableScreen final : public ScreenSource {
 public:
  QImage Grab(const QRect&) override { return {}; }
  QRect ScreenRect() override { return {0, 0, 1280, 1024}; }
};

TEST_F(ScreenPictures, WhereTheScreenCannotBeReadThePictureShowsThePageNotBlack) {
  UnreadableScreen unreadable;
  services().screen = &unreadable;
  Show(true);
  Click(Control(form(), control::kCapturePicture));
  const QImage picture("summary.jpg");
  ASSERT_EQ(picture.size(), DeviceSize(kPicture.size(), Ratio()));

  // The client area is the window's own drawing; the frame, which only the
  // window manager draws, is the window colour.
  const QPoint client = form().geometry().topLeft() - kPicture.topLeft();
  const QRect inside =
      Device(QRect(client, QSize(kPicture.width() - client.x(), kPicture.height() - client.y())));
  EXPECT_LT(
      MeanDifference(picture.copy(inside), form().grab().toImage().copy(QRect({}, inside.size()))),
      kJpegTolerance);
  const QRect title = Device(QRect(0, 0, kPicture.width(), client.y()));
  QImage frame(title.size(), QImage::Format_RGB32);
  frame.fill(form().palette().color(QPalette::Window));
  EXPECT_LT(MeanDifference(picture.copy(title), frame), kJpegTolerance);
}

// A window moved partly off the screen: the picture keeps what the screen
// shows, and past the screen's edge, which cannot be had, it stays black.
TEST_F(ScreenPictures, AWindowPartlyOffTheScreenKeepsWhatIsOnIt) {
  Show(true);
  form().move(1100, 300);  // the screen is 1280 x 1024
  ASSERT_TRUE(QTest::qWaitFor([&] { return form().frameGeometry().topLeft() == QPoint(1100, 300); },
                              kSettleMs));
  WaitUntilOnScreen();
  const QImage on_screen = SteadyScreen(QRect(1100, 300, 180, 613));
  QtScreenSource screen;
  TScreenCapture capture(screen);
  capture.CaptureScreen(1100, 1461, 300, 913, false);
  const QImage& bitmap = *capture.Shot1();
  ASSERT_EQ(bitmap.size(), DeviceSize(QSize(361, 613), Ratio()));
  const QRect on = Device(QRect(0, 0, 180, 613));
  const QRect off = QRect(on.width(), 0, bitmap.width() - on.width(), on.height());
  QImage shown = bitmap.copy(on);
  shown.setDevicePixelRatio(on_screen.devicePixelRatio());
  EXPECT_EQ(shown, on_screen.convertToFormat(QImage::Format_RGB32));
  QImage black(off.size(), QImage::Format_RGB32);
  black.fill(Qt::black);
  QImage blank(on.size(), QImage::Format_RGB32);
  blank.fill(Qt::black);
  EXPECT_GT(MeanDifference(on_screen, blank), 50) << "no window there";
  QImage beyond = bitmap.copy(off);
  beyond.setDevicePixelRatio(1);
  EXPECT_EQ(beyond, black);
}

}  // namespace
