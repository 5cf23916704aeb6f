#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <optional>

#include "files/FileDescriptor.h"

// What the POSIX whole-file writers share: their temporaries beside the file, and the
// folder sync that makes a name made or removed there last.

// A temporary beside the file, new and ours alone (RandomTemporaryName), locked for as long as
// `keepsLock` is open, so that no clean-up takes it, even after `file` is closed: the lock goes
// with the open file, not the descriptor.
struct LockedTemporary {
  FileDescriptor file;
  FileDescriptor keepsLock;
  QByteArray path;
};
std::optional<LockedTemporary> CreateLockedTemporary(const QByteArray& path, mode_t mode = 0666);

// So that a name made or removed in the folder of path lasts; false when it could not be.
bool SyncFolderOf(const QByteArray& path);
