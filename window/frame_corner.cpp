// Where a window's frame begins on the screen, counted in the screen's device pixels.
#include "window/frame_corner.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
  const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      x, xcb_intern_atom(x, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The frame the window manager says it drew around the client (left, top),
// as EWMH's _NET_FRAME_EXTENTS; none where no manager set it.
std::optional<QPoint> FrameExtents(xcb_connection_t* x, xcb_window_t client) {
  const xcb_atom_t extents = Atom(x, "_NET_FRAME_EXTENTS");
  if (extents == XCB_ATOM_NONE) return std::nullopt;
  const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      x, xcb_get_property(x, 0, client, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
    return std::nullopt;
  }
  // left, right, top, bottom
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return QPoint(static_cast<int>(values[0]), static_cast<int>(values[2]));
}

// The client's inner top-left corner on the root window.
std::optional<QPoint> ClientCorner(xcb_connection_t* x, xcb_window_t client, xcb_window_t root) {
  const ReplyPtr<xcb_translate_coordinates_reply_t> reply(xcb_translate_coordinates_reply(
      x, xcb_translate_coordinates(x, client, root, 0, 0), nullptr));
  if (!reply) return std::nullopt;
  return QPoint(reply->dst_x, reply->dst_y);
}

// The outer corner of the client's topmost ancestor below the root: the
// window manager's frame, or the client itself where nothing reparented it.
std::optional<QPoint> TopLevelCorner(xcb_connection_t* x, xcb_window_t client, xcb_window_t root) {
  xcb_window_t top = client;
  for (;;) {
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(x, xcb_query_tree(x, top), nullptr));
    if (!tree) return std::nullopt;
    if (tree->parent == root || tree->parent == XCB_WINDOW_NONE) break;
    top = tree->parent;
  }
  const ReplyPtr<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(x, xcb_get_geometry(x, top), nullptr));
  if (!geometry) return std::nullopt;
  // A child of the root has its place in root coordinates, border included.
  return QPoint(geometry->x, geometry->y);
}

std::optional<QPoint> XFrameCorner(const QWidget& window) {
  // The offscreen platform answers as an X11 application too, with no connection.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* x = x11 ? x11->connection() : nullptr;
  if (!x || !window.windowHandle()) return std::nullopt;
  const auto client = static_cast<xcb_window_t>(window.winId());
  const ReplyPtr<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(x, xcb_get_geometry(x, client), nullptr));
  if (!geometry) return std::nullopt;
  const xcb_window_t root = geometry->root;
  if (const std::optional<QPoint> frame = FrameExtents(x, client)) {
    const std::optional<QPoint> corner = ClientCorner(x, client, root);
    if (corner) return *corner - *frame;
  }
  return TopLevelCorner(x, client, root);
}

}  // namespace

QPoint FrameCornerInDevicePixels(const QWidget& window) {
  if (std::optional<QPoint> corner = XFrameCorner(window)) return *corner;
  return (window.frameGeometry().topLeft().toPointF() * window.devicePixelRatioF()).toPoint();
}
