#pragma once

#include <QStringList>

// The copyright and licence notice that the GPL asks an interactive program to show: the About
// box's credits and --version end with it. One sentence a line, each short enough for a terminal.
QStringList LicenceNotice();
