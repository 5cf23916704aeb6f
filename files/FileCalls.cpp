/*
 * Keeps one replaceable pointer to the calls in use, at first the system's, and forwards writing
 * and closing.
 */
#include "files/FileCalls.h"

#include <unistd.h>

#include <utility>

namespace {

FileCalls& SystemCalls() {
  static FileCalls system;
  return system;
}

FileCalls*& Current() {
  static FileCalls* current = &SystemCalls();
  return current;
}

}  // namespace

ssize_t FileCalls::Write(int fd, const void* data, size_t size) {
  return ::write(fd, data, size);
}

int FileCalls::Close(int fd) {
  return ::close(fd);
}

FileCalls& Files() {
  return *Current();
}

FileCalls* SetFileCalls(FileCalls* calls) {
  FileCalls* previous = std::exchange(Current(), calls ? calls : &SystemCalls());
  // The system's own goes back as nullptr, so passing the result in again restores it.
  return previous == &SystemCalls() ? nullptr : previous;
}
