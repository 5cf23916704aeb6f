#pragma once

#include <QObject>
#include <functional>
#include <vector>

// SIGTERM (logout, kill, a session manager), SIGHUP (the terminal closed) and SIGINT (Ctrl+C)
// run the program's own close instead of ending it on the spot. The handler only writes the
// signal to a pipe; the event loop reads it and runs the close, where any Qt call is safe. A
// second signal while the close runs ends the program at once, as the signal would have.
class EndingSignals : public QObject {
  Q_OBJECT

 public:
  // `close` runs once, on the first of the signals; it must end the event loop.
  EndingSignals(std::function<void()> close, QObject* parent = nullptr);
  ~EndingSignals() override;

 private:
  void Received();

  std::function<void()> close_;
  std::vector<int> handled_;
};
