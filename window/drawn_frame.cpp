// The title bar and border that Qt's Wayland plugin draws around the window itself, drawn again
// for a page picture where the screen cannot be read.
#include "window/drawn_frame.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace {

// Measured on Qt 6.4's default decoration under weston: a 22-pixel icon 5
// pixels inside the border and 4 from the top, the title at 14 pixels, three
// 18-pixel button cells 5 apart ending 8 pixels inside the right edge.
constexpr int kCornerRadius = 3;
constexpr int kIconSide = 22;
constexpr int kIconTop = 4;
constexpr int kSpacing = 5;
constexpr int kButtonSide = 18;
constexpr int kButtonsRightMargin = 8;
constexpr int kTitlePixels = 14;

QRectF ButtonCell(int outer_width, int frame_top, int from_right) {
  const qreal right = outer_width - kButtonsRightMargin;
  return {right - kButtonSide * (from_right + 1) - kSpacing * from_right,
          (frame_top - kButtonSide) / 2.0, kButtonSide, kButtonSide};
}

}  // namespace

bool ToolkitDrawsTheFrame(const QWidget& window, QMargins frame) {
  Q_UNUSED(window);
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && frame.top() > 0;
}

void DrawToolkitFrame(QPainter& painter, const QWidget& window, QMargins frame) {
  const QSize outer = window.size().grownBy(frame);
  const QPalette palette = QGuiApplication::palette();
  const QColor ink = window.isActiveWindow() ? palette.color(QPalette::Active, QPalette::WindowText)
                                             : palette.color(QPalette::Disabled, QPalette::WindowText);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);

  // The border and title bar: the window colour, rounded at the corners.
  QPainterPath shape;
  shape.addRoundedRect(QRectF(QPointF(0, 0), outer), kCornerRadius, kCornerRadius);
  QPainterPath client;
  client.addRect(QRectF(QPointF(frame.left(), frame.top()), window.size()));
  painter.fillPath(shape.subtracted(client), palette.color(QPalette::Active, QPalette::Window));

  // The icon, then the title centred over the whole bar.
  const QIcon icon = window.windowIcon();
  int title_left = frame.left() + kSpacing;
  if (!icon.isNull()) {
    icon.paint(&painter, QRect(frame.left() + kSpacing, kIconTop, kIconSide, kIconSide));
    title_left += kIconSide + kSpacing;
  }
  const QRectF minimise = ButtonCell(outer.width(), frame.top(), 2);
  QFont font = painter.font();
  font.setPixelSize(kTitlePixels);
  painter.setFont(font);
  painter.setPen(ink);
  painter.save();
  painter.setClipRect(QRectF(title_left, 0, minimise.left() - kSpacing - title_left, frame.top()));
  // The plugin places the title by its size in the application font and
  // then draws it at 14 pixels, so it sits a little right of the centre.
  const QFontMetricsF measured(QGuiApplication::font());
  const int dx = static_cast<int>((outer.width() - measured.horizontalAdvance(window.windowTitle())) / 2);
  const int dy = static_cast<int>((frame.top() - measured.height()) / 2);
  painter.drawText(QRectF(dx, dy, outer.width(), frame.top()), Qt::AlignLeft | Qt::AlignTop,
                   window.windowTitle());
  painter.restore();

  // Close: a cross; maximise: a box with a thick top; minimise: a low bar.
  QPen pen(ink);
  pen.setWidth(2);
  painter.setPen(pen);
  const QRectF close = ButtonCell(outer.width(), frame.top(), 0);
  const qreal cross = close.height() / 2.3;
  const QRectF x(close.center() - QPointF(cross / 2, cross / 2), QSizeF(cross, cross));
  painter.drawLine(x.topLeft(), x.bottomRight());
  painter.drawLine(x.bottomLeft(), x.topRight());
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRectF maximise = ButtonCell(outer.width(), frame.top(), 1).adjusted(4, 5, -4, -5);
  painter.setPen(QPen(ink));
  painter.drawRect(maximise);
  painter.drawLine(QPointF(maximise.left(), maximise.top() + 1),
                   QPointF(maximise.right(), maximise.top() + 1));
  painter.setPen(pen);
  const QRectF bar = minimise.adjusted(5, 5, -5, -5);
  painter.drawLine(bar.bottomLeft(), bar.bottomRight());
  painter.restore();
}
