// TScreenCapture: copies a rectangle of the screen, or the whole screen, into a bitmap or a JPEG
// image.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <memory>

#include "components/jpeg_file.h"

// Where the screen's pixels come from: the real screen, or a stand-in in tests.
class ScreenSource {
 public:
  virtual ~ScreenSource() = default;
  // The pixels the screen shows over `area` (screen coordinates), the size of
  // `area`; a null image when the screen cannot be read.
  virtual QImage Grab(const QRect& area) = 0;
  // The primary screen's rectangle.
  virtual QRect ScreenRect() = 0;
  // Bits per pixel of the primary screen; 0 where there is none.
  virtual int Depth() { return 0; }
  // Device pixels per logical pixel of the screen showing `area`'s top-left
  // corner; a grab answers at this ratio.
  virtual qreal DevicePixelRatio(const QRect& area) {
    (void)area;
    return 1.0;
  }
};

// The screen as Qt reads it: on X11 what the display shows, every window and
// frame included.
class QtScreenSource final : public ScreenSource {
 public:
  QImage Grab(const QRect& area) override;
  QRect ScreenRect() override;
  int Depth() override;
  qreal DevicePixelRatio(const QRect& area) override;
};

// The rectangle from (x1, y1) inclusive to (x2, y2) exclusive; a reversed
// pair of edges gives an empty width or height.
QRect CaptureRect(int x1, int x2, int y1, int y2);

// A logical size in device pixels at `ratio`; a half pixel counts whole
// (361 x 613 is 722 x 1226 at 2, 542 x 920 at 1.5).
QSize DeviceSize(QSize logical, qreal ratio);

// A grab that holds a rectangle of device pixels: `logical` is the rectangle
// to capture, `inside` where `device` lies in the captured bitmap. A capture
// begins on the device pixel nearest its logical corner (twice it at a ratio
// of 2), so a device rectangle that starts between two logical pixels is cut
// out of a logical one around it.
struct CoveringGrab {
  QRect logical;
  QRect inside;
};
CoveringGrab GrabCovering(const QRect& device, qreal ratio);

// A bitmap held for saving as a JPEG file; compression happens on saving.
class TJPEGImage {
 public:
  explicit TJPEGImage(QImage bitmap) : bitmap_(std::move(bitmap)) {}

  int CompressionQuality = kJpegQuality;

  const QImage& Bitmap() const { return bitmap_; }
  void Assign(QImage bitmap) { bitmap_ = std::move(bitmap); }
  // Baseline colour JPEG; throws "Cannot create file <name>" on failure.
  void SaveToFile(const QString& file_name) const;

 private:
  QImage bitmap_;
};

class TScreenCapture : public QObject {
  Q_OBJECT

 public:
  // Copies from `screen`, which outlives the component.
  explicit TScreenCapture(ScreenSource& screen, QObject* parent = nullptr);
  ~TScreenCapture() override;

  ScreenSource& Screen() const { return screen_; }

  // The kind of image the next capture makes: true Shot2, false Shot1.
  bool JPeg = false;

  // The images of the last captures of each kind; null until the first one.
  // The component keeps them; callers use them in place.
  QImage* Shot1() const { return shot1_.get(); }
  TJPEGImage* Shot2() const { return shot2_.get(); }

  // Copies (x1, y1) inclusive to (x2, y2) exclusive, or the whole primary
  // screen when `full_screen`, into a new image of the kind `JPeg` chooses.
  void CaptureScreen(int x1, int x2, int y1, int y2, bool full_screen);
  // Makes `bitmap` width x height and copies that area of the screen into it,
  // at the screen's device pixel ratio, so a scaled screen keeps its detail
  // (the bitmap carries the ratio). A zero size leaves `bitmap` alone; a
  // screen that cannot be read leaves the new bitmap black.
  void CopyScreenArea(int x, int y, int width, int height, QImage& bitmap);

 private:
  ScreenSource& screen_;
  std::unique_ptr<QImage> shot1_;
  std::unique_ptr<TJPEGImage> shot2_;
};
