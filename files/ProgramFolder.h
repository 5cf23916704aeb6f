#pragma once

#include <QByteArray>
#include <functional>

// The folder that holds the program file, with a trailing separator, in the file system's own
// bytes: a folder whose name is not valid text in the system's encoding is still this folder.
// Empty when it cannot be known; nothing is then looked for beside the program.
QByteArray ProgramFolder();

// The folder of the running program file itself, whatever a test put in its place.
QByteArray OwnProgramFolder();

// Lets tests put another folder in its place and returns the one it replaces; an empty function
// restores the program's own.
using FolderSource = std::function<QByteArray()>;
FolderSource SetProgramFolder(FolderSource folder);
