#include "settings/SaveFolderSection.h"

#include <QDir>

namespace {

constexpr QByteArrayView kSaveFolderKey = "SaveFolder";

}  // namespace

std::optional<QString> IniReadSaveFolder(const IniFileText& file) {
  const std::optional<QString> folder = IniReadText(file, kFilesSection, kSaveFolderKey);
  if (!folder || folder->isEmpty()) return std::nullopt;
  return QDir::fromNativeSeparators(*folder);
}

bool IniSetSaveFolder(IniFileText& file, const QString& folder) {
  // A line break would end the line and start another of the folder's choosing.
  if (folder.contains(u'\r') || folder.contains(u'\n')) return false;
  return IniSetText(file, kFilesSection, kSaveFolderKey, QDir::toNativeSeparators(folder));
}
