// A left-button click delivered straight to a widget, as the window system would.
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

inline void Click(QWidget& target, QPoint at = QPoint(5, 5)) {
  const QPointF inside(at);
  QMouseEvent press(QEvent::MouseButtonPress, inside, target.mapToGlobal(inside), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, inside, target.mapToGlobal(inside),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&target, &press);
  QCoreApplication::sendEvent(&target, &release);
}
