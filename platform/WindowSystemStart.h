#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// Wraps the making of the application object: the window system's library ends the program with
// a fatal message, several lines long and an abort, when its platform cannot start (an unknown
// QT_QPA_PLATFORM, a display that does not answer, Wayland without a compositor). While it
// starts, its messages are held back; should it fail, one line says why and the program exits
// with status 1. Once it has started (Started), the held messages go out as they would have.
class WindowSystemStart {
 public:
  WindowSystemStart();
  ~WindowSystemStart();
  WindowSystemStart(const WindowSystemStart&) = delete;
  WindowSystemStart& operator=(const WindowSystemStart&) = delete;

  void Started();

  // The line printed for a start that failed with these messages, the fatal one last.
  static QString FailureLine(const std::vector<QString>& messages);

 private:
  QtMessageHandler previous_ = nullptr;
  bool started_ = false;
};
