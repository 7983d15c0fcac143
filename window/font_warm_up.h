// The font configuration read on a thread of its own while the toolkit connects to the display.
#pragma once

#include <thread>

// The first text the window measures makes fontconfig parse its configuration files and map
// its caches, about 10 ms on the window's thread before it can paint. Begun before the toolkit
// starts, that time passes while the toolkit connects to the display. Fontconfig keeps one
// configuration for the process and makes it safely from any thread; the toolkit finds it made.
class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  // Waits for the configuration; before the first widget, so the two threads never read it
  // in the same moment.
  void Wait();

 private:
  std::jthread thread_;
};
