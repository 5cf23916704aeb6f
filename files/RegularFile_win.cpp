/*
 * Opens a file by its wide-character path and leaves the checks of type and size, and the reading,
 * to ReadOpenFile.
 */
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>

#include "files/FileDescriptor.h"
#include "files/FilePath.h"
#include "files/RegularFile.h"

FileContents ReadRegularFile(const QByteArray& path) {
  using State = FileContents::State;
  // Binary, so that the C library leaves line ends as they are.
  const FileDescriptor file(::_wopen(WidePath(path).c_str(), _O_RDONLY | _O_BINARY));
  if (file.get() < 0)
    return {errno == ENOENT || errno == ENOTDIR ? State::Missing : State::Unreadable, {}};
  return ReadOpenFile(file.get());
}

bool IsRegularFile(const QByteArray& path) {
  struct _stat64 info {};
  // The type is a value within the masked bits, so it is compared whole.
  return ::_wstat64(WidePath(path).c_str(), &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG;
}
