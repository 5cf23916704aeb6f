/*
 * Keeps the autostart setting as a desktop entry file in the user's configuration folder. Reading
 * asks the user's file first and the system folders only when that one cannot be read. Switching
 * on writes a full entry there; switching off removes it, or replaces it with a hiding entry when
 * a system folder would still start the program. The system's own files are only read, never
 * written.
 */
#include <QDir>
#include <QFile>

#include "files/FilePath.h"
#include "files/WholeFileWrite.h"
#include "platform/SessionStart.h"

namespace {

QString UserConfigHome() {
  // An unset or relative value is ignored, as the XDG base directory rules ask.
  const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
  return home.startsWith(u'/') ? home : QDir::homePath() + QStringLiteral("/.config");
}

QStringList SystemConfigDirs() {
  QStringList dirs;
  for (const QString& dir : qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts))
    if (dir.startsWith(u'/')) dirs << dir;
  return dirs.isEmpty() ? QStringList{QStringLiteral("/etc/xdg")} : dirs;
}

QString EntryFile(const QString& configDir, const SessionStartEntry& entry) {
  return configDir + QStringLiteral("/autostart/") + entry.Id + QStringLiteral(".desktop");
}

// The [Desktop Entry] group's Hidden key, which hides a system entry of the same name as well.
bool SaysHidden(const QByteArray& file) {
  bool inEntry = false;
  for (QByteArray line : file.split('\n')) {
    line = line.trimmed();
    // Any other group header ends the entry, so a Hidden key in a later group does not count.
    if (line.startsWith('[')) inEntry = line == "[Desktop Entry]";
    // The text after "Hidden" must go on with "=", spaces aside: "Hidden = true" matches,
    // "HiddenX=true" does not.
    if (inEntry && line.startsWith("Hidden") && line.mid(6).trimmed().startsWith('=') &&
        line.mid(line.indexOf('=') + 1).trimmed() == "true")
      return true;
  }
  return false;
}

std::optional<QByteArray> ReadEntry(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool SystemEntryShown(const SessionStartEntry& entry) {
  for (const QString& dir : SystemConfigDirs()) {
    // The first folder with a readable entry decides, even when that entry is hidden; later
    // folders have lower precedence.
    if (const std::optional<QByteArray> file = ReadEntry(EntryFile(dir, entry)))
      return !SaysHidden(*file);
  }
  return false;
}

bool WriteEntry(const QString& path, const QByteArray& bytes) {
  // The autostart folder may not exist yet.
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  return WriteWholeFile(EncodePath(path), bytes).Written;
}

}  // namespace

QString DesktopExecValue(const QString& program, const QStringList& arguments) {
  static const QString kReserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
  QStringList words;
  for (const QString& word : QStringList{program} + arguments) {
    if (word.contains(u'\n') || word.contains(u'\r')) return {};
    QString quoted = word;
    if (std::any_of(word.begin(), word.end(), [](QChar c) { return kReserved.contains(c); })) {
      quoted.clear();
      for (QChar c : word) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
      }
      quoted = u'"' + quoted + u'"';
    }
    // A single % would start a field code such as %f.
    words << quoted.replace(u'%', QStringLiteral("%%"));
  }
  // The key's value is a string, whose own escape a backslash begins.
  return words.join(u' ').replace(u'\\', QStringLiteral("\\\\"));
}

QString SessionStartPlace(const SessionStartEntry& entry) {
  return EntryFile(UserConfigHome(), entry);
}

bool StartsWithSession(const SessionStartEntry& entry) {
  if (const std::optional<QByteArray> file = ReadEntry(EntryFile(UserConfigHome(), entry)))
    return !SaysHidden(*file);
  return SystemEntryShown(entry);
}

bool SetStartsWithSession(const SessionStartEntry& entry, bool on) {
  const QString path = EntryFile(UserConfigHome(), entry);
  const QByteArray group = "[Desktop Entry]\nType=Application\nName=" + entry.Name.toUtf8() +
                           "\nIcon=" + entry.Id.toUtf8() + "\n";
  if (on) {
    const QString exec = DesktopExecValue(entry.Program, entry.Arguments);
    // Refused before anything is written, so an existing entry stays as it was.
    if (exec.isEmpty()) return false;
    return WriteEntry(path, group + "Exec=" + exec.toUtf8() + "\nX-GNOME-Autostart-enabled=true\n");
  }
  // The user's own entry goes; a system-wide one can only be hidden.
  if (SystemEntryShown(entry)) return WriteEntry(path, group + "Hidden=true\n");
  // A file that is already gone counts as switched off.
  return !QFile::exists(path) || QFile::remove(path);
}
