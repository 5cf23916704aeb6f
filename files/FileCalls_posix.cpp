/*
 * Forwards the remaining calls straight to their POSIX counterparts.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "files/FileCalls.h"

// Leaves the descriptor's own position where it was.
ssize_t FileCalls::WriteAt(int fd, const void* data, size_t size, off_t offset) {
  return ::pwrite(fd, data, size, offset);
}

// The error number is the result itself; errno is not set.
int FileCalls::Allocate(int fd, off_t size) {
  return ::posix_fallocate(fd, 0, size);
}

int FileCalls::Truncate(int fd, off_t size) {
  return ::ftruncate(fd, size);
}

int FileCalls::Sync(int fd) {
  return ::fsync(fd);
}

int FileCalls::Rename(const char* from, const char* to) {
  return std::rename(from, to);
}

int FileCalls::SyncFolder(int fd) {
  return ::fsync(fd);
}

int FileCalls::OpenFolder(const char* path) {
  // O_DIRECTORY refuses anything but a folder.
  return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}
