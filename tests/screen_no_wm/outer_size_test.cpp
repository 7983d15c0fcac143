// The window's outer rectangle where no window manager draws a frame: all of it is client.
#include <gtest/gtest.h>

#include "support/shown_window.h"
#include "window/frame_corner.h"

namespace {

class BareWindow : public ShownWindowTest {};

TEST_F(BareWindow, TheClientIsTheWhole365By613At357And108) {
  Show(false);
  EXPECT_EQ(form().geometry(), QRect(357, 108, 365, 613));
  EXPECT_EQ(form().frameGeometry(), form().geometry());
  EXPECT_EQ(XClientRect(form()), QRect(357, 108, 365, 613));
  EXPECT_EQ(FrameCornerInDevicePixels(form()), QPoint(357, 108)) << "the client is the top window";
}

}  // namespace
