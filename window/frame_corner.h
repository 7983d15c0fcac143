// Where a window's frame begins on the screen, counted in the screen's device pixels.
#pragma once

#include <QPoint>

class QWidget;

// The outer top-left corner of `window`'s frame in device pixels. Qt gives
// the frame's place only in logical pixels, rounded: at a scale of 2 a
// one-pixel border puts the true corner between two of them. On X11 the
// server is asked (the client's place less the frame the window manager
// says it drew, or else the place of the window manager's frame window);
// elsewhere, and should X not answer, the logical corner times the ratio.
QPoint FrameCornerInDevicePixels(const QWidget& window);
