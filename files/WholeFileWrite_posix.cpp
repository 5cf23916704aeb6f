#include "files/WholeFileWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <set>
#include <string>

#include "files/FileCalls.h"
#include "files/FileDescriptor.h"
#include "files/LockedTemporary.h"
#include "files/RegularFile.h"
#include "files/WholeFileParts.h"

namespace {

constexpr int kMaxLinkDepth = 40;

// Clean-up after a failed call must not change what it failed with.
class ErrnoKept {
 public:
  ErrnoKept() : saved_(errno) {}
  ~ErrnoKept() { errno = saved_; }
  ErrnoKept(const ErrnoKept&) = delete;
  ErrnoKept& operator=(const ErrnoKept&) = delete;

 private:
  int saved_;
};

void RemoveKeepingErrno(const QByteArray& path) {
  const ErrnoKept kept;
  ::unlink(path.constData());
}

std::set<std::string> AttributeNames(int fd) {
  std::set<std::string> names;
  const ssize_t size = ::flistxattr(fd, nullptr, 0);
  if (size <= 0) return names;
  std::string list(size_t(size), '\0');
  const ssize_t got = ::flistxattr(fd, list.data(), list.size());
  for (size_t start = 0; got > 0 && start < size_t(got);) {
    const std::string name(list.c_str() + start);
    start += name.size() + 1;
    if (!name.empty()) names.insert(name);
  }
  return names;
}

enum class Copy { Done, NotPermitted, Failed };

Copy CopyFailure() {
  return errno == EPERM || errno == EACCES || errno == ENOTSUP ? Copy::NotPermitted : Copy::Failed;
}

// The old file's extended attributes, ACLs among them, and only those.
Copy CopyAttributes(int from, int to) {
  const std::set<std::string> wanted = AttributeNames(from);
  for (const std::string& name : AttributeNames(to)) {
    if (!wanted.count(name) && ::fremovexattr(to, name.c_str()) != 0) return CopyFailure();
  }
  for (const std::string& name : wanted) {
    const ssize_t size = ::fgetxattr(from, name.c_str(), nullptr, 0);
    if (size < 0) return CopyFailure();
    std::string value(size_t(size), '\0');
    const ssize_t got = ::fgetxattr(from, name.c_str(), value.data(), value.size());
    if (got < 0) return CopyFailure();
    if (::fsetxattr(to, name.c_str(), value.data(), size_t(got), 0) != 0) return CopyFailure();
  }
  return Copy::Done;
}

// Owner and group first, since changing them clears the set-user-ID bit; the mode last, and
// checked, since the system silently drops a set-group-ID bit the writer may not give.
Copy CopyIdentity(int from, const struct stat& old, int to) {
  struct stat now {};
  if (::fstat(to, &now) != 0) return Copy::Failed;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      ::fchown(to, old.st_uid, old.st_gid) != 0)
    return CopyFailure();
  if (const Copy copied = CopyAttributes(from, to); copied != Copy::Done) return copied;
  if (::fchmod(to, old.st_mode & 07777) != 0) return CopyFailure();
  if (::fstat(to, &now) != 0) return Copy::Failed;
  return (now.st_mode & 07777) == (old.st_mode & 07777) ? Copy::Done : Copy::NotPermitted;
}

// The old bytes back into a file that an in-place write failed on or was cut short in.
bool PutBack(int fd, const QByteArray& old) {
  const bool written = WriteAll(fd, old, true) && Files().Truncate(fd, off_t(old.size())) == 0;
  return Files().Sync(fd) == 0 && written;
}

// The old bytes, whole and lasting beside the file under a name of their own before a single
// byte of the file is overwritten: a writer killed midway leaves them for the next reader to put
// back (ClearLeftovers). Readable by the owner alone, as the settings may be private. Locked for
// as long as the returned descriptor is open, so that no clean-up puts them back meanwhile.
std::optional<std::pair<FileDescriptor, QByteArray>> KeepUndoCopy(const QByteArray& path,
                                                                  const QByteArray& old) {
  auto created = CreateLockedTemporary(path, 0600);
  if (!created) return std::nullopt;
  FileDescriptor& temporary = created->file;
  const QByteArray& temporaryPath = created->path;
  // Only a whole copy takes the undo name: a part of one is a temporary, removed, never put back.
  QByteArray undoPath = RandomTemporaryName(path, kUndoMarker);
  if (!WriteAll(temporary.get(), old) || Files().Sync(temporary.get()) != 0 ||
      Files().Close(temporary.release()) != 0 ||
      Files().Rename(temporaryPath.constData(), undoPath.constData()) != 0) {
    RemoveKeepingErrno(temporaryPath);
    return std::nullopt;
  }
  if (!SyncFolderOf(path)) {
    RemoveKeepingErrno(undoPath);
    return std::nullopt;
  }
  return std::make_pair(std::move(created->keepsLock), std::move(undoPath));
}

