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

bool ProgramFolderWritable() {
  return MayWrite(ProgramFolder());
}

}  // namespace

QByteArray SettingsFileToRead(const QByteArray& name) {
  if (!ProgramFolderWritable()) {
    const QByteArray own = UserFolder() + name;
    if (::access(own.constData(), F_OK) == 0) return own;
  }
  return ProgramFolder() + name;
}

QByteArray SettingsFileToWrite(const QByteArray& name) {
  if (ProgramFolderWritable()) return ProgramFolder() + name;
  const QByteArray own = UserFolder() + name;
  if (::access(own.constData(), F_OK) == 0) return own;
  MakeFoldersFor(own);
  const FileContents shared = ReadRegularFile(ProgramFolder() + name);
  if (shared.state == FileContents::State::Read) WriteWholeFile(own, shared.bytes);
  return own;
}
