#pragma once

#include <QObject>
#include <functional>
#include <memory>

// Shows the setup and the uninstaller that Ondulor runs, for as long as this object lives. On
// Windows it holds a named mutex that they open, and a hidden window of a known class to which
// they send WM_CLOSE to ask the program to close, as Windows asks a program; elsewhere there is
// no setup to tell, and it does nothing.
class RunningMark : public QObject {
  Q_OBJECT

 public:
  // `close` runs, from the event loop, each time the mark's window is asked to close; it must
  // close the program as its close button does.
  explicit RunningMark(const std::function<void()>& close, QObject* parent = nullptr);
  ~RunningMark() override;

  struct Held;

 private:
  std::unique_ptr<Held> held_;
};