bool WriteInPlace(const QByteArray& path, const QByteArray& bytes) {
  FileDescriptor fd(::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return false;
  const FileContents old = ReadOpenFile(fd.get());
  if (old.state != FileContents::State::Read) return false;
  const auto undo = KeepUndoCopy(path, old.bytes);
  if (!undo) return false;
  // The file holds the bytes it is to keep: the copy goes, and its going must last too, or a
  // later reader would put the copy back.
  const auto dropUndo = [&] {
    return ::unlink(undo->second.constData()) == 0 && SyncFolderOf(path);
  };
  const auto putBack = [&] {
    const ErrnoKept kept;
    if (PutBack(fd.get(), old.bytes)) dropUndo();
  };
  // Room first: a full disk is found before a single old byte is overwritten.
  if (bytes.size() > old.bytes.size()) {
    const int error = Files().Allocate(fd.get(), off_t(bytes.size()));
    // A file system that cannot reserve space still takes the write; its errors are checked.
    if (error != 0 && error != EOPNOTSUPP) {
      errno = error;
      putBack();
      return false;
    }
  }
  if (!WriteAll(fd.get(), bytes, true) || Files().Truncate(fd.get(), off_t(bytes.size())) != 0 ||
      Files().Sync(fd.get()) != 0) {
    putBack();
    return false;
  }
  // A failed close may have lost bytes: the copy stays, to be put back by the next reader.
  return Files().Close(fd.release()) == 0 && dropUndo();
}

enum class Replace { Done, Failed, NeedsInPlace };

Replace ReplaceByRename(const QByteArray& path, const QByteArray& bytes) {
  // Open, the old file is held by a shared lock, so that a link made to it below is taken for
  // a temporary in use by any clean-up running meanwhile. Never through a link: one put in the
  // file's place since WriteTargetOf looked is not followed.
  FileDescriptor old(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (old.get() < 0 && errno != ENOENT) return Replace::Failed;
  struct stat oldInfo {};
  if (old.get() >= 0) {
    if (::fstat(old.get(), &oldInfo) != 0) return Replace::Failed;
    if (!S_ISREG(oldInfo.st_mode)) {
      errno = EINVAL;
      return Replace::Failed;
    }
    if (oldInfo.st_nlink > 1) return Replace::NeedsInPlace;
    ::flock(old.get(), LOCK_SH);
  }
  auto created = CreateLockedTemporary(path);
  if (!created) return Replace::Failed;
  FileDescriptor& temporary = created->file;
  const QByteArray& temporaryPath = created->path;
  const auto fail = [&](Replace result) {
    RemoveKeepingErrno(temporaryPath);
    return result;
  };
  if (!WriteAll(temporary.get(), bytes)) return fail(Replace::Failed);
  if (old.get() >= 0) {
    const Copy copied = CopyIdentity(old.get(), oldInfo, temporary.get());
    if (copied == Copy::NotPermitted) return fail(Replace::NeedsInPlace);
    if (copied == Copy::Failed) return fail(Replace::Failed);
  }
  if (Files().Sync(temporary.get()) != 0) return fail(Replace::Failed);
  if (Files().Close(temporary.release()) != 0) return fail(Replace::Failed);

  // A second name for the old file, to put it back if the rename cannot be made lasting.
  QByteArray backup;
  if (old.get() >= 0) {
    backup = RandomTemporaryName(path);
    if (::link(path.constData(), backup.constData()) != 0) backup.clear();
  }
  if (Files().Rename(temporaryPath.constData(), path.constData()) != 0) {
    if (!backup.isEmpty()) RemoveKeepingErrno(backup);
    return fail(Replace::Failed);
  }
  const FileDescriptor folder(Files().OpenFolder(FolderOf(path).constData()));
  // The rename cannot be made lasting, nor undone for sure: the new file is whole, so it stays.
  if (folder.get() < 0) {
    if (!backup.isEmpty()) RemoveKeepingErrno(backup);
    return Replace::Failed;
  }
  const bool lasting = Files().SyncFolder(folder.get()) == 0;
  const ErrnoKept syncError;
  if (!lasting && !backup.isEmpty() && ::rename(backup.constData(), path.constData()) == 0)
    backup.clear();
  if (!backup.isEmpty()) ::unlink(backup.constData());
  return lasting ? Replace::Done : Replace::Failed;
}

// The bytes of an undo copy back into the file they were taken from, in place as they were
// taken, the copy removed only once the file has them for good.
bool PutBackUndoCopy(int undo, const QByteArray& path) {
  const FileContents old = ReadOpenFile(undo);
  if (old.state != FileContents::State::Read) return false;
  FileDescriptor file(::open(path.constData(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  return PutBack(file.get(), old.bytes) && Files().Close(file.release()) == 0;
}

// Where a link found at `link` and reading `target` leads.
QByteArray NextInChain(const QByteArray& link, const QByteArray& target) {
  return target.startsWith('/') ? target : FolderOf(link) + target;
}

}  // namespace

// Only what no writer holds locked: its writer was killed. An undo copy is put back, so that the
// file is whole again before it is read; other temporaries are removed.
void ClearLeftovers(const QByteArray& path) {
  const QByteArray name = NameOf(path);
  DIR* folder = ::opendir(FolderOf(path).constData());
  if (!folder) return;
  while (const dirent* entry = ::readdir(folder)) {
    const bool undo = IsTemporaryName(entry->d_name, name, kUndoMarker);
    if (!undo && !IsTemporaryName(entry->d_name, name)) continue;
    const FileDescriptor stray(
        ::openat(::dirfd(folder), entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (stray.get() < 0 || ::fstat(stray.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    // A writer makes its temporaries as itself: one of another user's, in a shared folder, may
    // be a trap laid for the next save, and is never put back nor taken away.
    if (info.st_uid != ::geteuid()) continue;
    if (::flock(stray.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (!undo || PutBackUndoCopy(stray.get(), path)) ::unlinkat(::dirfd(folder), entry->d_name, 0);
  }
  ::closedir(folder);
}

QByteArray ThroughLinks(QByteArray path) {
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    char target[PATH_MAX];
    const ssize_t size = ::readlink(path.constData(), target, sizeof target);
    if (size < 0) return path;
    path = NextInChain(path, QByteArray(target, size));
  }
  return QByteArray();
}

namespace {

// The kernel's protected_symlinks rule: in a sticky folder that anyone may write, a link is
// followed only by its owner, or when it belongs to the folder's owner.
bool MayFollow(const QByteArray& link, const struct stat& linkInfo) {
  struct stat folder {};
  if (::stat(FolderOf(link).constData(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !shared || linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == folder.st_uid;
}

}  // namespace

WriteTarget WriteTargetOf(const QByteArray& path) {
  QByteArray at = path;
  bool throughLink = false;
  for (int depth = 0; depth <= kMaxLinkDepth; ++depth) {
    struct stat info {};
    if (::lstat(at.constData(), &info) != 0) {
      // Nothing there: a new file, unless a link said there would be one.
      if (errno == ENOENT && throughLink) return {at, WriteRefusal::LinkDangles};
      return {at, WriteRefusal::None};
    }
    if (S_ISREG(info.st_mode)) return {at, WriteRefusal::None};
    if (!S_ISLNK(info.st_mode)) return {at, WriteRefusal::NotRegular};
    if (!MayFollow(at, info)) return {at, WriteRefusal::LinkUnsafe};
    char target[PATH_MAX];
    const ssize_t size = ::readlink(at.constData(), target, sizeof target);
    if (size < 0) return {at, WriteRefusal::LinkDangles};
    at = NextInChain(at, QByteArray(target, size));
    throughLink = true;
  }
  return {path, WriteRefusal::LinkLoops};
}

bool MayWrite(const QByteArray& path) {
  struct stat info {};
  return ::stat(path.constData(), &info) == 0 && (info.st_mode & 0222) &&
         ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0;
}

bool MayWriteWholeFile(const QByteArray& path) {
  const QByteArray target = ThroughLinks(path);
  if (target.isEmpty()) return false;
  const bool exists = ::access(target.constData(), F_OK) == 0;
  return (!exists || MayWrite(target)) && MayWrite(FolderOf(target));
}

WriteOutcome WriteWholeFile(const QByteArray& path, const QByteArray& bytes) {
  const WriteTarget target = WriteTargetOf(path);
  if (target.Refusal != WriteRefusal::None) return {false, target.Refusal, 0};
  if (!MayWriteWholeFile(target.Path)) {
    // A folder that is not there says so; otherwise the mode bits or the system refuse.
    struct stat folder {};
    const int error = ::stat(FolderOf(target.Path).constData(), &folder) != 0 ? errno : EACCES;
    return {false, WriteRefusal::None, error};
  }
  // A temporary left as a second name of the file would make it look shared.
  ClearLeftovers(target.Path);

  errno = 0;
  Replace result = ReplaceByRename(target.Path, bytes);
  if (result == Replace::NeedsInPlace)
    result = WriteInPlace(target.Path, bytes) ? Replace::Done : Replace::Failed;
  if (result != Replace::Done) return {false, WriteRefusal::None, errno ? errno : EIO};
  ClearLeftovers(target.Path);
  return {true, WriteRefusal::None, 0};
}
