// A main window shown on a real X display, and what the X server itself says about it.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include "components/screen_capture.h"
#include "form/control_names.h"
#include "window/window_fixture.h"

// Generous bounds: the machine may be busy, and each wait ends as soon as it can.
inline constexpr int kSettleMs = 30000;

// The output of one X utility run on the test's display.
inline QString RunX(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(kSettleMs)) return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The client window's rectangle on the screen, by the X server's account.
inline QRect XClientRect(const QWidget& window) {
  const QString info = RunX("xwininfo", {"-id", QString::number(window.winId())});
  auto field = [&](const char* name) {
    QRegularExpression pattern(QString::fromLatin1(name) + QStringLiteral(":\\s+(-?\\d+)"));
    return pattern.match(info).captured(1).toInt();
  };
  return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
          field("Height")};
}

// The frame's outer corner on the screen in device pixels, by the X server's
// account: the client's place less the frame the window manager says it drew
// around it (none where there is no window manager).
inline QPoint XFrameCorner(const QWidget& window) {
  const QStringList extents =
      RunX("xprop", {"-id", QString::number(window.winId()), "_NET_FRAME_EXTENTS"})
          .section('=', 1)
          .split(',');
  const QPoint client = XClientRect(window).topLeft();
  if (extents.size() != 4) return client;
  return client - QPoint(extents[0].toInt(), extents[2].toInt());
}

class ShownWindowTest : public WindowTest {
 protected:
  // Opens the window on a recorded processor and waits until the window
  // manager has framed it, the activation has filled it and the screen shows
  // it steadily.
  void Show(bool framed) {
    Open("intel/pentium-4-1.60-northwood.txt");
    form().show();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form(), kSettleMs));
    if (framed) {
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            return form().frameGeometry() != form().geometry() &&
                   form().frameGeometry().size() == QSize(365, 613);
          },
          kSettleMs));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Text(control::kVendor).empty(); }, kSettleMs));
    WaitUntilOnScreen();
  }

  // Waits until the X server has the window where Qt put it and the screen
  // shows what the window draws now, then until the frame settles too.
  void WaitUntilOnScreen() {
    // The X server counts device pixels: twice Qt's own on a screen scaled by 2.
    const qreal ratio = form().devicePixelRatioF();
    auto device = [ratio](const QRect& r) {
      return QRectF(r.topLeft().toPointF() * ratio, r.size().toSizeF() * ratio).toRect();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return XClientRect(form()) == device(form().geometry()); },
                                kSettleMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ScreenShowsTheWindow(); }, kSettleMs));
    SteadyScreen(form().frameGeometry());
  }

  bool ScreenShowsTheWindow() {
    const QRect client = form().geometry();
    const QRect visible = client & QRect(0, 0, 1280, 1024);
    const QImage screen = QtScreenSource().Grab(visible).convertToFormat(QImage::Format_RGB32);
    const QImage own = form().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Both in device pixels: the window's own part of the visible rectangle.
    const qreal ratio = own.devicePixelRatio();
    const QRect part = visible.translated(-client.topLeft());
    const QImage mine =
        own.copy(QRectF(part.topLeft().toPointF() * ratio, part.size().toSizeF() * ratio).toRect());
    return screen == mine;
  }

  // The screen over `area` once two looks a moment apart agree.
  static QImage SteadyScreen(const QRect& area) {
    QtScreenSource screen;
    QImage last = screen.Grab(area);
    for (QElapsedTimer clock; !clock.isValid() || clock.elapsed() < kSettleMs;) {
      if (!clock.isValid()) clock.start();
      QTest::qWait(150);
      QImage now = screen.Grab(area);
      if (now == last) return now;
      last = now;
    }
    ADD_FAILURE() << "the screen never settled";
    return last;
  }
};
