#include "settings/SettingsLocation.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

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

// Whether the user's own file is there, links followed: a link the user keeps there is theirs.
bool UserFileExists(const QByteArray& own) {
  return ::access(own.constData(), F_OK) == 0;
}

// Whether anything bears the name beside the program: a portable copy's file, even a link.
bool AnythingBeside(const QByteArray& beside) {
  struct stat info {};
  return ::lstat(beside.constData(), &info) == 0;
}

}  // namespace

// A path is never made from an unknown program folder, so that it cannot name a file at the
// root or in the current folder.
SettingsPlace FindSettingsPlace(const QByteArray& name) {
  const QByteArray program = ReachableProgramFolder();
  QByteArray own = UserFolder() + name;
  if (program.isEmpty()) return {std::move(own), true, QByteArray()};
  if (SystemProgramFolders().contains(program)) return {std::move(own), true, SystemDefaults(name)};
  QByteArray beside = program + name;
  if (!MayWrite(program)) return {std::move(own), true, std::move(beside)};
  if (AnythingBeside(beside) || !UserFileExists(own))
    return {std::move(beside), false, QByteArray()};
  return {std::move(own), true, QByteArray()};
}

QByteArray SettingsFileToRead(const SettingsPlace& place) {
  if (place.usersOwn && !UserFileExists(place.file) && IsSharedFile(place.defaults))
    return place.defaults;
  return place.file;
}

QByteArray SettingsFileToWrite(const SettingsPlace& place) {
  if (place.usersOwn && !UserFileExists(place.file)) {
    MakeFoldersFor(place.file);
    MakeUserFile(place.file, place.defaults);
  }
  return place.file;
}
