#include "window/display_probe.h"

#include <QDir>
#include <QLibraryInfo>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

bool XDisplayAnswers(const std::string& display) {
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  // xcb_connect never returns null; a failed connection is an error object to free.
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

bool WaylandDisplayAnswers(const std::string& display, const std::string& runtime_dir) {
  if (display.empty()) return false;
  std::string path = display;
  if (display.front() != '/') {
    if (runtime_dir.empty()) return false;
    path = runtime_dir + "/" + display;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socket_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_fd < 0) return false;
  // A connection is all the compositor is asked for; it sees the client leave at once.
  const bool answers =
      connect(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(socket_fd);
  return answers;
}

bool WaylandToolkitInstalled() {
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
  return !platforms.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty();
}

DisplayAnswers AskDisplays(const DisplayEnvironment& environment) {
  DisplayAnswers answers;
  if (!environment.x_display.empty()) answers.x = XDisplayAnswers(environment.x_display);
  if (!environment.wayland_display.empty()) {
    const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
    answers.wayland = WaylandDisplayAnswers(environment.wayland_display, runtime_dir ? runtime_dir : "");
    answers.wayland_toolkit = WaylandToolkitInstalled();
  }
  return answers;
}
