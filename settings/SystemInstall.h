#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

// The folders a program installed for every user of the system runs from, in the file system's
// own bytes, each with a trailing separator: PREFIX/lib/ondulor/ for the prefixes the build was
// told belong to the system (the package's /usr, and /usr/local for `make install`). A program
// there never writes its own folder, whoever runs it, for the package manager owns what lies
// there; a copy of it carried elsewhere is portable again.
QList<QByteArray> SystemProgramFolders();

// Lets tests put other folders in their place and returns what it replaces; an empty function
// restores the built-in ones.
using SystemFolderSource = std::function<QList<QByteArray>()>;
SystemFolderSource SetSystemProgramFolders(SystemFolderSource folders);
