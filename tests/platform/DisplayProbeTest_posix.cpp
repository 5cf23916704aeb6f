/*
 * Runs ChooseWindowPlatform() once for each row of a table and checks what it returns, what it
 * leaves in QT_QPA_PLATFORM and the exact text it writes to standard error. Each run gets a fresh
 * temporary directory as XDG_RUNTIME_DIR, holding one listening Unix socket named "live", so a
 * Wayland name in the table either leads to that socket or to nothing. The environment belongs to
 * the whole process, so it is saved before the first change and put back when the test body ends.
 */
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "platform/DisplayProbe.h"

// Between X11 and Wayland: Windows always has its one desktop.

namespace {

// The variables the platform choice reads, set for one case and put back afterwards.
class Environment {
 public:
  Environment() {
    // The set flag is kept beside the value because qgetenv gives an empty array both for an unset
    // variable and for one set to nothing.
    for (const char* name : kNames)
      saved_.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
  }
  ~Environment() {
    for (const auto& [name, value, set] : saved_) {
      if (set)
        qputenv(name, value);
      else
        qunsetenv(name);
    }
  }
  // An empty value removes the variable, so "" in the case table stands for "not set".
  static void Set(const char* name, const char* value) {
    if (*value)
      qputenv(name, value);
    else
      qunsetenv(name);
  }

 private:
  static constexpr const char* kNames[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                           "XDG_RUNTIME_DIR"};
  std::vector<std::tuple<const char*, QByteArray, bool>> saved_;
};

// A socket that takes connections as a compositor's would.
class ListeningSocket {
 public:
  explicit ListeningSocket(const QString& path) {
    // Zeroed first, since the copy below brings no terminating NUL of its own.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // EXPECT rather than ASSERT: a fatal assertion returns from the function, which a constructor
    // does not allow.
    EXPECT_EQ(::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Nothing calls accept. A client's connect succeeds as soon as the socket listens and its
    // queue has room.
    EXPECT_EQ(::listen(fd_, 1), 0);
  }
  ~ListeningSocket() { ::close(fd_); }

 private:
  int fd_ = -1;
};

struct PlatformCase {
  const char* chosen;  // QT_QPA_PLATFORM as the user left it
  const char* display;
  const char* wayland;
  bool starts;
  const char* platform;  // QT_QPA_PLATFORM afterwards
  const char* message;
};

void PrintTo(const PlatformCase& c, std::ostream* os) {
  *os << "QT_QPA_PLATFORM=" << c.chosen << " DISPLAY=" << c.display
      << " WAYLAND_DISPLAY=" << c.wayland;
}

class WindowPlatform : public testing::TestWithParam<PlatformCase> {};

// "live" names a socket that answers, "gone" one that does not; no X server listens on :9999.
TEST_P(WindowPlatform, StartsOnlyOnADisplayThatAnswersAndSaysWhyInOneLine) {
  const PlatformCase& c = GetParam();
  // Declared first so that it is destroyed last: the socket closes and the directory goes before
  // the variables are put back.
  Environment environment;
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  ListeningSocket live(runtime.filePath("live"));
  Environment::Set("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData());
  Environment::Set("QT_QPA_PLATFORM", c.chosen);
  Environment::Set("DISPLAY", c.display);
  Environment::Set("WAYLAND_DISPLAY", c.wayland);

  testing::internal::CaptureStderr();
  const bool starts = ChooseWindowPlatform();
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_EQ(starts, c.starts);
  // An unset variable reads as empty here, so "" also matches one that was never set.
  EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.platform);
  EXPECT_EQ(message, c.message);
}

// A platform chosen beforehand stays as it was, even when the start is refused, as with "xcb".
// With nothing chosen, a dead DISPLAY does not stop a live Wayland socket from giving "wayland".
// When both names are dead, the one line lists both, joined by "or".
INSTANTIATE_TEST_SUITE_P(
    Displays, WindowPlatform,
    testing::Values(
        PlatformCase{"offscreen", ":9999", "", true, "offscreen", ""},
        PlatformCase{"xcb", ":9999", "", false, "xcb",
                     "Ondulor needs a desktop: no display answers at DISPLAY=:9999.\n"},
        PlatformCase{"", "", "live", true, "wayland", ""},
        PlatformCase{"", ":9999", "live", true, "wayland", ""},
        PlatformCase{"", "", "", false, "",
                     "Ondulor needs a desktop: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"},
        PlatformCase{"", ":9999", "", false, "",
                     "Ondulor needs a desktop: no display answers at DISPLAY=:9999.\n"},
        PlatformCase{"", "", "gone", false, "",
                     "Ondulor needs a desktop: no display answers at WAYLAND_DISPLAY=gone.\n"},
        PlatformCase{"", ":9999", "gone", false, "",
                     "Ondulor needs a desktop: no display answers at DISPLAY=:9999 or "
                     "WAYLAND_DISPLAY=gone.\n"}));

}  // namespace
