#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>

#include "files/FileCalls.h"
#include "files/FilePath.h"

// Windows has no positioned write; the descriptor is the writer's own, so moving it is harmless.
ssize_t FileCalls::WriteAt(int fd, const void* data, size_t size, off_t offset) {
  if (::_lseeki64(fd, offset, SEEK_SET) < 0) return -1;
  return ::_write(fd, data, unsigned(size));
}

// Nothing reserves room ahead on Windows; the writes themselves are checked.
int FileCalls::Allocate(int, off_t) {
  return EOPNOTSUPP;
}

int FileCalls::Truncate(int fd, off_t size) {
  errno = ::_chsize_s(fd, size);
  return errno == 0 ? 0 : -1;
}

// FlushFileBuffers under the C library's name.
int FileCalls::Sync(int fd) {
  return ::_commit(fd);
}

// An existing file is replaced keeping its attributes and access rights, as a rename keeps
// them on POSIX systems. Where that is refused (Wine parks the old file at the root of the drive,
// and Windows itself turns it down across some volumes and shares, or for attributes it cannot
// carry), the file is moved over the old one instead, taking the folder's rights, as a new file
// is; either way it is written through before the call returns.
int FileCalls::Rename(const char* from, const char* to) {
  const std::wstring source = WidePath(from), target = WidePath(to);
  const bool replaced = (::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES &&
                         ::ReplaceFileW(target.c_str(), source.c_str(), nullptr,
                                        REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) ||
                        ::MoveFileExW(source.c_str(), target.c_str(),
                                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (replaced) return 0;
  errno = EACCES;
  return -1;
}

// A folder cannot be opened as a descriptor on Windows, and the rename was written through.
int FileCalls::SyncFolder(int) {
  return 0;
}
