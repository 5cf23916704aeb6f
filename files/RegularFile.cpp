#include "files/RegularFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

FileContents ReadOpenFile(int fd) {
  using State = FileContents::State;
  struct stat info {};
  // The mode bits count as well as the open, so that a file no one may read stays unread by the
  // administrator too.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !(info.st_mode & 0444))
    return {State::Unreadable, {}};
  if (info.st_size > kLargestFile) return {State::TooLarge, {}};
  // The size is a first guess: the file may grow or shrink while it is read, and a file of the
  // system's may say 0 and never end. A little room beyond it lets a few lines be set in the
  // bytes without moving them all.
  constexpr qsizetype kRoomToEdit = 4096;
  QByteArray bytes;
  bytes.reserve(qsizetype(info.st_size) + kRoomToEdit);
  bytes.resize(qsizetype(info.st_size));
  qsizetype filled = 0;
  char more[1 << 16];
  for (;;) {
    const bool inPlace = filled < bytes.size();
    char* into = inPlace ? bytes.data() + filled : more;
    const size_t room = inPlace ? size_t(bytes.size() - filled) : sizeof more;
    const ssize_t got = ::read(fd, into, room);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {State::Unreadable, {}};
    if (got == 0) break;
    if (filled + got > kLargestFile) return {State::TooLarge, {}};
    if (!inPlace) bytes.append(more, got);
    filled += got;
  }
  bytes.truncate(filled);
  return {State::Read, bytes};
}
