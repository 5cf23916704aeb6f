#include "components/TIniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "components/IniText.h"

namespace {

constexpr QFileDevice::Permissions kAnyRead =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions kAnyWrite =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
constexpr int kMaxLinkDepth = 40;

struct FileBytes {
  bool exists = false;
  bool readable = true;
  QByteArray bytes;
};

// The mode bits count as well as the access check, so that a read-only file stays read-only to
// the administrator too.
FileBytes Load(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return {};
  FileBytes file{true, false, {}};
  if (!info.isFile() || !(info.permissions() & kAnyRead)) return file;
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return file;
  file.bytes = in.readAll();
  file.readable = in.error() == QFileDevice::NoError;
  return file;
}

bool MayWrite(const QFileInfo& info) {
  return info.isWritable() && (info.permissions() & kAnyWrite);
}

// The file a chain of symbolic links ends at, so that the rename replaces it and not the link.
QString ThroughLinks(QString path) {
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    path = info.symLinkTarget();
  }
  return QString();
}

}  // namespace

int32_t TIniFile::ReadInteger(const QString& section, const QString& key,
                              int32_t defaultValue) const {
  const FileBytes file = Load(fileName_);
  if (!file.readable) return defaultValue;
  const auto value = IniReadValue(file.bytes, section.toUtf8(), key.toUtf8());
  if (!value) return defaultValue;
  return IniParseInteger(*value).value_or(defaultValue);
}

bool TIniFile::WriteInteger(const QString& section, const QString& key, int32_t value) {
  return WriteIntegers(section, {{key, value}});
}

bool TIniFile::WriteIntegers(const QString& section,
                             std::initializer_list<std::pair<QString, int32_t>> values) {
  const QString target = ThroughLinks(fileName_);
  if (target.isEmpty()) return false;
  const FileBytes file = Load(target);
  if (!file.readable) return false;
  const QFileInfo targetInfo(target);
  // A rename replaces even a read-only file: its own permission has to be asked first.
  if (file.exists && !MayWrite(targetInfo)) return false;
  if (!MayWrite(QFileInfo(targetInfo.absolutePath()))) return false;

  QByteArray text = file.bytes;
  for (const auto& [key, value] : values)
    text = IniWriteValue(text, section.toUtf8(), key.toUtf8(), QByteArray::number(value));
  // The file already says so: replacing it would only wait for the disk.
  if (file.exists && text == file.bytes) return true;
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (file.exists && !out.setPermissions(targetInfo.permissions())) return false;
  if (out.write(text) != text.size()) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}
