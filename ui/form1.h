// TForm1: the main window, its five pages and the strip below them.
#pragma once

#include <QWidget>

class TGameInfo;
class TScreenCapture;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // The activation sequence; the window runs it on every activation and
  // when it is first shown unfilled, the report calls it directly.
  void FormActivate();

  TGameInfo& GameInfo1() { return *game_info_; }
  TScreenCapture& ScreenCapture1() { return *screen_capture_; }

  int BuildNumber = 0;

 protected:
  bool event(QEvent* event) override;

 private:
  TGameInfo* game_info_ = nullptr;
  TScreenCapture* screen_capture_ = nullptr;
  bool filled_ = false;
};
