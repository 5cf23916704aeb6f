#include "settings/SettingsLocation.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/ProgramFolder.h"
#include "settings/RegularFile.h"
#include "settings/WholeFileWrite.h"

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
  if (program.isEmpty()) return own;
  const FileContents shared = ReadRegularFile(program + name);
  if (shared.state == FileContents::State::Read) WriteWholeFile(own, shared.bytes);
  return own;
}
