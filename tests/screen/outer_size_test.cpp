// The window's outer rectangle under a window manager that draws a frame.
#include <gtest/gtest.h>

#include "form/control_names.h"
#include "support/shown_window.h"
#include "window/controls.h"
#include "window/frame_corner.h"

namespace {

class FramedWindow : public ShownWindowTest {};

TEST_F(FramedWindow, FrameIncludedItIs365By613At357And108) {
  Show(true);
  EXPECT_EQ(form().frameGeometry(), QRect(357, 108, 365, 613));

  // The X server's own account: the client's place and the frame the
  // window manager says it drew around it.
  const QStringList extents =
      RunX("xprop", {"-id", QString::number(form().winId()), "_NET_FRAME_EXTENTS"})
          .section('=', 1)
          .split(',');
  ASSERT_EQ(extents.size(), 4);
  const int left = extents[0].toInt(), right = extents[1].toInt(), top = extents[2].toInt(),
            bottom = extents[3].toInt();
  EXPECT_GT(top, 0) << "no title bar";
  const QRect client = XClientRect(form());
  EXPECT_EQ(client.adjusted(-left, -top, right, bottom), QRect(357, 108, 365, 613));
  EXPECT_EQ(FrameCornerInDevicePixels(form()), QPoint(357, 108));

  // Neither resizable nor maximisable, by the window manager's account.
  const QString actions =
      RunX("xprop", {"-id", QString::number(form().winId()), "_NET_WM_ALLOWED_ACTIONS"});
  EXPECT_TRUE(actions.contains("_NET_WM_ACTION_MINIMIZE")) << actions.toStdString();
  EXPECT_FALSE(actions.contains("_NET_WM_ACTION_RESIZE")) << actions.toStdString();
  EXPECT_FALSE(actions.contains("_NET_WM_ACTION_MAXIMIZE")) << actions.toStdString();

  // The strip below the pages still fits in the smaller client area.
  for (std::string_view name : {control::kPageTabs, control::kCapturePicture, control::kExitPicture, control::kCopyrightLine, control::kDateLine}) {
    EXPECT_LE(Control(form(), name).geometry().bottom(), client.height() - 1) << name;
  }
}

}  // namespace
