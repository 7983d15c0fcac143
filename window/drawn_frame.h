// The title bar and border that Qt's Wayland plugin draws around the window itself, drawn again
// for a page picture where the screen cannot be read.
#pragma once

#include <QMargins>

class QPainter;
class QWidget;

// True where the toolkit, not a window manager, draws the window's frame: a
// Wayland session whose compositor leaves the decoration to the client
// (weston, GNOME), seen as frame margins around the client area.
bool ToolkitDrawsTheFrame(const QWidget& window, QMargins frame);

// Draws the frame of Qt's default Wayland decoration ("bradient") around a
// client area inset by `frame`: the window colour with rounded top corners,
// the window icon at the left, the title centred, and the minimise, maximise
// and close marks at the right, in the application palette's text colour,
// greyed when the window is not active. The painter's origin is the outer
// top-left corner, in logical pixels.
void DrawToolkitFrame(QPainter& painter, const QWidget& window, QMargins frame);
