// TScreenCapture: copies a rectangle of the screen, or the whole screen, into a bitmap or a JPEG
// image.
#include "components/screen_capture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

QScreen* ScreenOf(const QRect& area) {
  QScreen* screen = QGuiApplication::screenAt(area.topLeft());
  return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

qreal QtScreenSource::DevicePixelRatio(const QRect& area) {
  QScreen* screen = ScreenOf(area);
  return screen ? screen->devicePixelRatio() : 1.0;
}

QImage QtScreenSource::Grab(const QRect& area) {
  QScreen* screen = ScreenOf(area);
  if (!screen) return {};
  // Only the part on the screen can be read; the screen answers in its own
  // coordinates.
  const QRect shown = area & screen->geometry();
  const QPoint origin = screen->geometry().topLeft();
  auto grab = [&] {
    return screen->grabWindow(0, shown.x() - origin.x(), shown.y() - origin.y(), shown.width(),
                              shown.height());
  };
  if (shown == area) return grab().toImage();
  // Off the screen there is nothing to copy: that part stays black.
  const qreal ratio = screen->devicePixelRatio();
  QImage whole(DeviceSize(area.size(), ratio), QImage::Format_RGB32);
  whole.setDevicePixelRatio(ratio);
  whole.fill(Qt::black);
  if (shown.isEmpty()) return whole;
  const QPixmap pixels = grab();
  if (pixels.isNull()) return {};
  QPainter painter(&whole);
  painter.drawPixmap(shown.topLeft() - area.topLeft(), pixels);
  return whole;
}

QRect QtScreenSource::ScreenRect() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect();
}

int QtScreenSource::Depth() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 0;
}

QRect CaptureRect(int x1, int x2, int y1, int y2) {
  return {x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
}

QSize DeviceSize(QSize logical, qreal ratio) {
  // The small allowance keeps an exact product (361 x 2) from rounding up.
  auto device = [ratio](int length) { return static_cast<int>(std::ceil(length * ratio - 1e-6)); };
  return {device(logical.width()), device(logical.height())};
}

CoveringGrab GrabCovering(const QRect& device, qreal ratio) {
  // Qt places a grab's first device pixel at the logical corner times the
  // ratio, rounded (QScreen::grabWindow); the bitmap is DeviceSize wide.
  auto start = [ratio](int logical) { return qRound(logical * ratio); };
  auto first = [&](int device_start) {
    int logical = static_cast<int>(std::floor(device_start / ratio + 1e-6));
    while (start(logical) > device_start) --logical;
    return logical;
  };
  const QPoint corner(first(device.left()), first(device.top()));
  const QPoint origin(start(corner.x()), start(corner.y()));
  QSize size(static_cast<int>(std::ceil((device.left() + device.width()) / ratio)) - corner.x(),
             static_cast<int>(std::ceil((device.top() + device.height()) / ratio)) - corner.y());
  while (origin.x() + DeviceSize(size, ratio).width() < device.left() + device.width()) {
    size.rwidth() += 1;
  }
  while (origin.y() + DeviceSize(size, ratio).height() < device.top() + device.height()) {
    size.rheight() += 1;
  }
  return {QRect(corner, size), device.translated(-origin)};
}

void TJPEGImage::SaveToFile(const QString& file_name) const {
  WriteJpegFile(bitmap_, file_name, CompressionQuality);
}

TScreenCapture::TScreenCapture(ScreenSource& screen, QObject* parent)
    : QObject(parent), screen_(screen) {
  setObjectName(QStringLiteral("ScreenCapture1"));
}

TScreenCapture::~TScreenCapture() = default;

void TScreenCapture::CaptureScreen(int x1, int x2, int y1, int y2, bool full_screen) {
  QRect area = full_screen ? QRect(QPoint(0, 0), screen_.ScreenRect().size())
                           : CaptureRect(x1, x2, y1, y2);
  QImage bitmap;
  CopyScreenArea(area.x(), area.y(), area.width(), area.height(), bitmap);
  if (JPeg) {
    shot2_ = std::make_unique<TJPEGImage>(std::move(bitmap));
  } else {
    shot1_ = std::make_unique<QImage>(std::move(bitmap));
  }
}

void TScreenCapture::CopyScreenArea(int x, int y, int width, int height, QImage& bitmap) {
  if (width <= 0 || height <= 0) return;
  const QRect area(x, y, width, height);
  const qreal ratio = screen_.DevicePixelRatio(area);
  QImage grabbed = screen_.Grab(area);
  const QSize device = DeviceSize(area.size(), ratio);
  if (grabbed.size() == device) {
    bitmap = std::move(grabbed).convertToFormat(QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio);
    return;
  }
  bitmap = QImage(device, QImage::Format_RGB32);
  bitmap.setDevicePixelRatio(ratio);
  bitmap.fill(Qt::black);
  if (grabbed.isNull()) return;
  // A grab a pixel off the device size (a fractional ratio rounds its own
  // way) is drawn over the same logical rectangle.
  QPainter painter(&bitmap);
  painter.drawImage(QRectF(0, 0, width, height), grabbed);
}
