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
#include "settings/SystemInstall.h"

namespace {

QByteArray HomeFolder() {
  QByteArray home = qgetenv("HOME");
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
  QByteArray folder = ProgramFolder();
  struct stat info {};
  if (folder.isEmpty() || ::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
    return QByteArray();
  return folder;
}

// What the administrator's file must be to be read or copied: a regular file that may be read.
bool IsSharedFile(const struct stat& info) {
  return S_ISREG(info.st_mode) && (info.st_mode & 0444);
}

// The administrator's file, opened, when it is such a file: never through a link, so that no
// other file of the system is copied into a user's.
FileDescriptor OpenSharedFile(const QByteArray& path) {
  FileDescriptor file(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !IsSharedFile(info))
    return FileDescriptor();
  return file;
}

// The same test by name, for the first start's read, which the copy then agrees with: a link
// is no more read than copied.
bool IsSharedFile(const QByteArray& path) {
  struct stat info {};
  return !path.isEmpty() && ::lstat(path.constData(), &info) == 0 && IsSharedFile(info);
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

// The folders an installed program's defaults are looked for in, most important first; a
// relative path there is no folder.
QList<QByteArray> ConfigFolders() {
  QList<QByteArray> folders;
  for (const QByteArray& folder : qgetenv("XDG_CONFIG_DIRS").split(':'))
    if (folder.startsWith('/')) folders.append(folder);
  if (folders.isEmpty()) folders.append("/etc/xdg");
  return folders;
}

// The installed program's defaults: whatever bears the name in the first of those folders that
// holds it, so that an administrator's entry is never passed over for a less important one.
QByteArray SystemDefaults(const QByteArray& name) {
  for (const QByteArray& folder : ConfigFolders()) {
    QByteArray path = folder + "/ondulor/" + name;
    struct stat info {};
    if (::lstat(path.constData(), &info) == 0) return path;
  }
  return QByteArray();
}

// Where the file may live: beside the program, or the user's own file, which starts as a copy
// of the administrator's. A path is never made from an unknown folder, so that it cannot name a
// file at the root or in the current folder.
struct Places {
  QByteArray beside;  // the program's file in a folder it may write; the others are then empty
  QByteArray own;
  QByteArray shared;  // the administrator's file, empty when there is no place for one
};

Places PlacesOf(const QByteArray& name) {
  const QByteArray program = ReachableProgramFolder();
  QByteArray own = UserFolder() + name;
  if (program.isEmpty()) return {QByteArray(), own, QByteArray()};
  if (SystemProgramFolders().contains(program)) return {QByteArray(), own, SystemDefaults(name)};
  if (MayWrite(program)) return {program + name, QByteArray(), QByteArray()};
  return {QByteArray(), own, program + name};
}

}  // namespace

QByteArray SettingsFileToRead(const QByteArray& name) {
  const Places places = PlacesOf(name);
  if (!places.beside.isEmpty()) return places.beside;
  if (::access(places.own.constData(), F_OK) != 0 && IsSharedFile(places.shared))
    return places.shared;
  return places.own;
}

QByteArray SettingsFileToWrite(const QByteArray& name) {
  const Places places = PlacesOf(name);
  if (!places.beside.isEmpty()) return places.beside;
  if (::access(places.own.constData(), F_OK) == 0) return places.own;
  MakeFoldersFor(places.own);
  MakeUserFile(places.own, places.shared);
  return places.own;
}
