// TImage: a picture control that reports a left click, or Space or Enter while it has the focus.
#pragma once

#include <QLabel>

class TImage : public QLabel {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent = nullptr);

  // Takes the focus with Tab and draws a focus mark while it has it, so the
  // control can be used without a mouse.
  void SetKeyboardUsable();

 signals:
  // A left button pressed and released over the picture, or Space, Enter or
  // Return pressed while it has the focus.
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool pressed_ = false;
};
