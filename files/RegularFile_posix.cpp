#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "files/FileDescriptor.h"
#include "files/RegularFile.h"

FileContents ReadRegularFile(const QByteArray& path) {
  using State = FileContents::State;
  // Non-blocking, so that opening a FIFO with no writer returns at once.
  const FileDescriptor file(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0)
    return {errno == ENOENT || errno == ENOTDIR ? State::Missing : State::Unreadable, {}};
  return ReadOpenFile(file.get());
}

bool IsRegularFile(const QByteArray& path) {
  struct stat info {};
  return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}
