#include "settings/SettingsLocation.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/FileCalls.h"
#include "files/FileDescriptor.h"
#include "files/LockedTemporary.h"
#include "files/ProgramFolder.h"
#include "files/WholeFileParts.h"
#include "files/WholeFileWrite.h"

namespace {

QByteArray HomeFolder() {
  const QByteArray home = qgetenv("HOME");
  if (home.startsWith('/')) return home;
  const passwd* user = ::getpwuid(::getuid());
  return user && user->pw_dir ? QByteArray(user->pw_dir) : QByteArray();
}

QByteArray UserFolder() {
  QByteArray config = qgetenv("XDG_CONFIG_HOME");
  if (!config.startsWith('/')) config = HomeFolder() + "/.config";
  return config + "/ondulor/";
}

// What cannot be made here makes the write that follows fail, which is reported then.
void MakeFoldersFor(const QByteArray& file) {
  for (qsizetype slash = file.indexOf('/', 1); slash > 0; slash = file.indexOf('/', slash + 1))
    ::mkdir(file.first(slash).constData(), 0700);
}

// The program's folder when it is known and can be reached, else empty: a path the system
// cannot take must not turn into the root of the file system or the current folder.
QByteArray ReachableProgramFolder() {
  const QByteArray folder = ProgramFolder();
  struct stat info {};
  if (folder.isEmpty() || ::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
    return QByteArray();
  return folder;
}

// The administrator's file, when it is a regular file that may be read: never through a link,
// so that no other file of the system is copied into a user's.
FileDescriptor OpenSharedFile(const QByteArray& path) {
  FileDescriptor file(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      !(info.st_mode & 0444))
    return FileDescriptor();
  return file;
}

// All of from after what to holds, a piece at a time however large it is.
bool CopyAll(int from, int to) {
  QByteArray piece(qsizetype(kWriteChunk), Qt::Uninitialized);
  for (;;) {
    const ssize_t got = ::read(from, piece.data(), size_t(piece.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!WriteAll(to, piece.first(got))) return false;
  }
}

// The user's file for the user alone (mode 600), whole or not at all: a copy of the shared file
// when there is one, so that the lines the program does not own come along, else empty. Made
// under a temporary name, locked against clean-ups meanwhile, and given its own name only when
// complete; a file another start made meanwhile is kept.
void MakeUserFile(const QByteArray& own, const QByteArray& shared) {
  auto created = CreateLockedTemporary(own, 0600);
  if (!created) return;
  FileDescriptor& temporary = created->file;
  const QByteArray& temporaryPath = created->path;
  const FileDescriptor source = shared.isEmpty() ? FileDescriptor() : OpenSharedFile(shared);
  if ((source.get() < 0 || CopyAll(source.get(), temporary.get())) &&
      Files().Sync(temporary.get()) == 0 && Files().Close(temporary.release()) == 0 &&
      ::link(temporaryPath.constData(), own.constData()) == 0)
    SyncFolderOf(own);
  ::unlink(temporaryPath.constData());
}

}  // namespace

QByteArray SettingsFileToRead(const QByteArray& name) {
  const QByteArray program = ReachableProgramFolder();
  if (!program.isEmpty() && MayWrite(program)) return program + name;
  const QByteArray own = UserFolder() + name;
  if (program.isEmpty() || ::access(own.constData(), F_OK) == 0) return own;
  return program + name;
}

QByteArray SettingsFileToWrite(const QByteArray& name) {
  const QByteArray program = ReachableProgramFolder();
  if (!program.isEmpty() && MayWrite(program)) return program + name;
  const QByteArray own = UserFolder() + name;
  if (::access(own.constData(), F_OK) == 0) return own;
  MakeFoldersFor(own);
  MakeUserFile(own, program.isEmpty() ? QByteArray() : program + name);
  return own;
}
