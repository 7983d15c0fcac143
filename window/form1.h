// TForm1: the main window, its five pages and the strip below them.
#pragma once

#include <QWidget>
#include <vector>

#include "form/form_state.h"

class TGameInfo;
class TScreenCapture;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // The activation sequence on the window's state, then shown; the window
  // runs it on every activation and when it is first shown unfilled.
  void FormActivate();

  // What the window shows, as data; after changing it, ShowState shows the change.
  FormState& State() { return state_; }
  void ShowState();

  TGameInfo& GameInfo1() { return *game_info_; }
  TScreenCapture& ScreenCapture1() { return *screen_capture_; }

  int BuildNumber = 0;

 protected:
  bool event(QEvent* event) override;

 private:
  FormState state_;
  std::vector<QWidget*> widgets_;
  TGameInfo* game_info_ = nullptr;
  TScreenCapture* screen_capture_ = nullptr;
  bool filled_ = false;
};
