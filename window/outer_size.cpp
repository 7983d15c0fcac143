// Keeping a window's outer size, frame included, at the size of its layout.
#include "window/outer_size.h"

#include <QEvent>
#include <QWidget>

namespace {

class OuterSizeKeeper : public QObject {
 public:
  OuterSizeKeeper(QWidget& window, QSize outer) : QObject(&window), window_(window), outer_(outer) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_) {
      switch (event->type()) {
        // The window manager's reparenting reaches us as a move; the others
        // are late chances should it come in another order.
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Paint:
        case QEvent::WindowActivate:
          Fit();
          break;
        default:
          break;
      }
    }
    return false;
  }

 private:
  void Fit() {
    const QRect outer = window_.frameGeometry();
    const QRect client = window_.geometry();
    const QMargins frame(client.left() - outer.left(), client.top() - outer.top(),
                         outer.right() - client.right(), outer.bottom() - client.bottom());
    if (frame == frame_) return;
    frame_ = frame;
    window_.setFixedSize(ClientSizeFor(outer_, frame));
  }

  QWidget& window_;
  QSize outer_;
  QMargins frame_;
};

}  // namespace

QSize ClientSizeFor(QSize outer, QMargins frame) {
  return outer.shrunkBy(frame).expandedTo(QSize(0, 0));
}

void KeepOuterSize(QWidget& window, QSize outer) {
  new OuterSizeKeeper(window, outer);
}
