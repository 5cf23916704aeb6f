#include "platform/EndingSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <utility>

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};

int pipeEnds[2] = {-1, -1};
// Set by the first signal in one step: two signals taken at once by two threads cannot both
// count as the first.
std::atomic_flag closing;

void OnSignal(int number) {
  if (closing.test_and_set()) {
    std::signal(number, SIG_DFL);
    std::raise(number);
    return;
  }
  const int savedErrno = errno;
  const char byte = char(number);
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
  errno = savedErrno;
}

}  // namespace

EndingSignals::EndingSignals(std::function<void()> close, QObject* parent)
    : QObject(parent), close_(std::move(close)) {
  if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  closing.clear();
  auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, &EndingSignals::Received);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int number : kSignals)
    sigaddset(&action.sa_mask, number);
  action.sa_flags = SA_RESTART;
  // A signal ignored when the program started (SIGHUP under nohup) stays ignored.
  for (int number : kSignals) {
    struct sigaction before {};
    if (::sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(number, &action, nullptr);
    handled_.push_back(number);
  }
}

EndingSignals::~EndingSignals() {
  for (int number : handled_)
    std::signal(number, SIG_DFL);
}

void EndingSignals::Received() {
  char byte;
  while (::read(pipeEnds[0], &byte, 1) > 0) {
  }
  if (close_) std::exchange(close_, nullptr)();
}
