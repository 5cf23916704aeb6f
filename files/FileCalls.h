#pragma once

#include <sys/types.h>

// The system calls that decide whether a file reaches the disk whole. Writers go through here so
// that tests can make any one of them fail the way a full disk, a failing drive or a network
// file system does. Each returns what the system call returns and sets errno the same way.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual ssize_t Write(int fd, const void* data, size_t size);
  virtual ssize_t WriteAt(int fd, const void* data, size_t size, off_t offset);
  virtual int Allocate(int fd, off_t size);  // errno-style result, as posix_fallocate
  virtual int Truncate(int fd, off_t size);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int SyncFolder(int fd);
#ifndef _WIN32
  // A descriptor for syncing the folder, -1 when it cannot be opened. Windows opens no folders.
  virtual int OpenFolder(const char* path);
#endif
};

// The calls in use: the system's own unless a test stood others in.
FileCalls& Files();

// Puts other calls in place and returns the ones it replaces; nullptr stands for the system's own.
FileCalls* SetFileCalls(FileCalls* calls);
