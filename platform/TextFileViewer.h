#pragma once

#include <QByteArray>
#include <QString>

// Shows a plain-text file, the release notes, to the user. On Windows it opens in Notepad from
// the system folder, which every Windows has whether or not .txt files have a program of their
// own, and no notepad.exe elsewhere on the search path is started instead. Elsewhere the desktop
// opens it as a document, with the program the user chose for text. False when nothing could be
// started.
bool ShowTextFile(const QByteArray& path);

#ifdef _WIN32
#include <functional>

// notepad.exe in the system folder, C:\Windows\System32 on most computers.
QString NotepadPath();

// Starts the program file with the command line, its window shown normally. Tests put a stand-in
// here, which starts nothing, and get back the one it replaces; an empty function restores the
// real start.
using ProgramStart = std::function<bool(const QString& program, const QString& commandLine)>;
ProgramStart SetProgramStart(ProgramStart start);
#endif
