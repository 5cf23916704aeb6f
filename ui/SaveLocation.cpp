#include "ui/SaveLocation.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "export/ChartExport.h"
#include "platform/PicturesFolder.h"
#include "settings/SavedSettings.h"
#include "ui/WebSite.h"

namespace {

// A folder deleted, unmounted or closed to the user since the last save is passed over.
bool CanOpen(const QString& folder) {
  const QFileInfo info(folder);
  return info.isAbsolute() && info.isDir() && info.isReadable();
}

}  // namespace

QString SaveStartPath(const SettingsPlace& settings, const QString& suggestedName) {
  const std::optional<QString> last = ReadSaveFolder(settings);
  const QString folder = last && CanOpen(*last) ? *last : PicturesFolder();
  return QDir(folder).filePath(suggestedName);
}

void KeepSaveFolder(const SettingsPlace& settings, const QString& savedPath) {
  // Not being able to keep it only means the next dialog opens in the pictures folder.
  WriteSaveFolder(settings, QFileInfo(savedPath).absolutePath());
}

QString SuggestedFileName(TDateTime first, TDateTime last, QStringView extension) {
  QString name = QString::fromLatin1(kApplicationName);
  const std::optional<QByteArray> from = IsoDate(first);
  const std::optional<QByteArray> to = IsoDate(last);
  if (from && to) {
    name += ' ' + QString::fromLatin1(*from);
    if (*to != *from) name += QStringLiteral("--") + QString::fromLatin1(*to);
  }
  return name + '.' + extension.toString();
}
