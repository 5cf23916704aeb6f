#include "files/WholeFileWrite.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>

#include "files/FileCalls.h"
#include "files/FileDescriptor.h"
#include "files/FilePath.h"
#include "files/WholeFileParts.h"

// Windows keeps a file's attributes and access rights across the replacing rename itself
// (FileCalls::Rename), so the new bytes always go through a temporary: no owner or mode bits to
// copy, no extended attributes, no case that needs an in-place write.

namespace {

bool Exists(const QByteArray& path) {
  return ::GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Whether Windows grants this access to the file or folder: its own check, access rights
// included, made without changing anything.
bool Grants(const QByteArray& path, DWORD access) {
  const HANDLE handle = ::CreateFileW(WidePath(path).c_str(), access,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(handle);
  return true;
}

}  // namespace

// One that a writer still has open cannot be deleted: Windows refuses while the file is open.
void ClearLeftovers(const QByteArray& path) {
  const QByteArray folder = FolderOf(path), name = NameOf(path);
  WIN32_FIND_DATAW entry;
  const HANDLE search = ::FindFirstFileW(WidePath(folder + '*').c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const QByteArray found = QString::fromWCharArray(entry.cFileName).toUtf8();
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsTemporaryName(found, name))
      ::DeleteFileW(WidePath(folder + found).c_str());
  } while (::FindNextFileW(search, &entry));
  ::FindClose(search);
}

// Windows programs meet no symbolic links in their own folders; a path names its file.
QByteArray ThroughLinks(QByteArray path) {
  return path;
}

bool MayWrite(const QByteArray& path) {
  const DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Grants(path, FILE_ADD_FILE);
  return !(attributes & FILE_ATTRIBUTE_READONLY) && Grants(path, FILE_WRITE_DATA);
}

bool MayWriteWholeFile(const QByteArray& path) {
  return (!Exists(path) || MayWrite(path)) && MayWrite(FolderOf(path));
}

// A folder or a device name (NUL, COM1) is no file to replace.
WriteTarget WriteTargetOf(const QByteArray& path) {
  const DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return {path, WriteRefusal::NotRegular};
  return {path, WriteRefusal::None};
}

WriteOutcome WriteWholeFile(const QByteArray& path, const QByteArray& bytes) {
  const WriteTarget target = WriteTargetOf(path);
  if (target.Refusal != WriteRefusal::None) return {false, target.Refusal, 0};
  // A folder that is not there is told as such, not as a right refused.
  if (!Exists(FolderOf(path))) return {false, WriteRefusal::None, ENOENT};
  if (!MayWriteWholeFile(path)) return {false, WriteRefusal::None, EACCES};
  ClearLeftovers(path);
  QByteArray temporary;
  FileDescriptor fd;
  for (int attempt = 0; attempt < 100 && fd.get() < 0; ++attempt) {
    temporary = RandomTemporaryName(path);
    fd = FileDescriptor(::_wopen(WidePath(temporary).c_str(),
                                 _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE));
    if (fd.get() < 0 && errno != EEXIST) return {false, WriteRefusal::None, errno};
  }
  if (fd.get() < 0) return {false, WriteRefusal::None, EEXIST};
  errno = 0;
  const bool written = WriteAll(fd.get(), bytes) && Files().Sync(fd.get()) == 0;
  int error = errno;
  const bool closed = Files().Close(fd.release()) == 0;
  if (closed && written && Files().Rename(temporary.constData(), path.constData()) == 0) {
    ClearLeftovers(path);
    return {true, WriteRefusal::None, 0};
  }
  if (error == 0) error = errno ? errno : EIO;
  ::DeleteFileW(WidePath(temporary).c_str());
  return {false, WriteRefusal::None, error};
}
