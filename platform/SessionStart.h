#pragma once

#include <QString>
#include <QStringList>

// Whether the program starts with the user's session: on Linux an XDG autostart entry
// ($XDG_CONFIG_HOME/autostart/<id>.desktop), on Windows the Run value under HKEY_CURRENT_USER.
struct SessionStartEntry {
  QString Id;       // the application id: the entry's file name and icon
  QString Name;     // the program's name
  QString Program;  // the program file's absolute path
  QStringList Arguments;
};

// An entry of the user's that says Hidden=true, or of the system's that the user hid so, is off.
bool StartsWithSession(const SessionStartEntry& entry);

// Writes or removes the entry; a system-wide one is hidden by a user entry that says
// Hidden=true. False when that could not be done.
bool SetStartsWithSession(const SessionStartEntry& entry, bool on);

// Where the entry is kept, as the user would look for it.
QString SessionStartPlace(const SessionStartEntry& entry);

// The command of an entry's Exec key, quoted and escaped as desktop entries are; empty for a
// path with a line break, which the key cannot hold.
QString DesktopExecValue(const QString& program, const QStringList& arguments);
