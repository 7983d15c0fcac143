// TScreenCapture on a stand-in screen: which image a capture makes, its size and pixels, an
// unreadable screen.
#include "components/screen_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A 640 x 480 screen whose every pixel tells where it is, and which can be made unreadable.
class PatternScreen final : public ScreenSource {
 public:
  bool readable = true;
  std::vector<QRect> asked;

  static QRgb At(int x, int y) { return qRgb(x & 0xFF, y & 0xFF, (x >> 8) * 16 + (y >> 8)); }

  QImage Grab(const QRect& area) override {
    asked.push_back(area);
    if (!readable) return {};
    QImage image(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
      for (int x = 0; x < area.width(); ++x) image.setPixel(x, y, At(area.x() + x, area.y() + y));
    }
    return image;
  }
  QRect ScreenRect() override { return {0, 0, 640, 480}; }
};

class ScreenCapture : public ::testing::Test {
 protected:
  PatternScreen screen;
  TScreenCapture capture{screen};
};

TEST_F(ScreenCapture, ACaptureReplacesOnlyTheImageOfItsKind) {
  EXPECT_EQ(capture.Shot1(), nullptr);
  EXPECT_EQ(capture.Shot2(), nullptr);

  capture.CaptureScreen(10, 20, 30, 35, false);  // JPeg is false at start
  ASSERT_NE(capture.Shot1(), nullptr);
  EXPECT_EQ(capture.Shot2(), nullptr);
  const QImage bitmap = *capture.Shot1();

  capture.JPeg = true;
  capture.CaptureScreen(100, 461, 50, 663, false);
  capture.CaptureScreen(7, 9, 3, 6, false);
  ASSERT_NE(capture.Shot2(), nullptr);
  EXPECT_EQ(capture.Shot2()->Bitmap().size(), QSize(2, 3));  // the later of the two
  EXPECT_EQ(capture.Shot2()->CompressionQuality, 90);
  EXPECT_EQ(*capture.Shot1(), bitmap);
}

TEST_F(ScreenCapture, CopiesTheRectangleFromItsTopLeftCornerWithoutPalette) {
  capture.CaptureScreen(300, 340, 200, 225, false);
  const QImage& bitmap = *capture.Shot1();
  ASSERT_EQ(bitmap.size(), QSize(40, 25));
  EXPECT_EQ(screen.asked, std::vector<QRect>{QRect(300, 200, 40, 25)});
  for (QPoint p : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 24), QPoint(39, 24), QPoint(17, 11)}) {
    EXPECT_EQ(bitmap.pixel(p), PatternScreen::At(300 + p.x(), 200 + p.y()))
        << p.x() << "," << p.y();
  }
  EXPECT_EQ(bitmap.colorCount(), 0);
}

TEST_F(ScreenCapture, FullScreenIgnoresTheCoordinates) {
  capture.CaptureScreen(5, 6, 7, 8, true);
  EXPECT_EQ(capture.Shot1()->size(), QSize(640, 480));
  EXPECT_EQ(screen.asked, std::vector<QRect>{QRect(0, 0, 640, 480)});
}

TEST_F(ScreenCapture, AnEmptyRectangleGivesAnEmptyImageWithoutReadingTheScreen) {
  for (QRect edges : {QRect(10, 10, 0, 20), QRect(10, 10, 20, 0), QRect(10, 10, -5, 20)}) {
    capture.CaptureScreen(edges.x(), edges.x() + edges.width(), edges.y(),
                          edges.y() + edges.height(), false);
    ASSERT_NE(capture.Shot1(), nullptr);
    EXPECT_TRUE(capture.Shot1()->size().isEmpty());
  }
  EXPECT_TRUE(screen.asked.empty());
}

TEST_F(ScreenCapture, AnUnreadableScreenGivesABlackImageOfTheRequestedSize) {
  screen.readable = false;
  capture.JPeg = true;
  capture.CaptureScreen(0, 361, 0, 613, false);
  const QImage& bitmap = capture.Shot2()->Bitmap();
  QImage black(361, 613, QImage::Format_RGB32);
  black.fill(Qt::black);
  EXPECT_EQ(bitmap, black);
}

// The same pattern screen scaled: it answers in device pixels, `ratio` per logical one.
class ScaledScreen final : public ScreenSource {
 public:
  explicit ScaledScreen(qreal ratio) : ratio_(ratio) {}
  QImage Grab(const QRect& area) override {
    QImage image(DeviceSize(area.size(), ratio_), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, PatternScreen::At(x, y));
    }
    image.setDevicePixelRatio(ratio_);
    return image;
  }
  QRect ScreenRect() override { return {0, 0, 640, 480}; }
  qreal DevicePixelRatio(const QRect&) override { return ratio_; }

 private:
  qreal ratio_;
};

struct Scale {
  qreal ratio;
  QSize picture;  // 361 x 613 in device pixels
};

