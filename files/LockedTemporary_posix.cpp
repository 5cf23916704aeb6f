/*
 * Makes the temporaries and syncs folders for the POSIX writers, going through Files() for the
 * folder calls.
 */
#include "files/LockedTemporary.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "files/FileCalls.h"
#include "files/WholeFileParts.h"

std::optional<LockedTemporary> CreateLockedTemporary(const QByteArray& path, mode_t mode) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    QByteArray name = RandomTemporaryName(path);
    FileDescriptor fd(
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
    // Only a taken name is worth another try, up to 100 in all; on other failures the caller still
    // finds open's errno, as nothing is called in between.
    if (fd.get() < 0 && errno == EEXIST) continue;
    if (fd.get() < 0) return std::nullopt;
    ::flock(fd.get(), LOCK_SH);
    FileDescriptor keepsLock(::dup(fd.get()));
    return LockedTemporary{std::move(fd), std::move(keepsLock), std::move(name)};
  }
  return std::nullopt;
}

bool SyncFolderOf(const QByteArray& path) {
  const FileDescriptor folder(Files().OpenFolder(FolderOf(path).constData()));
  return folder.get() >= 0 && Files().SyncFolder(folder.get()) == 0;
}
