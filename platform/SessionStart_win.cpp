/*
 * Keeps the autostart setting as one value under the user's Run key, named after the program and
 * holding its command line. The value's presence alone means on; its content is not compared.
 */
#include <QDir>
#include <QSettings>

#include "platform/SessionStart.h"

namespace {

const QString kRunKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");

}  // namespace

QString DesktopExecValue(const QString& program, const QStringList& arguments) {
  // The quotes keep a path with spaces, such as C:\Program Files, in one piece.
  return (QStringList{u'"' + QDir::toNativeSeparators(program) + u'"'} + arguments).join(u' ');
}

QString SessionStartPlace(const SessionStartEntry& entry) {
  return kRunKey + u'\\' + entry.Name;
}

bool StartsWithSession(const SessionStartEntry& entry) {
  return QSettings(kRunKey, QSettings::NativeFormat).contains(entry.Name);
}

// The uninstaller removes the value too (packaging/windows/ondulor.nsi).
bool SetStartsWithSession(const SessionStartEntry& entry, bool on) {
  QSettings run(kRunKey, QSettings::NativeFormat);
  if (on)
    run.setValue(entry.Name, DesktopExecValue(entry.Program, entry.Arguments));
  else
    run.remove(entry.Name);
  // QSettings may delay its writes; syncing first lets status() report a failed one.
  run.sync();
  return run.status() == QSettings::NoError;
}