// "x1_5": the ratio, as a test name may spell it.
std::string ScaleName(const Scale& scale) {
  std::string name = "x" + QString::number(scale.ratio).toStdString();
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
}

void PrintTo(const Scale& scale, std::ostream* out) { *out << ScaleName(scale); }

class ScaledCapture : public ::testing::TestWithParam<Scale> {};

// A HiDPI screen keeps its detail: the picture is the same rectangle at the
// screen's device pixel ratio, every device pixel as the screen gave it.
TEST_P(ScaledCapture, ThePictureKeepsTheScreensDevicePixels) {
  ScaledScreen screen(GetParam().ratio);
  EXPECT_EQ(DeviceSize(QSize(361, 613), GetParam().ratio), GetParam().picture);
  TScreenCapture capture(screen);
  capture.JPeg = true;
  capture.CaptureScreen(357, 357 + 361, 108, 108 + 613, false);
  const QImage& bitmap = capture.Shot2()->Bitmap();
  ASSERT_EQ(bitmap.size(), GetParam().picture);
  EXPECT_EQ(bitmap.devicePixelRatio(), GetParam().ratio);
  EXPECT_EQ(bitmap.pixel(bitmap.width() - 1, bitmap.height() - 1),
            PatternScreen::At(bitmap.width() - 1, bitmap.height() - 1));
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledCapture,
                         ::testing::Values(Scale{1.0, {361, 613}}, Scale{1.5, {542, 920}},
                                           Scale{2.0, {722, 1226}}),
                         [](const auto& info) { return ScaleName(info.param); });

// The pattern screen in device pixels, as Qt grabs a scaled one: a logical
// rectangle starts at its corner times the ratio, rounded.
class DevicePatternScreen final : public ScreenSource {
 public:
  explicit DevicePatternScreen(qreal ratio) : ratio_(ratio) {}
  QImage Grab(const QRect& area) override {
    const QPoint origin(qRound(area.x() * ratio_), qRound(area.y() * ratio_));
    QImage image(qRound(area.width() * ratio_), qRound(area.height() * ratio_),
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        image.setPixel(x, y, PatternScreen::At(origin.x() + x, origin.y() + y));
      }
    }
    image.setDevicePixelRatio(ratio_);
    return image;
  }
  QRect ScreenRect() override { return {0, 0, 640, 480}; }
  qreal DevicePixelRatio(const QRect&) override { return ratio_; }

 private:
  qreal ratio_;
};

// A device rectangle that starts on any device pixel, between two logical
// ones too (a one-pixel frame at a scale of 2), is cut whole from the
// logical grab around it.
TEST(GrabCovering, CutsTheExactDeviceRectangleFromTheLogicalGrabAroundIt) {
  for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    DevicePatternScreen screen(ratio);
    for (QPoint corner : {QPoint(714, 216), QPoint(715, 217), QPoint(716, 3), QPoint(1, 0)}) {
      const QRect device(corner, QSize(722, 97));
      const CoveringGrab grab = GrabCovering(device, ratio);
      SCOPED_TRACE(testing::Message()
                   << "ratio " << ratio << " at " << corner.x() << "," << corner.y());
      TScreenCapture capture(screen);
      const QRect& area = grab.logical;
      capture.CaptureScreen(area.left(), area.left() + area.width(), area.top(),
                            area.top() + area.height(), false);
      const QImage& bitmap = *capture.Shot1();
      ASSERT_TRUE(bitmap.rect().contains(grab.inside));
      EXPECT_EQ(grab.inside.size(), device.size());
      for (QPoint p :
           {device.topLeft(), device.topRight(), device.bottomLeft(), device.bottomRight()}) {
        EXPECT_EQ(bitmap.pixel(p - device.topLeft() + grab.inside.topLeft()),
                  PatternScreen::At(p.x(), p.y()));
      }
      // No more than a logical pixel beyond the picture on each side.
      EXPECT_LE(area.width() * ratio, device.width() + 2 * ratio + 1);
    }
  }
}

TEST(GrabCovering, AWholeLogicalRectangleIsGrabbedAsItIs) {
  EXPECT_EQ(GrabCovering(QRect(714, 216, 722, 1226), 2.0).logical, QRect(357, 108, 361, 613));
  EXPECT_EQ(GrabCovering(QRect(714, 216, 722, 1226), 2.0).inside, QRect(0, 0, 722, 1226));
  EXPECT_EQ(GrabCovering(QRect(357, 108, 361, 613), 1.0).logical, QRect(357, 108, 361, 613));
  EXPECT_EQ(GrabCovering(QRect(715, 216, 722, 1226), 2.0).logical, QRect(357, 108, 362, 613));
  EXPECT_EQ(GrabCovering(QRect(715, 216, 722, 1226), 2.0).inside, QRect(1, 0, 722, 1226));
}

}  // namespace
