// Keeping a window's outer size, frame included, at the size of its layout.
#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

// The client size that, with a frame of `frame`, makes `outer`.
QSize ClientSizeFor(QSize outer, QMargins frame);

// Fixes `window`'s client size so that, frame included, it measures `outer`.
// A window manager's frame is known only once the window is mapped, so the
// size is set again whenever the frame is found to have changed.
void KeepOuterSize(QWidget& window, QSize outer);
