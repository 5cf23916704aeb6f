#include "settings/SettingsLocation.h"

#include <shlobj.h>
#include <windows.h>

#include <QDir>
#include <QString>
#include <utility>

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

// %APPDATA%\Ondulor\; empty when Windows cannot say where that is.
QByteArray UserFolder() {
  PWSTR found = nullptr;
  const bool known =
      SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &found));
  const QString roaming = known ? QString::fromWCharArray(found) : QString();
  ::CoTaskMemFree(found);
  if (roaming.isEmpty()) return QByteArray();
  return EncodePath(QDir::fromNativeSeparators(roaming)) + "/Ondulor/";
}

// Whether anything bears the name beside the program: a portable copy's file.
bool AnythingBeside(const QByteArray& beside) {
  return ::GetFileAttributesW(WidePath(beside).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

// A path is never made from an empty folder, so that it cannot name a file in the current
// folder; when neither folder can be known, the path is empty and no file is read or written.
SettingsPlace FindSettingsPlace(const QByteArray& name) {
  const QByteArray program = ProgramFolder();
  const QByteArray user = UserFolder();
  QByteArray own = user.isEmpty() ? QByteArray() : user + name;
  if (program.isEmpty()) return {own, !own.isEmpty(), QByteArray()};
  QByteArray beside = program + name;
  if (own.isEmpty()) return {std::move(beside), false, QByteArray()};
  if (!FolderTakesNewFiles(program, name)) return {std::move(own), true, std::move(beside)};
  if (AnythingBeside(beside) || !IsRegularFile(own))
    return {std::move(beside), false, QByteArray()};
  return {std::move(own), true, QByteArray()};
}

QByteArray SettingsFileToRead(const SettingsPlace& place) {
  if (place.usersOwn && !place.defaults.isEmpty() && !IsRegularFile(place.file))
    return place.defaults;
  return place.file;
}

// The user's file starts as a copy of the administrator's, written whole or not at all, in a
// folder made for it.
QByteArray SettingsFileToWrite(const SettingsPlace& place) {
  if (place.usersOwn && !IsRegularFile(place.file)) {
    ::CreateDirectoryW(WidePath(FolderOf(place.file)).c_str(), nullptr);
    const FileContents defaults =
        place.defaults.isEmpty() ? FileContents() : ReadRegularFile(place.defaults);
    if (defaults.state == FileContents::State::Read) WriteWholeFile(place.file, defaults.bytes);
  }
  return place.file;
}
