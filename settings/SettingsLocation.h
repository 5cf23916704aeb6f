#pragma once

#include <QByteArray>

// Where a settings file of the given name lives, in the file system's own bytes, found afresh
// on every call. Beside the program when the program's folder may be written (portable use, a
// per-user install, the build folder). Otherwise in the user's own configuration folder,
// $XDG_CONFIG_HOME/ondulor/, or ~/.config/ondulor/ when that variable is unset or not an
// absolute path: a program installed for every user keeps each user's settings apart; so too
// when the program's folder cannot be known or reached. A program installed for the system
// (SystemInstall.h) always uses the user's folder, root's included. On Windows that folder is
// %APPDATA%\Ondulor\, and whether the program's folder may be written is found by trying, as its
// access rights and UAC decide.
//
// The user's file is read when it exists, else the administrator's, so that an administrator
// can lay defaults for new users: for a program installed for the system, ondulor/<name> in the
// first folder of $XDG_CONFIG_DIRS (/etc/xdg by default) that holds one; otherwise the file
// beside the program. On POSIX systems it is read only when it is a regular file of its own,
// never through a link, as it is copied.
QByteArray SettingsFileToRead(const QByteArray& name);

// The file to write. A user's file about to be made is first made ready: its folders, each new
// one for the user alone (mode 700), and the file itself, for the user alone (mode 600), as a
// copy of the administrator's file when there is one, so that the lines the program does not
// own come along. On Windows the folder's own access rights keep it the user's.
QByteArray SettingsFileToWrite(const QByteArray& name);
