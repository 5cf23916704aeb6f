#pragma once

#include <QString>
#include <functional>

// The folder that holds the program file, with a trailing separator.
QString ProgramFolder();

// Lets tests put another folder in its place; an empty function restores the program's own.
void SetProgramFolder(std::function<QString()> folder);
