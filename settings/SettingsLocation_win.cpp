#include "settings/SettingsLocation.h"

#include <shlobj.h>
#include <windows.h>

#include <QDir>
#include <QString>

#include "files/FilePath.h"
#include "files/ProgramFolder.h"
#include "files/RegularFile.h"
#include "files/WholeFileParts.h"
#include "files/WholeFileWrite.h"

// Windows gives a program under Program Files no right to write its own folder, and a 64-bit
// program with a manifest is not redirected elsewhere: its settings then go to the user's
// roaming application data, as a program installed for every user keeps them there.

namespace {

// Whether a new file may be made in the folder, found by making one: the folder's access rights,
// UAC and a read-only medium decide, which no attribute or mode bit tells. The trial file is
// hidden, bears a temporary's name that clean-ups know, and goes when its handle is closed, even
// if the program is killed meanwhile.
bool FolderTakesNewFiles(const QByteArray& folder, const QByteArray& name) {
  const HANDLE trial = ::CreateFileW(
      WidePath(RandomTemporaryName(folder + name)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (trial == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(trial);
  return true;
}

// %APPDATA%\Ondulor\, made when missing; empty when Windows cannot say where that is.
QByteArray UserFolder() {
  PWSTR found = nullptr;
  const bool known =
      SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &found));
  const QString roaming = known ? QString::fromWCharArray(found) : QString();
  ::CoTaskMemFree(found);
  if (roaming.isEmpty()) return QByteArray();
  const QByteArray folder = EncodePath(QDir::fromNativeSeparators(roaming)) + "/Ondulor/";
  ::CreateDirectoryW(WidePath(folder).c_str(), nullptr);
  return folder;
}

// Where the file may live: beside the program when it may write there, else the user's file.
// Empty parts are places that cannot be known; a path is never made from an empty folder, so
// that it cannot name a file in the current folder.
struct Places {
  QByteArray beside;  // the program's file, empty when its folder is unknown
  QByteArray own;     // the user's file, empty when the program may write its folder
};

Places PlacesOf(const QByteArray& name) {
  const QByteArray program = ProgramFolder();
  const QByteArray beside = program.isEmpty() ? QByteArray() : program + name;
  if (!program.isEmpty() && FolderTakesNewFiles(program, name)) return {beside, QByteArray()};
  const QByteArray user = UserFolder();
  return {beside, user.isEmpty() ? QByteArray() : user + name};
}

}  // namespace

QByteArray SettingsFileToRead(const QByteArray& name) {
  const Places places = PlacesOf(name);
  if (places.own.isEmpty()) return places.beside;
  return places.beside.isEmpty() || IsRegularFile(places.own) ? places.own : places.beside;
}

// The user's file starts as a copy of the administrator's, written whole or not at all.
QByteArray SettingsFileToWrite(const QByteArray& name) {
  const Places places = PlacesOf(name);
  if (places.own.isEmpty()) return places.beside;
  if (!places.beside.isEmpty() && !IsRegularFile(places.own)) {
    const FileContents defaults = ReadRegularFile(places.beside);
    if (defaults.state == FileContents::State::Read) WriteWholeFile(places.own, defaults.bytes);
  }
  return places.own;
}
