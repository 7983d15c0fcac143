// TScreenCapture: copies a rectangle of the screen, or the whole screen, into a bitmap or a JPEG
// image.
#include "components/screen_capture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

namespace {

QtScreenSource qt_screen;
ScreenSource* current = &qt_screen;

}  // namespace

QImage QtScreenSource::Grab(const QRect& area) {
  QScreen* screen = QGuiApplication::screenAt(area.topLeft());
  if (!screen) screen = QGuiApplication::primaryScreen();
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
  QImage whole(area.size(), QImage::Format_RGB32);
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

ScreenSource& CurrentScreenSource() {
  return *current;
}

ScopedScreenSource::ScopedScreenSource(ScreenSource& source) : previous_(current) {
  current = &source;
}

ScopedScreenSource::~ScopedScreenSource() {
  current = previous_;
}

QRect CaptureRect(int x1, int x2, int y1, int y2) {
  return {x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
}

void TJPEGImage::SaveToFile(const QString& file_name) const {
  WriteJpegFile(bitmap_, file_name, CompressionQuality);
}

TScreenCapture::TScreenCapture(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("ScreenCapture1"));
}

TScreenCapture::~TScreenCapture() = default;

void TScreenCapture::CaptureScreen(int x1, int x2, int y1, int y2, bool full_screen) {
  QRect area = full_screen ? QRect(QPoint(0, 0), CurrentScreenSource().ScreenRect().size())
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
  QImage grabbed = CurrentScreenSource().Grab(QRect(x, y, width, height));
  if (grabbed.size() == QSize(width, height)) {
    bitmap = std::move(grabbed).convertToFormat(QImage::Format_RGB32);
    return;
  }
  bitmap = QImage(width, height, QImage::Format_RGB32);
  bitmap.fill(Qt::black);
  if (grabbed.isNull()) return;
  // A scaled screen answers in device pixels; the picture keeps the size asked for.
  QPainter painter(&bitmap);
  painter.drawImage(0, 0, grabbed);
}
