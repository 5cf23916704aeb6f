#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QByteArrayList>
#include <cstdio>
#include <cstring>

#include "platform/DisplayProbe.h"

namespace {

// Whether the X server that DISPLAY names takes a connection, authorisation included, and has
// the screen that DISPLAY asks for, the one Qt will use: Qt aborts the program otherwise.
bool XDisplayAnswers() {
  int screen = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screen);
  const bool answers = xcb_connection_has_error(connection) == 0 && screen >= 0 &&
                       screen < xcb_setup_roots_length(xcb_get_setup(connection));
  xcb_disconnect(connection);
  return answers;
}

// Whether a compositor listens on the socket that WAYLAND_DISPLAY names.
bool WaylandDisplayAnswers() {
  QByteArray path = qgetenv("WAYLAND_DISPLAY");
  if (!path.startsWith('/')) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return false;
    path = runtime + '/' + path;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (static_cast<size_t>(path.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  const bool answers =
      ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(socket);
  return answers;
}

}  // namespace

bool ChooseWindowPlatform() {
  const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
  // A user who chose X11 alone gets the same check: Qt would abort on a display that fails.
  if (chosen == "xcb" && !XDisplayAnswers()) {
    std::fprintf(stderr, "Ondulor needs a desktop: no display answers at DISPLAY=%s.\n",
                 qgetenv("DISPLAY").constData());
    return false;
  }
  if (!chosen.isEmpty()) return true;
  const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  // Without a display that answers, the window system's library would abort the program.
  if (!x11 && !wayland) {
    std::fputs("Ondulor needs a desktop: neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
    return false;
  }
  QByteArrayList platforms, unreachable;
  if (x11) {
    if (XDisplayAnswers())
      platforms << "xcb";
    else
      unreachable << "DISPLAY=" + qgetenv("DISPLAY");
  }
  if (wayland) {
    if (WaylandDisplayAnswers())
      platforms << "wayland";
    else
      unreachable << "WAYLAND_DISPLAY=" + qgetenv("WAYLAND_DISPLAY");
  }
  if (platforms.isEmpty()) {
    std::fprintf(stderr, "Ondulor needs a desktop: no display answers at %s.\n",
                 unreachable.join(" or ").constData());
    return false;
  }
  qputenv("QT_QPA_PLATFORM", platforms.join(';'));
  return true;
}
