#pragma once

#include <QByteArray>

// Where a run keeps a settings file of the given name, decided once, by the start's read, and
// kept for every write of the run: a folder that becomes writable meanwhile, or a file that
// appears, does not send the writes to a second file that lacks what the first one holds.
//
// Beside the program when the program's folder may be written (portable use, a per-user
// install, the build folder), unless there is no file beside it and the user already has a file
// of their own: then that one, so that a program installed anew in a folder it may write keeps
// the settings it kept while installed in one it may not. Otherwise the user's own file, in
// $XDG_CONFIG_HOME/ondulor/, or ~/.config/ondulor/ when that variable is unset or not an
// absolute path: a program installed for every user keeps each user's settings apart; so too
// when the program's folder cannot be known or reached. A program installed for the system
// (SystemInstall.h) always uses the user's file, root's included. On Windows the user's file is
// in %APPDATA%\Ondulor\, and whether the program's folder may be written is found by trying, as
// its access rights and UAC decide.
struct SettingsPlace {
  QByteArray file;        // the file every write goes to, in the file system's own bytes
  bool usersOwn = false;  // the user's own file, made ready before it is first written
  QByteArray defaults;    // the administrator's file the user's own starts from; may be empty
};
SettingsPlace FindSettingsPlace(const QByteArray& name);

// The file to read: the place's file when it exists, else the administrator's, so that an
// administrator can lay defaults for new users: for a program installed for the system,
// ondulor/<name> in the first folder of $XDG_CONFIG_DIRS (/etc/xdg by default) that holds one;
// otherwise the file beside the program. On POSIX systems that one is read only when it is a
// regular file of its own, never through a link, as it is copied.
QByteArray SettingsFileToRead(const SettingsPlace& place);

// The file to write. A user's file about to be made is first made ready: its folders, each new
// one for the user alone (mode 700), and the file itself, for the user alone (mode 600), as a
// copy of the administrator's file when there is one, so that the lines the program does not
// own come along. On Windows the folder's own access rights keep it the user's.
QByteArray SettingsFileToWrite(const SettingsPlace& place);
