// Runs Ondulor's start-up and the empty window's start-up in turn, several times each, on the
// offscreen platform, and compares the fastest wall time and the smallest peak memory of each.
// Targets: Ondulor at most 1.5 times the wall time and 1.15 times the peak memory.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr double kTimeTarget = 1.5;
constexpr double kMemoryTarget = 1.15;

struct Sample {
  double seconds = 1e9;
  long peakKiB = 0;
};

// Starts the program and waits for it; nothing on failure.
bool RunOnce(const std::string& program, Sample& sample) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    freopen("/dev/null", "w", stderr);  // the platform's chatter is not ours to show
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return false;
  }
  sample.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  sample.peakKiB = usage.ru_maxrss;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <ondulor start-up> <empty window start-up> [runs]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
  Sample ondulor, baseline;
  ondulor.peakKiB = baseline.peakKiB = 1L << 40;
  for (int i = 0; i < runs; ++i) {
    for (auto [program, best] : {std::pair{argv[1], &ondulor}, std::pair{argv[2], &baseline}}) {
      Sample s;
      if (!RunOnce(program, s)) {
        std::fprintf(stderr, "%s did not start and exit cleanly\n", program);
        return 1;
      }
      best->seconds = std::min(best->seconds, s.seconds);
      best->peakKiB = std::min(best->peakKiB, s.peakKiB);
    }
  }
  const double timeRatio = ondulor.seconds / baseline.seconds;
  const double memoryRatio = double(ondulor.peakKiB) / double(baseline.peakKiB);
  std::printf(
      "start-up, fastest of %d: Ondulor %.1f ms, empty window %.1f ms = %.2f (target <= %.2f)\n",
      runs, ondulor.seconds * 1e3, baseline.seconds * 1e3, timeRatio, kTimeTarget);
  std::printf(
      "peak memory, least of %d: Ondulor %ld KiB, empty window %ld KiB = %.2f (target <= %.2f)\n",
      runs, ondulor.peakKiB, baseline.peakKiB, memoryRatio, kMemoryTarget);
  return timeRatio <= kTimeTarget && memoryRatio <= kMemoryTarget ? 0 : 1;
}
